#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"

namespace kerbside {

/// Names one code-added listener, for removing it.
enum class ListenerId : uint64_t { None };

/// A listener that a scene file wired. `argument` points at the event's first argument, if it has one.
class WiredListener {
public:
    virtual ~WiredListener() = default;
    virtual void Call(const void* argument) const = 0;
};

/// What every Event does, whatever its arguments.
class EventBase {
public:
    using Wiring = std::vector<std::shared_ptr<const WiredListener>>;

    void RemoveListener(ListenerId id);
    void RemoveListeners(const Referable* owner);
    /// Drops the code-added listeners; the scene-wired ones stay.
    void RemoveAllListeners();
    /// Whether a raise would call anyone.
    bool HasListeners() const;

    const Wiring& Wired() const { return wired; }
    void SetWired(Wiring listeners) { wired = std::move(listeners); }

protected:
    using Callback = std::function<void(const void* arguments)>;

    ListenerId Add(const Referable* owner, Callback callback);
    void Raise(const void* arguments, const void* firstArgument) const;

private:
    struct Listener;

    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    Wiring wired;
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Calls its scene-wired listeners, then its code-added ones, each in the order of adding. A listener added during a
/// raise waits for the next one; a listener that was removed, or whose owner is destroyed, is never called again.
template <class... Args>
class Event : public EventBase {
public:
    /// The listener lasts as long as its owner. A null owner stands for the whole run.
    ListenerId AddListener(const Referable* owner, std::function<void(Args...)> listener) {
        return Add(owner, [listener = std::move(listener)](const void* arguments) {
            std::apply(listener, *static_cast<const Pack*>(arguments));
        });
    }

    template <class Owner, class Class, class Return, class... Parameters>
    ListenerId AddListener(Owner* owner, Return (Class::*method)(Parameters...)) {
        return AddListener(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void operator()(Args... args) const {
        const Pack pack(args...);
        if constexpr (sizeof...(Args) == 0) {
            Raise(&pack, nullptr);
        } else {
            Raise(&pack, std::addressof(std::get<0>(pack)));
        }
    }

private:
    using Pack = std::tuple<Args&...>;
};

}  // namespace kerbside
