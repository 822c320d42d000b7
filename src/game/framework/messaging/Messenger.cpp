/*
 * Messages reach handlers through lists keyed by the message's type name. QueueMessage holds a
 * message until ProcessQueue passes it to TriggerMessage, which can also be called directly to
 * deliver at once.
 */
#include "game/framework/messaging/Messenger.h"

namespace kerbside {

std::string BaseMessage::Name() const { return TypeName(typeid(*this)); }

bool MessageListenerDelegate::operator()(BaseMessage& message) const {
    // An owner that is not Referable has no life to test, so it must unsubscribe before it dies.
    if (life && !*life) return false;
    return call(message);
}

void Messenger::AddListener(const std::string& messageName, MessageListenerDelegate handler) {
    listeners[messageName].push_back(std::move(handler));
}

void Messenger::RemoveListener(const std::string& messageName, const MessageListenerDelegate& handler) {
    const auto found = listeners.find(messageName);
    if (found == listeners.end()) throw std::out_of_range("no listener was ever added for " + messageName);
    std::vector<MessageListenerDelegate>& handlers = found->second;
    const auto equal = std::ranges::find(handlers, handler);
    // The list stays in the map even when this empties it, so messages of that kind are still
    // accepted.
    if (equal != handlers.end()) handlers.erase(equal);
}

bool Messenger::QueueMessage(std::shared_ptr<BaseMessage> message) {
    if (!listeners.contains(message->Name())) return false;
    messageQueue.push(std::move(message));
    return true;
}

bool Messenger::TriggerMessage(BaseMessage& message) {
    const auto found = listeners.find(message.Name());
    if (found == listeners.end()) return false;
    // The list is walked live by position: see the class comment. Handlers are copied before a call, as the call may
    // add to the list and move it.
    const std::vector<MessageListenerDelegate>& handlers = found->second;
    // The size is read again each round. If A in A, B, C removes itself when called, B moves to
    // position 0 and the walk goes on to C.
    for (size_t position = 0; position < handlers.size(); ++position) {
        const MessageListenerDelegate handler = handlers[position];
        const bool handled = handler(message);
        if (handled && message.SendMode == BaseMessage::SendModeType::SendToFirst) break;
    }
    return true;
}

void Messenger::ProcessQueue() {
    while (!messageQueue.empty()) {
        const std::shared_ptr<BaseMessage> message = std::move(messageQueue.front());
        // Popped before delivery, since handlers may queue more; the local pointer keeps the
        // message alive meanwhile.
        messageQueue.pop();
        TriggerMessage(*message);
    }
}

}  // namespace kerbside
