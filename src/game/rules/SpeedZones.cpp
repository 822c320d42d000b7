/*
 * Checks the car's speed inside trigger zones and turns a breach into a penalty, a mark for the
 * ignored rule and a notice. SpeedZone holds the shared path: it takes the car from the hub at
 * start, asks Broken on each contact step and hands a breach to the concrete zone's Judge. Judge
 * must set damageReceived, the latch that stops the next step from charging again; leaving the
 * zone opens it where JudgesEachEntry allows. The bridge zone stands outside this path and settles
 * on either a penalty or a reward with two flags of its own.
 */
#include "game/rules/SpeedZones.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void SpeedZone::OnStart() {
    if (GamePlayManager* hub = RuleSteps::Hub()) car = hub->myCar;
}

void SpeedZone::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car")) return;
    if (!car) {
        // The hub may have had no car yet at start. This step only finds one; judging begins with
        // the next contact step.
        car = RuleSteps::AnyCar();
        return;
    }
    // With a limit of 50 and the factor 1.3, a maximum zone passes speed 38 (49.4) and breaks at
    // 39 (50.7); a minimum zone with the same limit does the reverse.
    if (damageReceived || !RuleSteps::Hub() || !Broken(car->speed)) return;
    Judge();
}

void SpeedZone::OnTriggerExit(Collider& other) {
    if (other.HasTag("Car") && JudgesEachEntry()) damageReceived = false;
}

void SpeedLimits::Describe(Type<SpeedLimits>& type) {
    type.Field("speedLimit", &SpeedLimits::speedLimit)
        .Field("reason", &SpeedLimits::reason)
        .Field("isSchoolSpeedLimit", &SpeedLimits::isSchoolSpeedLimit)
        .Field("schoolLimitText", &SpeedLimits::schoolLimitText)
        .Field("damageReceived", &SpeedLimits::damageReceived);
}

void SpeedLimits::Judge() {
    // Free drive skips the penalty, the count, the notice and the ignored mark, but still goes
    // through the latch and the health check below.
    if (!RuleSteps::FreeDrive()) {
        damageReceived = true;
        const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
        RuleSteps::Penalty(penalty);
        RuleSteps::Count();
        RuleSteps::NotifyPenalty(penalty, isSchoolSpeedLimit ? schoolLimitText : reason);
        RuleSteps::MarkIgnored();
    }
    // Set outside the branch as well, so that free drive latches too; otherwise the health check
    // would run on every physics step of the breach.
    damageReceived = true;
    RuleSteps::CheckHealth(false);
}

void MinSpeedLimit::Describe(Type<MinSpeedLimit>& type) {
    type.Field("speedLimit", &MinSpeedLimit::speedLimit)
        .Field("slowTraffic", &MinSpeedLimit::slowTraffic)
        .Field("isDontBlockRoad", &MinSpeedLimit::isDontBlockRoad)
        .Field("reason", &MinSpeedLimit::reason)
        .Field("SlowTrafficreason", &MinSpeedLimit::SlowTrafficreason)
        .Field("Blockreason", &MinSpeedLimit::Blockreason)
        .Field("damageReceived", &MinSpeedLimit::damageReceived);
}

void MinSpeedLimit::Judge() {
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    if (RuleSteps::Hud()) {
        RuleSteps::Count();
        // When both flags are set, slowTraffic decides the text.
        const LocalisableText& text = slowTraffic ? SlowTrafficreason : isDontBlockRoad ? Blockreason : reason;
        RuleSteps::NotifyPenalty(penalty, text.GetValue());
    }
    RuleSteps::MarkIgnored();
    damageReceived = true;
    RuleSteps::CheckHealth(false);
}

void MinMaxSpeedLimit::Describe(Type<MinMaxSpeedLimit>& type) {
    type.Field("minSpeedLimit", &MinMaxSpeedLimit::minSpeedLimit)
        .Field("maxSpeedLimit", &MinMaxSpeedLimit::maxSpeedLimit)
        .Field("isDontBlockRoad", &MinMaxSpeedLimit::isDontBlockRoad)
        .Field("reason", &MinMaxSpeedLimit::reason)
        .Field("blockreason", &MinMaxSpeedLimit::blockreason)
        .Field("damageReceived", &MinMaxSpeedLimit::damageReceived);
}

// Both ends of the band share one text. With the default 30 to 80 on doubled speed, the car may do
// 15 to 40: 14 gives 28 and 41 gives 82, which both break.
void MinMaxSpeedLimit::Judge() {
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    if (RuleSteps::Hud()) {
        RuleSteps::Count();
        RuleSteps::NotifyPenalty(penalty, (isDontBlockRoad ? blockreason : reason).GetValue());
    }
    RuleSteps::MarkIgnored();
    damageReceived = true;
    RuleSteps::CheckHealth(false);
}

void MultipleSpeedLimit::Describe(Type<MultipleSpeedLimit>& type) {
    type.Field("speedLimit", &MultipleSpeedLimit::speedLimit)
        .Field("reason", &MultipleSpeedLimit::reason)
        .Field("damageReceived", &MultipleSpeedLimit::damageReceived);
}

void MultipleSpeedLimit::Judge() {
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    // Exit does not clear this latch, because JudgesEachEntry is false here.
    damageReceived = true;
    if (RuleSteps::Hud()) {
        RuleSteps::Count();
        RuleSteps::NotifyPenalty(penalty, reason);
    }
    RuleSteps::MarkIgnored();
}

void BridgeSpeedLimit::Describe(Type<BridgeSpeedLimit>& type) {
    type.Field("speedLimit", &BridgeSpeedLimit::speedLimit)
        .Field("isSpeedMaintained", &BridgeSpeedLimit::isSpeedMaintained)
        .Field("isNotificationShown", &BridgeSpeedLimit::isNotificationShown)
        .Field("ReasonMessage", &BridgeSpeedLimit::ReasonMessage)
        .Field("FollowedReasonMessage", &BridgeSpeedLimit::FollowedReasonMessage);
}

void BridgeSpeedLimit::OnTriggerStay(Collider& other) {
    GamePlayManager* hub = RuleSteps::Hub();
    if (!other.HasTag("Car") || !hub || !hub->myCar || hub->myCar->speed <= static_cast<float>(speedLimit)) return;
    isSpeedMaintained = false;
    // The exit handler shares this flag, so the first outcome stands: after a penalty no reward
    // follows, and after a reward no later speeding is charged.
    if (isNotificationShown) return;
    isNotificationShown = true;
    const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
    RuleSteps::Penalty(penalty);
    if (RuleSteps::Hud()) {
        RuleSteps::Count();
        RuleSteps::NotifyPenalty(penalty, ToUpper(ReasonMessage.GetValue()));
    }
    RuleSteps::MarkIgnored();
}

void BridgeSpeedLimit::OnTriggerExit(Collider& other) {
    // Pays only if no contact step saw the car above the limit; a speed of exactly the limit still
    // counts as kept.
    if (!other.HasTag("Car") || !isSpeedMaintained || isNotificationShown) return;
    isNotificationShown = true;
    RuleSteps::Points(VeskGameConstants::RoadSignsPoints());
    RuleSteps::Tell(ToUpper(FollowedReasonMessage.GetValue()));
}

void SpeedCollider::Describe(Type<SpeedCollider>& type) {
    type.Field("SpeedColliders", &SpeedCollider::SpeedColliders);
}

}  // namespace kerbside
