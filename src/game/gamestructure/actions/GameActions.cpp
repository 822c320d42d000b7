/*
 * Carries out the concrete changes that scenes can ask for. An Execute finds its subject, through
 * the target and item lookups of the base classes or through the game and level managers, and then
 * changes it. When there is no subject it ends without effect, so the list goes on with its next
 * action. None of the Execute methods uses isStart, so a run at a list's start behaves like a
 * later one.
 */
#include "game/gamestructure/actions/GameActions.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {
namespace {

// Null without an active game manager or a selected player, so every caller checks the result
// before use.
Player* SelectedPlayer() { return GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr; }

}  // namespace

void GameActionPlayAudioClip::Describe(Type<GameActionPlayAudioClip>& type) {
    type.Extends<GameAction>().Field("AudioClip", &GameActionPlayAudioClip::AudioClip);
}
void GameActionPlayAudioClip::Execute(bool) {
    if (AudioClip && GameManager::IsActive()) GameManager::Instance->PlayEffect(AudioClip, 1, 1);
}

void GameActionEnableGameObject::Execute(bool) {
    if (Ref<Object> target = ResolvedTarget()) target->SetActive(true);
}
void GameActionDisableGameObject::Execute(bool) {
    if (Ref<Object> target = ResolvedTarget()) target->SetActive(false);
}
void GameActionDestroyGameObject::Execute(bool) {
    if (Ref<Object> target = ResolvedTarget()) target->Destroy();
}

void GameActionPhysics2DRigidbodyType::Describe(Type<GameActionPhysics2DRigidbodyType>& type) {
    type.Extends<GameActionTarget>().Field("BodyType", &GameActionPhysics2DRigidbodyType::BodyType);
}
// A missing target has already been warned about by ResolvedTarget; the warning here covers a
// target that exists but has no rigidbody.
void GameActionPhysics2DRigidbodyType::Execute(bool) {
    Ref<Object> target = ResolvedTarget();
    if (!target) return;
    if (Ref<Rigidbody2D> body = target->Get<Rigidbody2D>()) {
        body->SetBodyType(BodyType);
    } else {
        Log::Warning("No rigidbody found for the action {} on {}", TypeName(typeid(*this)),
                     Owner ? Owner->Owner().Name() : std::string("nothing"));
    }
}

void GameActionInstantiatePrefab::Describe(Type<GameActionInstantiatePrefab>& type) {
    type.Extends<GameAction>()
        .Field("Prefab", &GameActionInstantiatePrefab::Prefab)
        .Field("LocationTargetType", &GameActionInstantiatePrefab::LocationTargetType)
        .Field("Location", &GameActionInstantiatePrefab::Location);
}
void GameActionInstantiatePrefab::Execute(bool) {
    // Resolved with the warning off, so that the one below, which names the location rather than a
    // plain target, is the only message.
    const Ref<Object> location = GameActionHelper::ResolveTarget(LocationTargetType, *this, Location, false);
    if (!location) GameActionHelper::WarnNoTarget(*this, "Target Location");
    if (Prefab && location) Prefab->Instantiate(location->Position(), location->Rotation());
}

void GameActionSwapGameObjects::Describe(Type<GameActionSwapGameObjects>& type) {
    type.Extends<GameAction>()
        .Field("SwitchFromTargetType", &GameActionSwapGameObjects::SwitchFromTargetType)
        .Field("SwitchFrom", &GameActionSwapGameObjects::SwitchFrom)
        .Field("SwitchTo", &GameActionSwapGameObjects::SwitchTo);
}
void GameActionSwapGameObjects::Execute(bool) {
    const Ref<Object> from = GameActionHelper::ResolveTarget(SwitchFromTargetType, *this, SwitchFrom, true);
    // Without an object to hide, SwitchTo is not shown either: the swap happens from its first
    // half or not at all.
    if (!from) return;
    from->SetActive(false);
    if (SwitchTo) SwitchTo->SetActive(true);
}

