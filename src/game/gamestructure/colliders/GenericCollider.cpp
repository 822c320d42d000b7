/*
 * Applies a fixed set of effects when a contact passes the shared gate, and lets small child
 * classes add a game result such as coins, health or the end of the level. Trigger and collision
 * events meet in ProcessEnter, ProcessStay and ProcessExit, which check the gate, call Run for the
 * phase's configured effects and then the matching hook. The children here override the enter hook
 * and forward the stay hook to it, so their result repeats at each stay effect when ProcessWithin
 * is on.
 */
#include "game/gamestructure/colliders/GenericCollider.h"

#include "engine/physics/Collision.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {
namespace {

// Tests for an active manager before touching Instance; callers must test the result for null.
Player* CurrentPlayer() { return GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr; }

}  // namespace

void GenericCollider::TriggerData::Describe(Type<TriggerData>& type) {
    type.Field("InstantiatePrefab", &TriggerData::InstantiatePrefab)
        .Field("AddPooledItem", &TriggerData::AddPooledItem)
        .Field("AudioClip", &TriggerData::AudioClip)
        .Field("EnableGameObjects", &TriggerData::EnableGameObjects)
        .Field("DisableGameObjects", &TriggerData::DisableGameObjects)
        .Field("Callback", &TriggerData::Callback);
}

void GenericCollider::Describe(Type<GenericCollider>& type) {
    DescribeContactGate(type);
    type.Field("Enter", &GenericCollider::Enter)
        .Field("ProcessWithin", &GenericCollider::ProcessWithin)
        .Field("Within", &GenericCollider::Within)
        .Field("Exit", &GenericCollider::Exit);
}

void GenericCollider::OnCreate() {
    CaptureColliders(Owner());
    // Logged for each component as it is created, with the owner's name so that the object can be
    // found in the scene.
    Log::Warning(
        "{} : All old colliders are replaced in favour of the new, more powerful, Game Collider (Add Component | "
        "Quillon | Game Structure | Game Collider) and will in the future be removed. Please convert your game to use "
        "this new component.",
        Owner().Name());
}

void GenericCollider::OnTriggerStay(Collider& other) {
    // The switch is tested in the event methods, not in ProcessStay, so a direct call to the
    // public ProcessStay runs the stay effects even with ProcessWithin off.
    if (ProcessWithin) ProcessStay(other.Owner());
}
void GenericCollider::OnCollisionEnter(const Collision& collision) {
    if (collision.object) ProcessEnter(*collision.object);
}
void GenericCollider::OnCollisionStay(const Collision& collision) {
    if (ProcessWithin && collision.object) ProcessStay(*collision.object);
}
void GenericCollider::OnCollisionExit(const Collision& collision) {
    if (collision.object) ProcessExit(*collision.object);
}

void GenericCollider::ProcessEnter(Object& other) {
    // The clock check must come last, since passing it restarts the interval; a contact refused
    // for its tag or for a stopped level then costs nothing.
    if (!Admits(other) || !PassEnter()) return;
    Run(Enter, other);
    EnterOccurred(other);
    // Comes after the effects and the hook because it may deactivate the owner or its colliders.
    DisableAfterEnter(*this);
}

void GenericCollider::ProcessStay(Object& other) {
    if (!Admits(other) || !PassStay()) return;
    Run(Within, other);
    StayOccurred(other);
}

void GenericCollider::ProcessExit(Object& other) {
    // Exits have no switch of their own and ignore the clocks; only the tag, the level state and
    // the disabled flag can hold them back.
    if (!Admits(other) || processingDisabled) return;
    Run(Exit, other);
    ExitOccurred(other);
}

