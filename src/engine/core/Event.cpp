#include "engine/core/Event.h"

#include <algorithm>

namespace kerbside {

struct EventBase::Listener {
    ListenerId id;
    Ref<const Referable> owner;
    bool owned;
    Callback callback;
    bool removed = false;

    bool IsLive() const { return !removed && (!owned || owner); }
};

ListenerId EventBase::Add(const Referable* owner, Callback callback) {
    static uint64_t lastId = 0;
    RemoveIf([](const Listener& listener) { return !listener.IsLive(); });
    const ListenerId id{++lastId};
    listeners.push_back(std::make_shared<Listener>(Listener{id, owner, owner != nullptr, std::move(callback)}));
    return id;
}

void EventBase::RemoveListener(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveListeners(const Referable* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::RemoveAllListeners() {
    RemoveIf([](const Listener&) { return true; });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed |= matches(*listener); });
}

bool EventBase::HasListeners() const {
    return !wired.empty() || std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::Raise(const void* arguments, const void* firstArgument) const {
    // A listener may change either list, or destroy the event itself.
    const auto wiredNow = wired;
    const auto listenersNow = listeners;
    for (const auto& listener : wiredNow) listener->Call(firstArgument);
    for (const auto& listener : listenersNow) {
        if (listener->IsLive()) RunGuarded(listener->owner, "a listener", [&] { listener->callback(arguments); });
    }
}

}  // namespace kerbside