void GameActionSetButtonInteractableState::Describe(Type<GameActionSetButtonInteractableState>& type) {
    type.Extends<GameAction>()
        .Field("TargetType", &GameActionSetButtonInteractableState::TargetType)
        .Field("Target", &GameActionSetButtonInteractableState::Target)
        .Field("Interactable", &GameActionSetButtonInteractableState::Interactable)
        .Field("AnimateChanges", &GameActionSetButtonInteractableState::AnimateChanges);
}
void GameActionSetButtonInteractableState::Execute(bool) {
    // Empty on the first run, and again on later runs if no button was found, so the search is
    // repeated until it succeeds.
    Ref<Button> button = cachedFinalTarget;
    if (!button) {
        button = GameActionHelper::ResolveTargetComponent<Button>(TargetType, *this, Target, true);
        // The colliding object can differ from run to run, so its button must not be kept; the
        // other two target types come from the owner or a field.
        if (TargetType != GameActionHelper::TargetType::CollidingGameObject) cachedFinalTarget = button;
    }
    // The list goes on without a button; the warning above said why.
    if (!button) return;
    button->SetInteractable(Interactable);
    // The new state is already applied at this point; the option adds only this warning.
    if (AnimateChanges) Log::Warning("Animated changes of a button's state are not available");
}

void GameActionAddPooledItem::Describe(Type<GameActionAddPooledItem>& type) {
    type.Extends<GameAction>()
        .Field("PoolName", &GameActionAddPooledItem::PoolName)
        .Field("LocationTargetType", &GameActionAddPooledItem::LocationTargetType)
        .Field("Location", &GameActionAddPooledItem::Location);
}

void GameActionChangeLevelCoins::Execute(bool) {
    // Does nothing when the level manager has no level, as do the score and star actions below.
    if (Level* level = LevelManager::Level()) level->AddCoins(Amount);
}
void GameActionChangeLevelScore::Execute(bool) {
    if (Level* level = LevelManager::Level()) level->AddPoints(Amount);
}

void GameActionWinStar::Describe(Type<GameActionWinStar>& type) {
    type.Extends<GameAction>().Field("StarNumber", &GameActionWinStar::StarNumber);
}
void GameActionWinStar::Execute(bool) {
    if (Level* level = LevelManager::Level()) level->StarWon(StarNumber, true);
}
void GameActionWinLevel::Execute(bool) {
    // Winning and losing take the same call and differ only in its first argument.
    if (LevelManager::Instance) LevelManager::Instance->GameOver(true, 0);
}
void GameActionLoseLevel::Execute(bool) {
    if (LevelManager::Instance) LevelManager::Instance->GameOver(false, 0);
}

void GameActionChangePlayerCoins::Execute(bool) {
    if (Player* player = SelectedPlayer()) player->AddCoins(Amount);
}
void GameActionChangePlayerScore::Execute(bool) {
    if (Player* player = SelectedPlayer()) player->AddPoints(Amount);
}
// Amount is added to the current lives, so the default of -1 turns 3 lives into a request for 2.
// The two log lines show the value before and after SetLives.
void GameActionChangePlayerLives::Execute(bool) {
    Player* player = SelectedPlayer();
    if (!player) return;
    Log::Info("{} {}", player->Lives(), Amount);
    player->SetLives(player->Lives() + Amount);
    Log::Info("{} {}", player->Lives(), Amount);
}
void GameActionChangePlayerHealth::Execute(bool) {
    // Amount is a signed change, not a new value: health 0.5 with the default -0.1 asks for 0.4.
    if (Player* player = SelectedPlayer()) player->SetHealth(player->Health() + Amount);
}

void GameActionGameItemUnlock::Execute(bool) {
    // Sets only the flag; nothing is saved here.
    if (GameItem* item = GetGameItem()) item->IsUnlocked = true;
}

void GameActionGameItemSetCounterAmount::Execute(bool) {
    kerbside::Counter* counter = CounterReference();
    if (!counter) return;
    // The counter's configured type decides which of the two amounts is used; the other is
    // ignored. With IntAmount 5 and FloatAmount 0.5, a Float counter is set to 0.5 and any other
    // to 5.
    if (counter->Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float) {
        counter->SetFloatAmount(FloatAmount);
    } else {
        counter->SetIntAmount(IntAmount);
    }
}

// Chooses the amount by counter type as the set action does, but adds it to the present value: an
// int counter at 7 with IntAmount 5 is asked to go to 12.
void GameActionGameItemChangeCounterAmount::Execute(bool) {
    kerbside::Counter* counter = CounterReference();
    if (!counter) return;
    if (counter->Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float) {
        counter->Increase(FloatAmount);
    } else {
        counter->Increase(IntAmount);
    }
}

}  // namespace kerbside
