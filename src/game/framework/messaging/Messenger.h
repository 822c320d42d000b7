#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "game/framework/messaging/BaseMessage.h"

namespace kerbside {

/// A handler of messages: a method on an owner. Two are equal when they name the same method on the same owner, so a
/// component can unsubscribe with a handler made afresh. One whose owner has been destroyed is never called.
class MessageListenerDelegate {
public:
    template <class Owner, class Message>
    requires std::derived_from<Message, BaseMessage> MessageListenerDelegate(Owner& owner,
                                                                             bool (Owner::*method)(Message&))
        : owner(&owner), method(typeid(method).name(), MethodBytes(method)), call([&owner, method](BaseMessage& sent) {
              auto* message = dynamic_cast<Message*>(&sent);
              return message && (owner.*method)(*message);
          }) {
        if constexpr (std::derived_from<Owner, Referable>) life = Ref<Referable>(&owner);
    }

    bool operator()(BaseMessage& message) const;
    bool operator==(const MessageListenerDelegate& other) const {
        return owner == other.owner && method == other.method;
    }

private:
    template <class Method>
    static std::string MethodBytes(Method method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof method);
    }

    const void* owner;
    std::pair<std::string, std::string> method;  ///< its type and its bytes
    std::function<bool(BaseMessage&)> call;
    std::optional<Ref<Referable>> life;  ///< for owners that can die before they unsubscribe
};

/// The game's message bus, owned by the game manager, which drains its queue once a frame. A message is only
/// queued when its kind has ever had a listener; handlers run in the order they were added, and a handler added or
/// removed during a delivery affects that delivery, as the live list is walked by position.
class Messenger {
public:
    template <class Message>
    void AddListener(MessageListenerDelegate handler) {
        AddListener(MessageName<Message>(), std::move(handler));
    }
    void AddListener(const std::string& messageName, MessageListenerDelegate handler);

    /// Removes the first equal handler. A kind that never had a list is the caller's error.
    template <class Message>
    void RemoveListener(const MessageListenerDelegate& handler) {
        RemoveListener(MessageName<Message>(), handler);
    }
    void RemoveListener(const std::string& messageName, const MessageListenerDelegate& handler);

    /// False, and the message is dropped, when no listener was ever added for its kind.
    bool QueueMessage(std::shared_ptr<BaseMessage> message);
    /// Delivers at once. False when its kind never had a listener.
    bool TriggerMessage(BaseMessage& message);
    /// Delivers every queued message, and those queued meanwhile, oldest first.
    void ProcessQueue();
    void AddSendLogEntry(const BaseMessage&, std::string_view) {}

    template <class Message>
    static std::string MessageName() {
        return TypeName(typeid(Message));
    }

private:
    std::map<std::string, std::vector<MessageListenerDelegate>, std::less<>> listeners;
    std::queue<std::shared_ptr<BaseMessage>> messageQueue;
};

}  // namespace kerbside