void GenericCollider::Run(TriggerData& data, Object& other) {
    if (data.InstantiatePrefab) data.InstantiatePrefab->Instantiate(Owner().Position(), Quat(1, 0, 0, 0));
    if (data.AudioClip && GameManager::IsActive()) GameManager::Instance->PlayEffect(data.AudioClip, 1, 1);
    // Showing goes before hiding, so an object in both lists ends up inactive. Empty entries are
    // skipped.
    for (const Ref<Object>& shown : data.EnableGameObjects) {
        if (shown) shown->SetActive(true);
    }
    for (const Ref<Object>& hidden : data.DisableGameObjects) {
        if (hidden) hidden->SetActive(false);
    }
    // Listeners come last and find the listed objects already switched.
    data.Callback(Ref<Object>(&other));
}

void CoinCollider::Describe(Type<CoinCollider>& type) {
    type.Extends<GenericCollider>()
        .Field("CoinChange", &CoinCollider::CoinChange)
        .Field("ChangePlayerCoins", &CoinCollider::ChangePlayerCoins)
        .Field("ChangeLevelCoins", &CoinCollider::ChangeLevelCoins);
}
void CoinCollider::EnterOccurred(Object&) {
    // Player and level are tested apart, so a missing level does not keep coins from the player.
    // With CoinChange 5 and both switches on, each is given 5, not a share of it.
    if (Player* player = CurrentPlayer(); player && ChangePlayerCoins) player->AddCoins(CoinChange);
    if (Level* level = LevelManager::Level(); level && ChangeLevelCoins) level->AddCoins(CoinChange);
}

void PointsCollider::Describe(Type<PointsCollider>& type) {
    type.Extends<GenericCollider>()
        .Field("PointsChange", &PointsCollider::PointsChange)
        .Field("ChangePlayerPoints", &PointsCollider::ChangePlayerPoints)
        .Field("ChangeLevelPoints", &PointsCollider::ChangeLevelPoints);
}
void PointsCollider::EnterOccurred(Object&) {
    // With ProcessWithin on and RunInterval 1, an object that stays in contact brings the points
    // again each time a little more than a second has passed.
    if (Player* player = CurrentPlayer(); player && ChangePlayerPoints) player->AddPoints(PointsChange);
    if (Level* level = LevelManager::Level(); level && ChangeLevelPoints) level->AddPoints(PointsChange);
}

void HealthCollider::Describe(Type<HealthCollider>& type) {
    type.Extends<GenericCollider>().Field("HealthChange", &HealthCollider::HealthChange);
}
void HealthCollider::EnterOccurred(Object&) {
    // The change is added to the present health, so the default of -0.1 takes 0.5 to 0.4. The sum
    // is not clamped here; SetHealth receives it as it is.
    if (Player* player = CurrentPlayer()) player->SetHealth(player->Health() + HealthChange);
}

void StarCollider::Describe(Type<StarCollider>& type) {
    type.Extends<GenericCollider>().Field("StarNumber", &StarCollider::StarNumber);
}
void StarCollider::EnterOccurred(Object&) {
    // Repeated contacts pass the same StarNumber again; no record of an earlier win is kept here.
    if (Level* level = LevelManager::Level()) level->StarWon(StarNumber, true);
}

void WinLevelCollider::Describe(Type<WinLevelCollider>& type) {
    type.Extends<GenericCollider>().Field("ShowDialogDelay", &WinLevelCollider::ShowDialogDelay);
}
void WinLevelCollider::EnterOccurred(Object&) {
    // Stay effects can call this again while the gate still admits the object. With
    // OnlyWhenLevelRunning on, that ends as soon as the level no longer counts as running.
    if (LevelManager::Instance) LevelManager::Instance->GameOver(true, ShowDialogDelay);
}

void LoseLevelCollider::Describe(Type<LoseLevelCollider>& type) {
    type.Extends<GenericCollider>().Field("ShowDialogDelay", &LoseLevelCollider::ShowDialogDelay);
}
void LoseLevelCollider::EnterOccurred(Object&) {
    // Differs from winning only in the first argument, so a change to the repeat behaviour of one
    // concerns the other too.
    if (LevelManager::Instance) LevelManager::Instance->GameOver(false, ShowDialogDelay);
}

}  // namespace kerbside
