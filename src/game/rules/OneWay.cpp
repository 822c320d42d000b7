/*
 * Judges a car that enters a forbidden road zone and turns the zone's flags into a penalty with a
 * matching reason. The same class also serves as the guard child, which raises the parent's
 * isTriggered while the car is inside it. An entry that passes the filters marks the rule ignored
 * and calls Damage, which charges outside free drive, gets its message from Reason and finishes
 * with the health check. The rewarded flag limits a zone to one judgement, except for turn
 * restrictions, which rely on their detector instead.
 */
#include "game/rules/OneWay.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/LaneZones.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CollisionDamage.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void OneWay::Describe(Type<OneWay>& type) {
    type.Field("isTriggered", &OneWay::isTriggered)
        .Field("isTrigger", &OneWay::isTrigger)
        .Field("instantGameOver", &OneWay::instantGameOver)
        .Field("isTurnRestriction", &OneWay::isTurnRestriction)
        .Field("isCentralLane", &OneWay::isCentralLane)
        .Field("isDoNotPass", &OneWay::isDoNotPass)
        .Field("isNoUTurn", &OneWay::isNoUTurn)
        .Field("isTurnOnlyLane", &OneWay::isTurnOnlyLane)
        .Field("isCenterOnlyLane", &OneWay::isCenterOnlyLane)
        .Field("keepRight", &OneWay::keepRight)
        .Field("isStopSign", &OneWay::isStopSign)
        .Field("isNoLeftTurnAcrossTracks", &OneWay::isNoLeftTurnAcrossTracks)
        .Field("isDontDriveonTracks", &OneWay::isDontDriveonTracks)
        .Field("isTrafficSignal", &OneWay::isTrafficSignal)
        .Field("myTurnDetector", &OneWay::myTurnDetector)
        .Field("overtakeMessage", &OneWay::overtakeMessage)
        .Field("bikeLaneMessage", &OneWay::bikeLaneMessage)
        .Field("roadsignMessage", &OneWay::roadsignMessage)
        .Field("OnBreakingSignal", &OneWay::OnBreakingSignal)
        .Field("rewarded", &OneWay::rewarded)
        .Method("Damage", &OneWay::Damage);
}

void OneWay::OnTriggerEnter(Collider& other) {
    const bool car = other.HasTag("Car");
    // The guard only flags its parent and then drops out at the next check. To hold the zone's
    // fire it has to be entered before the zone.
    if (car && isTrigger) {
        if (const Ref<Object> parent = Owner().Parent())
            if (const Ref<OneWay> zone = parent->Get<OneWay>()) zone->isTriggered = true;
    }
    if (!car || isTriggered || isTrigger || rewarded) return;
    // Set before the hub is looked up, so an entry uses the zone up even when there is no hub.
    if (!isTurnRestriction) rewarded = true;
    GamePlayManager* hub = RuleSteps::Hub();
    if (!hub) return;
    hub->ignoredRule = true;
    // A turn restriction whose detector is absent or unarmed skips only the penalty; the steps
    // around this line still run.
    if (!isTurnRestriction || (myTurnDetector && myTurnDetector->isActive)) Damage();
    ++GameConstants::signaldemage;
    if (hub->myCar)
        if (const Ref<CustomPlayerController> handling = hub->myCar->Owner().Get<CustomPlayerController>())
            handling->noDamage = true;
}

void OneWay::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    // Leaving the zone itself also lifts the hold, without waiting for the guard's own exit.
    if (!isTrigger) {
        isTriggered = false;
        return;
    }
    if (const Ref<Object> parent = Owner().Parent())
        if (const Ref<OneWay> zone = parent->Get<OneWay>()) zone->isTriggered = false;
}

void OneWay::Damage() {
    if (GamePlayManager* hub = RuleSteps::Hub()) hub->notificationTime = 5;
    // Free drive skips the coins, the event, the count, the notice and the removal, but still
    // reaches the health check at the end.
    if (!RuleSteps::FreeDrive()) {
        const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
        RuleSteps::Penalty(penalty);
        OnBreakingSignal();
        bool removesAssembly = false;
        const std::string reason = Reason(removesAssembly);
        RuleSteps::Count();
        RuleSteps::NotifyPenalty(penalty, reason);
        if (isCentralLane) {
            const Ref<Object> parent = Owner().Parent();
            Log::Info("central {}", parent ? parent->Name() : std::string());
        }
        if (removesAssembly)
            if (const Ref<Object> parent = Owner().Parent()) parent->SetActive(false);
    }
    RuleSteps::CheckHealth(instantGameOver);
}

// The first matching flag wins, so the order sets the priority: with isNoUTurn and keepRight both
// set, the U-turn text is returned. The caller must start removesAssembly at false, because it is
// only ever set to true here.
std::string OneWay::Reason(bool& removesAssembly) const {
    if (isCentralLane) return "Central lane restrictions not followed!";
    if (isTurnRestriction) return "Turn restrictions not followed!";
    if (isDoNotPass) return overtakeMessage.GetValue();
    if (isNoUTurn) return "U-Turn not allowed here!";
    if (isTurnOnlyLane) return "Turn only lane not followed!";
    if (isCenterOnlyLane) return "Center Lane only!";
    if (keepRight) return "Keep right not followed!";
    // The bike lane text is the fallback for a zone with none of the flags above. The track and
    // signal flags below therefore count only together with isStopSign.
    if (!isStopSign) return bikeLaneMessage.GetValue();
    if (isNoLeftTurnAcrossTracks) return "No Left Turn Across Tracks!";
    if (isDontDriveonTracks) return "Don't Drive on Tracks!";
    // Reached by signal and plain stop lines only; the two track kinds have returned already and
    // keep their assembly.
    removesAssembly = true;
    if (isTrafficSignal) return "Signal not followed!";
    return roadsignMessage.GetValue();
}

}  // namespace kerbside
