#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// What to switch off after an enter effect: nothing, the component, its object, or its object's colliders.
enum class DisableAfterUseType { None, ThisComponent, GameObject, Colliders };

/// The rules that decide whether a contact takes effect, shared by the contact components: the other object's tag,
/// whether a level is running, and the least times between two enter effects and two stay effects.
struct ContactGate {
    std::string CollidingTag = "Player";
    /// Seconds between two enter effects, and between two stay effects.
    float Interval = 0;
    float RunInterval = 0;
    DisableAfterUseType DisableAfterUse = DisableAfterUseType::None;
    bool OnlyWhenLevelRunning = true;

    /// Game seconds; the first enter passes any interval below 1000 s.
    float lastTriggerTime = -1000;
    float lastWithinTime = 0;
    bool processingDisabled = false;
    std::vector<Ref<Collider>> siblingColliders;

    void CaptureColliders(const Object& own);
    bool Admits(const Object& other) const;
    /// Whether an enter takes effect now; when it does, both clocks restart.
    bool PassEnter();
    bool PassStay();
    /// After an enter effect.
    void DisableAfterEnter(Component& component);
};

/// The gate's settings as fields of the component T that carries it.
template <class T>
void DescribeContactGate(Type<T>& type) {
    type.Field("CollidingTag", &T::CollidingTag)
        .Field("Interval", &T::Interval)
        .Field("DisableAfterUse", &T::DisableAfterUse)
        .Field("OnlyWhenLevelRunning", &T::OnlyWhenLevelRunning)
        .Field("RunInterval", &T::RunInterval);
}

}  // namespace kerbside
