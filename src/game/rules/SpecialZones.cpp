/*
 * Answers the player's car in special places: a fire station, a double-fine stretch, restricted
 * and wrong-way areas, a bus stop and a reserved parking spot. The zones work independently, and
 * each contact handler first turns away whatever lacks the Car tag. Notices, mood and health go
 * through RuleSteps, while the double fine is a single static flag in VeskGameConstants that other
 * code can read.
 */
#include "game/rules/SpecialZones.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/RuleSteps.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void FireHouse_Trigger::Describe(Type<FireHouse_Trigger>& type) { type.Field("reason", &FireHouse_Trigger::reason); }

void FireHouse_Trigger::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car")) return;
    const VehicleControl* car = RuleSteps::AnyCar();
    // The speed comes from the hub's car, or the first one in the scene, not from the collider; a
    // speed of exactly 1 still counts as standing.
    if (!car || car->speed > 1) return;
    ScoreManager::UpdateCoinBalance(0);
    RuleSteps::Count();
    RuleSteps::NotifyPenalty(0, reason);
}

void DoubleFineZone::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Car")) VeskGameConstants::isDoubleFine = true;
}
// Setting the flag again on each stay matters where two such zones overlap: leaving one clears the
// flag, and the next stay in the other restores it.
void DoubleFineZone::OnTriggerStay(Collider& other) {
    if (other.HasTag("Car")) VeskGameConstants::isDoubleFine = true;
}
void DoubleFineZone::OnTriggerExit(Collider& other) {
    if (other.HasTag("Car")) VeskGameConstants::isDoubleFine = false;
}

void RestrictedArea::Describe(Type<RestrictedArea>& type) {
    type.Field("msg", &RestrictedArea::msg)
        .Field("relatedObj", &RestrictedArea::relatedObj)
        .Field("msgDisplayed", &RestrictedArea::msgDisplayed)
        .Field("signalDodge", &RestrictedArea::signalDodge);
}

// Bumping into the solid area has no once-only guard, unlike the trigger below, so each new
// contact sends the text again.
void RestrictedArea::OnCollisionEnter(const Collision& collision) {
    if (!collision.object || !collision.object->HasTag("Car")) return;
    RuleSteps::Mood("Happy");
    RuleSteps::Tell("That Area Is Restricted.Sorry");
}

void RestrictedArea::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    // This branch returns before the message part, so msgDisplayed and the related objects stay
    // untouched. CheckHealth(false) takes no health itself: with 1 point left the lesson goes on.
    if (signalDodge) {
        RuleSteps::MarkIgnored(1);
        RuleSteps::CheckHealth(false);
        return;
    }
    if (msgDisplayed) return;
    msgDisplayed = true;
    for (const Ref<Object>& related : relatedObj)
        if (related) related->SetActive(false);
    if (GamePlayManager* hub = RuleSteps::Hub()) hub->notificationTime = 5;
    RuleSteps::Mood("Stern");
    RuleSteps::Tell(msg);
}

void WrongSide::Describe(Type<WrongSide>& type) {
    type.Field("msg", &WrongSide::msg)
        .Field("isMsgShowed", &WrongSide::isMsgShowed)
        .Method("causeDamage", &WrongSide::causeDamage);
}

void WrongSide::OnTriggerEnter(Collider& other) {
    // The sign of the rotation's y component decides the direction: below zero the car passes
    // unremarked, at zero or above it is told off. A passing car does not set isMsgShowed, so a
    // later wrong entry is still reported.
    if (!other.HasTag("Car") || isMsgShowed || other.Owner().Rotation().y < 0) return;
    isMsgShowed = true;
    if (GamePlayManager* hub = RuleSteps::Hub()) hub->notificationTime = 2;
    RuleSteps::Mood("Stern");
    RuleSteps::Tell(msg);
}

void WrongSide::causeDamage() {
    // The point is taken before the check, so health falling from 1 to 0 loses the lesson in this
    // same call, unless a revive is on.
    if (GamePlayManager* hub = RuleSteps::Hub()) --hub->currentDamage;
    RuleSteps::CheckHealth(false);
}

void BusStopTrigger::Describe(Type<BusStopTrigger>& type) {
    type.Field("stop1", &BusStopTrigger::stop1)
        .Field("stop2", &BusStopTrigger::stop2)
        .Field("tailLights", &BusStopTrigger::tailLights)
        .Field("colliderBus", &BusStopTrigger::colliderBus);
}

void BusStopTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    if (stop1) stop1->SetEnabled(true);
    if (stop2) stop2->SetEnabled(true);
    if (tailLights) {
        tailLights->SetActive(true);
        Delay("TailLightsOff", 10, [this] {
            // Tested again because the object may be gone by the time the ten seconds are over.
            if (tailLights) tailLights->SetActive(false);
        });
    }
    // Switching off its own collider makes the stop a one-time event, so the car cannot set it off
    // again by returning.
    if (const Ref<Collider> own = Owner().Get<Collider>()) own->SetEnabled(false);
    if (colliderBus) colliderBus->SetActive(true);
}

void AuthorizedVehicle_Check::Describe(Type<AuthorizedVehicle_Check>& type) {
    type.Field("parkingSpot", &AuthorizedVehicle_Check::parkingSpot)
        .Field("parkingSpotPosition", &AuthorizedVehicle_Check::parkingSpotPosition)
        .Field("parkingSpotRotation", &AuthorizedVehicle_Check::parkingSpotRotation);
}

// The permission is read once, at start, and kept; a later change of the hub's curCar has no
// effect. Without a hub or a car it stays false and the spot is not moved.
void AuthorizedVehicle_Check::OnStart() {
    GamePlayManager* hub = RuleSteps::Hub();
    authorised = hub && hub->curCar && hub->curCar->isAutorizedVehicle;
}

void AuthorizedVehicle_Check::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !authorised || !parkingSpot) return;
    // The pose is absolute within the spot's parent, so entering again sets the same place instead
    // of shifting it further.
    parkingSpot->SetLocalPosition(parkingSpotPosition);
    parkingSpot->SetLocalEuler(parkingSpotRotation);
}

}  // namespace kerbside
