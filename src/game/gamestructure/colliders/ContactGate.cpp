/*
 * Decides whether a contact may take effect and what is switched off afterwards. The owning
 * component captures its colliders first, then calls Admits for a contact, the clock check for an
 * enter or stay, and DisableAfterEnter once the enter effects have run.
 */
#include "game/gamestructure/colliders/ContactGate.h"

#include "engine/core/Time.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {

void ContactGate::CaptureColliders(const Object& own) {
    siblingColliders.clear();
    own.ForEach<Collider>([&](Collider& collider) { siblingColliders.emplace_back(&collider); });
}

bool ContactGate::Admits(const Object& other) const {
    if (OnlyWhenLevelRunning && !(LevelManager::Instance && LevelManager::Instance->IsLevelRunning())) return false;
    return other.HasTag(CollidingTag);
}

bool ContactGate::PassEnter() {
    const float now = Time::Now();
    // With Interval 2 and the last enter at 10, an enter at 12 is refused and one at 12.5 passes.
    // A refusal leaves both clocks alone.
    if (!(now > lastTriggerTime + Interval) || processingDisabled) return false;
    // Restarting the stay clock as well puts the first stay effect more than RunInterval after the
    // enter.
    lastTriggerTime = lastWithinTime = now;
    return true;
}

bool ContactGate::PassStay() {
    const float now = Time::Now();
    if (!(now > lastWithinTime + RunInterval) || processingDisabled) return false;
    lastWithinTime = now;
    return true;
}

void ContactGate::DisableAfterEnter(Component& component) {
    switch (DisableAfterUse) {
        case DisableAfterUseType::None: break;
        case DisableAfterUseType::ThisComponent:
            // The flag blocks later enter, stay and exit effects even if contact events still
            // arrive.
            processingDisabled = true;
            component.SetEnabled(false);
            break;
        case DisableAfterUseType::GameObject: component.Owner().SetActive(false); break;
        case DisableAfterUseType::Colliders:
            for (const Ref<Collider>& collider : siblingColliders) {
                if (collider) collider->SetEnabled(false);
            }
            break;
    }
}

}  // namespace kerbside
