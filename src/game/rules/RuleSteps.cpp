/*
 * Turns the outcome of a road rule into changes of shared level state: the wallet, the level's
 * static counters, the hub's health and game state, and the HUD's notices. The steps hold no state
 * of their own and look up the hub and the HUD at each call. Coins, counters and notices are
 * separate steps, so a zone that only notifies a penalty has charged nothing.
 */
#include "game/rules/RuleSteps.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside::RuleSteps {

GamePlayManager* Hub() { return GamePlayManager::gameManager.Get(); }
UIManager* Hud() { return UIManager::ui.Get(); }

bool FreeDrive() { return Hub() && Hub()->isFreeMode(); }

void Penalty(int penalty) {
    Charge(penalty);
    Deduct(penalty);
}

void Charge(int penalty) { ScoreManager::UpdateCoinBalance(-penalty); }
void Deduct(int penalty) { VeskGameConstants::totallevelCoinsDeducted += penalty; }
void Count() { ++VeskGameConstants::Player_noOfRulesNotFollowed; }

// Callers pass a positive amount and the sign is turned here: a penalty of 50 reaches the HUD as
// -50.
void NotifyPenalty(int penalty, const std::string& reason) {
    if (UIManager* hud = Hud()) hud->ShowRewardPenaltyNotification(-penalty, reason);
}

void MarkIgnored(int seconds) {
    ++GameConstants::signaldemage;
    GamePlayManager* hub = Hub();
    if (!hub) return;
    hub->ignoredRule = true;
    hub->notificationTime = seconds;
}

void CheckHealth(bool instantLoss) {
    GamePlayManager* hub = Hub();
    if (!hub) return;
    // The health is emptied before the refresh so that the display shows the zero and the loss
    // test below sees it.
    if (instantLoss) hub->currentDamage = 0;
    if (UIManager* hud = Hud()) hud->UpdateDamage();
    // While a revive is on, health at zero leaves the game state as it is.
    if (hub->currentDamage <= 0 && !GameConstants::isReviveOn) hub->currentGameState = AllGameStates::GAMELOSE;
}

void Pay(int reward) { ScoreManager::UpdateCoinBalance(reward); }
void Points(int points) { ScoreManager::UpdatePlayerPointsBalance(points); }

void Total(int reward) {
    VeskGameConstants::RoadsignsCoinsEarned += reward;
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + reward);
}

void NotifyReward(int reward, const std::string& reason) {
    if (UIManager* hud = Hud()) hud->ShowRewardPenaltyNotification(reward, reason);
}

void Mood(const std::string& mood) { VeskGameConstants::SelectedInstructorMood.Set(mood); }

void Tell(const std::string& message) {
    if (UIManager* hud = Hud()) hud->ShowNotificationPanel(message, false);
}

// Gives null when the collider has no grandparent or that object carries no controller, so the
// result needs a test before use.
VehicleControl* CarOfContact(const Collider& collider) {
    const Ref<Object> parent = collider.Owner().Parent();
    const Ref<Object> root = parent ? parent->Parent() : nullptr;
    return root ? root->Get<VehicleControl>().Get() : nullptr;
}

VehicleControl* CarAbove(const Collider& collider) { return collider.Owner().GetInParents<VehicleControl>().Get(); }

VehicleControl* AnyCar() {
    if (GamePlayManager* hub = Hub(); hub && hub->myCar) return hub->myCar.Get();
    return Object::FindOfType<VehicleControl>().Get();
}

}  // namespace kerbside::RuleSteps
