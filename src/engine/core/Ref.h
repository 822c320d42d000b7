#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace kerbside {

namespace detail {

/// Slots are reused but never freed, so a stale handle can always look at its slot.
struct Slot {
    uint64_t generation = 0;
};

}  // namespace detail

/// Anything that a Ref can point at and that can own listeners: objects, components, and plain classes that opt in.
class Referable {
public:
    Referable();
    /// A copy is a new thing: references to the source do not follow.
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { Expire(); }

    /// Says which thing this is in a fault report.
    virtual std::string Whereabouts() const;

protected:
    /// From now on every Ref to this reads as null, though the memory may live a little longer.
    void Expire();
    bool HasExpired() const { return slot == nullptr; }

private:
    template <class T>
    friend class Ref;

    detail::Slot* slot;
};

/// A handle that reads as null once its target is destroyed. It owns nothing; dereferencing null throws.
/// T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) {
        if (const Referable* base = pointer; base && base->slot) {
            target = pointer;
            slot = base->slot;
            generation = slot->generation;
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return slot && slot->generation == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowNullReference();
        return target;
    }

    /// The same target as a derived type, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    const detail::Slot* slot = nullptr;
    uint64_t generation = 0;
};

void ReportFault(const Referable* culprit, std::string_view during, const std::exception& error);

/// The engine's net: runs game code, and logs whatever it throws as a fault in place of passing it on.
template <class Action>
void RunGuarded(Ref<const Referable> culprit, std::string_view during, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportFault(culprit.Get(), during, error);
    }
}

}  // namespace kerbside
