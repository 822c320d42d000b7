/*
 * Decides whether a car slowed down enough at a stop or yield sign. One class plays two parts,
 * told apart by isStopper: the zone remembers the car on entry, watches its speed on each contact
 * step and hides the line once it is slow enough, and exit puts the line back for the next pass.
 * StopSign pays a reward for this, while StopSign1 pays nothing and its line judges a car that
 * touches it.
 */
#include "game/rules/StopSigns.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/rules/OneWay.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void StopSign::Describe(Type<StopSign>& type) {
    type.Field("isStopper", &StopSign::isStopper)
        .Field("isYieldStopSign", &StopSign::isYieldStopSign)
        .Field("StopSpeed", &StopSign::StopSpeed)
        .Field("YieldSpeed", &StopSign::YieldSpeed)
        .Field("myChild", &StopSign::myChild)
        .Field("yieldMessage", &StopSign::yieldMessage)
        .Field("stopSignMessage", &StopSign::stopSignMessage)
        .Field("carStopped", &StopSign::carStopped)
        .Field("collidedWithWrongSide", &StopSign::collidedWithWrongSide)
        .Field("rewarded", &StopSign::rewarded);
}

void StopSign::OnStart() {
    // The line belongs to the assembly, so that switching the zone off leaves it standing.
    if (myChild) myChild->SetParent(Owner().Parent());
}

void StopSign::OnTriggerEnter(Collider& other) {
    if (isStopper || !other.HasTag("Car")) return;
    // The contact steps do nothing until this is set, and exit clears it again.
    playerCar = RuleSteps::CarOfContact(other);
}

void StopSign::OnTriggerStay(Collider& other) {
    if (isStopper || !other.HasTag("Car") || !playerCar) return;
    // With the default limits, a car at 12 satisfies a yield sign (20) but not a stop sign (5).
    // Reaching the limit exactly is enough.
    const float limit = isYieldStopSign ? YieldSpeed : StopSpeed;
    if (playerCar->speed <= limit) Obeyed();
}

// Runs again on every contact step while the car is slow. The line is hidden before the reward
// check, so a car that has been paid already or came from the wrong side can still wait and drive
// on without meeting it.
void StopSign::Obeyed() {
    carStopped = true;
    if (myChild) myChild->SetActive(false);
    if (rewarded || collidedWithWrongSide) return;
    if (isYieldStopSign)
        PayYield();
    else
        PayStop();
}

void StopSign::PayYield() {
    // Exit clears collidedWithWrongSide but leaves rewarded set, so rewarded is what prevents a
    // second payment on a later pass.
    rewarded = collidedWithWrongSide = true;
    const int reward = VeskGameConstants::RoadSignsCoinsReward();
    RuleSteps::Pay(reward);
    RuleSteps::Points(VeskGameConstants::RoadSignsPoints());
    RuleSteps::Total(reward);
    Owner().SetActive(false);
    RuleSteps::NotifyReward(reward, yieldMessage.GetValue());
}

void StopSign::PayStop() {
    // This takes the line along too, since OnStart moved it under the same parent.
    if (const Ref<Object> assembly = Owner().Parent()) assembly->SetActive(false);
    rewarded = collidedWithWrongSide = true;
    const int reward = VeskGameConstants::RoadSignsCoinsReward();
    RuleSteps::Pay(reward);
    RuleSteps::Points(VeskGameConstants::RoadSignsPoints());
    // A line whose OneWay belongs to a traffic signal gets the signal text in place of the stop
    // sign's own.
    const Ref<OneWay> line = myChild ? myChild->Get<OneWay>() : nullptr;
    RuleSteps::NotifyReward(reward, line && line->isTrafficSignal ? "Signal followed!" : stopSignMessage.GetValue());
    RuleSteps::Total(reward);
}

void StopSign::OnTriggerExit(Collider& other) {
    if (isStopper || !other.HasTag("Car")) return;
    // A wrong-side mark lasts for one pass only; the next entry can earn the reward again.
    collidedWithWrongSide = carStopped = false;
    playerCar = nullptr;
    if (!myChild) return;
    myChild->SetActive(true);
    if (const Ref<StopSign> line = myChild->Get<StopSign>()) line->carStopped = false;
}

void CorrectEntryForStop::Describe(Type<CorrectEntryForStop>& type) {
    type.Field("myStop", &CorrectEntryForStop::myStop);
}

void CorrectEntryForStop::OnTriggerEnter(Collider& other) {
    // Has to happen before the car slows down in the zone, because Obeyed reads the mark at the
    // moment it would pay.
    if (other.HasTag("Car") && myStop) myStop->collidedWithWrongSide = true;
}

void StopSign1::Describe(Type<StopSign1>& type) {
    type.Field("isStopper", &StopSign1::isStopper)
        .Field("isYieldStopSign", &StopSign1::isYieldStopSign)
        .Field("instantGameOver", &StopSign1::instantGameOver)
        .Field("disableAfterStop", &StopSign1::disableAfterStop)
        .Field("carStopped", &StopSign1::carStopped);
}

void StopSign1::OnStart() {
    // The line must be the first child in the scene; a zone without children simply has nothing to
    // hide.
    if (!isStopper && Owner().ChildCount() > 0) myChild = &Owner().Child(0);
}

void StopSign1::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    if (!isStopper) {
        playerCar = RuleSteps::CarOfContact(other);
        return;
    }
    // On a line, carStopped means already judged: JudgeLine sets it, and the zone's exit handler
    // clears it for the next pass.
    if (!carStopped) JudgeLine();
}

void StopSign1::JudgeLine() {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!hub) return;
    RuleSteps::MarkIgnored();
    if (instantGameOver) {
        // The loss is written to the hub first, so that it is in place when the health check runs.
        hub->currentDamage = 0;
        hub->currentGameState = AllGameStates::GAMELOSE;
    }
    RuleSteps::CheckHealth(false);
    carStopped = true;
    if (disableAfterStop) Owner().SetActive(false);
}

void StopSign1::OnTriggerStay(Collider& other) {
    if (isStopper || !other.HasTag("Car") || !playerCar) return;
    // The limits are fixed here: a stop accepts a crawl of 0.8 but not 1.5, and a yield accepts up
    // to 20.
    if (playerCar->speed > (isYieldStopSign ? 20.f : 1.f)) return;
    carStopped = true;
    if (myChild) myChild->SetActive(false);
}

void StopSign1::OnTriggerExit(Collider& other) {
    if (isStopper || !other.HasTag("Car")) return;
    carStopped = false;
    playerCar = nullptr;
    if (!myChild) return;
    myChild->SetActive(true);
    if (const Ref<StopSign1> line = myChild->Get<StopSign1>()) line->carStopped = false;
}

}  // namespace kerbside
