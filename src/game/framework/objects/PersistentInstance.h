#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace kerbside {

/// Makes `self` the run's one instance of its kind, kept through scene loads, and removes the object of any later
/// copy. False for such a copy, which then does nothing more.
///
///     void OnCreate() override {
///         if (!TakePersistentInstance(instance, *this)) return;
///         ...
///     }
template <class T>
bool TakePersistentInstance(Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        self.Owner().Destroy();
        return false;
    }
    instance = &self;
    self.Owner().MakePersistent();
    return true;
}

}  // namespace kerbside
