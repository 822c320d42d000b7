#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {

/// When a message-driven component is on the bus: from creation or from its start until it is destroyed, or while it
/// is enabled.
enum class SubscribeTypeOptions { AwakeDestroy, StartDestroy, EnableDisable };

/// One kind of message that a message-driven component handles.
template <class T>
class MessageHandler {
public:
    virtual ~MessageHandler() = default;

protected:
    virtual bool RunMethod(T& message) = 0;

    template <class... Messages>
    friend class RunOnMessage;
};

/// A component that hears one or more kinds of message for a chosen part of its life, through the game manager's bus,
/// with a `RunMethod` for each. A subscription made while no game manager exists fails, and is then never undone.
///
///     class ShowCoins : public RunOnMessage<CoinsChangedMessage> {
///         bool RunMethod(CoinsChangedMessage& message) override { ...; return true; }
///     };
template <class... Messages>
class RunOnMessage : public Component, public MessageHandler<Messages>... {
public:
    static void Describe(Type<RunOnMessage>& type) { type.Field("SubscribeType", &RunOnMessage::SubscribeType); }

    SubscribeTypeOptions SubscribeType = SubscribeTypeOptions::EnableDisable;

protected:
    void OnCreate() override { SubscribeWhen(SubscribeTypeOptions::AwakeDestroy); }
    void OnStart() override { SubscribeWhen(SubscribeTypeOptions::StartDestroy); }
    void OnEnable() override { SubscribeWhen(SubscribeTypeOptions::EnableDisable); }
    void OnDisable() override {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }
    void OnDestroy() override {
        if (SubscribeType != SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }

private:
    static constexpr size_t Count = sizeof...(Messages);

    template <class T>
    bool Hear(T& message) {
        return static_cast<MessageHandler<T>&>(*this).RunMethod(message);
    }
    template <class T>
    MessageListenerDelegate Handler() {
        return {*this, &RunOnMessage::template Hear<T>};
    }
    void SubscribeWhen(SubscribeTypeOptions when) {
        if (SubscribeType != when) return;
        size_t index = 0;
        ((isListenerAdded[index++] = GameManager::SafeAddListener<Messages>(Handler<Messages>())), ...);
    }
    // The flags stay set, as a later enable subscribes afresh and sets them again.
    void Unsubscribe() {
        size_t index = 0;
        ((isListenerAdded[index++] && GameManager::SafeRemoveListener<Messages>(Handler<Messages>())), ...);
    }

    std::array<bool, Count> isListenerAdded{};
};

}  // namespace kerbside
