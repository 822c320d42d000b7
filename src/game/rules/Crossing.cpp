/*
 * Judges blinker use at a junction and pays or fines for it. An arm touched while the crossing is
 * inactive marks itself as the way in; the central volume then records the car and turns isActive
 * on, after which a touched arm judges the turn. This relies on the car meeting an arm before the
 * volume. Leaving the volume clears the car and the marks.
 */
#include "game/rules/Crossing.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "game/play/UIManager.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

namespace {
constexpr std::string_view TutorialShown = "blinkerTutorialComplete";
}

void BlinkerReward::Describe(Type<BlinkerReward>& type) { type.Field("isActive", &BlinkerReward::isActive); }

void BlinkerReward::OnTriggerEnter(Collider& other) {
    // The first contact claims the crossing; later ones are ignored until an exit clears myCar.
    if (myCar || !other.HasTag("Car")) return;
    if (Prefs::GetInt(TutorialShown) != 1) {
        RuleSteps::Mood("Happy");
        if (UIManager* hud = RuleSteps::Hud()) hud->ShowBlinkersNotification();
        Prefs::SetInt(TutorialShown, 1);
        Prefs::Save();
    }
    myCar = RuleSteps::CarOfContact(other);
    isActive = true;
}

void BlinkerReward::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    isActive = false;
    myCar = nullptr;
    // A later pass is judged by the way it comes in, not by this one's.
    for (const Ref<TurnSubColliders>& arm : Owner().GetAllInChildren<TurnSubColliders>(Search::IncludeInactive))
        arm->enterFromThisSide = false;
}

void TurnSubColliders::Describe(Type<TurnSubColliders>& type) {
    type.Field("leftSide", &TurnSubColliders::leftSide)
        .Field("rightSide", &TurnSubColliders::rightSide)
        .Field("straightSide", &TurnSubColliders::straightSide)
        .Field("enterFromThisSide", &TurnSubColliders::enterFromThisSide)
        .Field("reason", &TurnSubColliders::reason)
        .Field("reason2", &TurnSubColliders::reason2);
}

void TurnSubColliders::OnStart() {
    // An arm whose parent has no BlinkerReward neither marks nor judges.
    if (const Ref<Object> parent = Owner().Parent()) rewardCol = parent->Get<BlinkerReward>();
}

void TurnSubColliders::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !rewardCol) return;
    if (!rewardCol->isActive) {
        enterFromThisSide = true;
        return;
    }
    if (rewardCol->myCar) Judge(*rewardCol->myCar);
}

void TurnSubColliders::Judge(const VehicleControl& car) {
    const int reward = VeskGameConstants::BlinkersCoinsReward();
    const bool left = car.isLeftBlinkerOn, right = car.isRightBlinkerOn;
    // The sides are seen from the exit arm, so they swap: a car from the south turning left leaves
    // by the west arm, whose right side is the south arm.
    if ((left && rightSide && rightSide->enterFromThisSide) || (right && leftSide && leftSide->enterFromThisSide)) {
        RuleSteps::Pay(reward);
        RuleSteps::NotifyReward(reward, reason2);
        RuleSteps::Total(reward);
        return;
    }
    // Catches a wrong blinker, a turn without one and a U-turn. Free drive drops the penalty but
    // still pays for correct turns.
    if (left || right || !straightSide || !straightSide->enterFromThisSide) {
        if (RuleSteps::FreeDrive()) return;
        const int penalty = VeskGameConstants::BlinkersCoinsPenalty();
        RuleSteps::Penalty(penalty);
        RuleSteps::NotifyPenalty(penalty, reason);
        return;
    }
    // Straight on without a blinker pays, but is not added to the totals.
    RuleSteps::Pay(reward);
    RuleSteps::NotifyReward(reward, reason2);
}

}  // namespace kerbside
