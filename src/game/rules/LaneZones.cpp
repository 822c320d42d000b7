/*
 * Judges where the car drives through trigger volumes for turn restrictions, double lines, a
 * high-occupancy lane, U-turn bans and no-parking kerbs. Each handler first checks for the "Car"
 * tag, and the judging ones pass the consequences to RuleSteps. TurnRestriction charges nothing
 * itself: it only keeps the flag that a linked OneWay reads before it penalises.
 */
#include "game/rules/LaneZones.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void TurnRestriction::Describe(Type<TurnRestriction>& type) {
    type.Field("isActive", &TurnRestriction::isActive)
        .Field("isExitArea", &TurnRestriction::isExitArea)
        .Field("oneWay", &TurnRestriction::oneWay);
}

void TurnRestriction::OnTriggerEnter(Collider& other) {
    // One class plays both roles: the approach detector reacts only to entering, the exit area
    // only to leaving.
    if (!other.HasTag("Car") || isExitArea) return;
    isActive = true;
    if (oneWay) oneWay->SetActive(true);
}

void TurnRestriction::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car") || !isExitArea) return;
    // The exit area clears its parent's flag, not its own, and leaves the oneWay object visible.
    if (const Ref<Object> parent = Owner().Parent())
        if (const Ref<TurnRestriction> detector = parent->Get<TurnRestriction>()) detector->isActive = false;
}

void DoubleLine::Describe(Type<DoubleLine>& type) {
    type.Field("damageDone", &DoubleLine::damageDone).Method("ResetDamage", &DoubleLine::ResetDamage);
}

void DoubleLine::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || damageDone || !RuleSteps::Hub()) return;
    RuleSteps::MarkIgnored();
    if (RuleSteps::Hud()) RuleSteps::CheckHealth(false);
    // Free drive stops before damageDone is set, which is why the next crossing is judged again.
    if (RuleSteps::FreeDrive()) return;
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Charge(penalty);
    // This flag outlasts the deactivation below: if the zone is switched on again, it stays silent
    // until ResetDamage.
    damageDone = true;
    RuleSteps::Deduct(penalty);
    Owner().SetActive(false);
}

void HOVL::Describe(Type<HOVL>& type) { type.Field("reason", &HOVL::reason); }

// Read once at start. Without a Cars instance the vehicle counts as not heavy and is penalised.
void HOVL::OnStart() { heavyVehicle = Cars::instance && Cars::instance->isHeavyVehicle; }

void HOVL::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || heavyVehicle || !RuleSteps::Hub()) return;
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    if (RuleSteps::Hud()) {
        RuleSteps::Count();
        RuleSteps::NotifyPenalty(penalty, reason);
    }
    RuleSteps::MarkIgnored();
}

void UTurn::Describe(Type<UTurn>& type) {
    type.Field("isCorrectSide", &UTurn::isCorrectSide)
        .Field("isWrongSide", &UTurn::isWrongSide)
        .Field("instantDeath", &UTurn::instantDeath);
}

void UTurn::OnTriggerEnter(Collider& other) {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!other.HasTag("Car") || isCorrectSide || isWrongSide || !hub) return;
    RuleSteps::MarkIgnored();
    // This check and the chain below are independent: maxDamage 4 with currentDamage 1 asks for
    // "Happy" and then "Stern".
    if (hub->currentDamage == 3 || hub->maxDamage == 4) RuleSteps::Mood("Happy");
    if (hub->currentDamage == 2)
        RuleSteps::Mood("Happy");
    else if (hub->currentDamage == 1)
        RuleSteps::Mood("Stern");
    RuleSteps::CheckHealth(instantDeath);
}

void NoParkingLane::Describe(Type<NoParkingLane>& type) { type.Field("reason", &NoParkingLane::reason); }

void NoParkingLane::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car")) return;
    const VehicleControl* car = RuleSteps::AnyCar();
    // A speed of exactly 1 still counts as standing; 1.1 does not.
    if (!car || car->speed > 1) return;
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Charge(penalty);
    RuleSteps::Count();
    RuleSteps::NotifyPenalty(penalty, reason);
    RuleSteps::Deduct(penalty);
}

}  // namespace kerbside
