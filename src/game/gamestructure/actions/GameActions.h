#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/actions/GameAction.h"

namespace kerbside {

// The actions that scenes use. Counter, coin, score, lives and health changes go through the counters, so their
// limits and messages apply; no action writes the store itself.

class GameActionPlayAudioClip : public GameAction {
public:
    static void Describe(Type<GameActionPlayAudioClip>& type);
    Asset<::kerbside::AudioClip> AudioClip;
    void Execute(bool isStart) override;
};

class GameActionEnableGameObject : public GameActionTarget {
public:
    void Execute(bool isStart) override;
};
class GameActionDisableGameObject : public GameActionTarget {
public:
    void Execute(bool isStart) override;
};
class GameActionDestroyGameObject : public GameActionTarget {
public:
    void Execute(bool isStart) override;
};
class GameActionPhysics2DRigidbodyType : public GameActionTarget {
public:
    static void Describe(Type<GameActionPhysics2DRigidbodyType>& type);
    BodyType2D BodyType = BodyType2D::Dynamic;
    void Execute(bool isStart) override;
};

/// A copy of the template at the location's position and rotation, at the scene's root.
class GameActionInstantiatePrefab : public GameAction {
public:
    static void Describe(Type<GameActionInstantiatePrefab>& type);
    Ref<Object> Prefab;
    GameActionHelper::TargetType LocationTargetType = GameActionHelper::TargetType::ThisGameObject;
    Ref<Object> Location;
    void Execute(bool isStart) override;
};

/// Hides one object and shows another; at a list's start at once, later through the swap's animation, which is an
/// immediate swap as well so far.
class GameActionSwapGameObjects : public GameAction {
public:
    static void Describe(Type<GameActionSwapGameObjects>& type);
    GameActionHelper::TargetType SwitchFromTargetType = GameActionHelper::TargetType::ThisGameObject;
    Ref<Object> SwitchFrom;
    Ref<Object> SwitchTo;
    void Execute(bool isStart) override;
};

/// Whether a button accepts taps. The button is found once, except a touching object's, found on every run.
class GameActionSetButtonInteractableState : public GameAction {
public:
    static void Describe(Type<GameActionSetButtonInteractableState>& type);
    GameActionHelper::TargetType TargetType = GameActionHelper::TargetType::ThisGameObject;
    Ref<Button> Target;
    bool Interactable = false;
    bool AnimateChanges = false;
    void Execute(bool isStart) override;

private:
    Ref<Button> cachedFinalTarget;
};

/// Kept so that scenes that name them load; they do nothing.
class GameActionAddPooledItem : public GameAction {
public:
    static void Describe(Type<GameActionAddPooledItem>& type);
    std::string PoolName;
    GameActionHelper::TargetType LocationTargetType = GameActionHelper::TargetType::ThisGameObject;
    Ref<Object> Location;
    void Execute(bool) override {}
};
class GameActionPoolingInformation : public GameAction {
public:
    void Execute(bool) override {}
};

/// An amount for the level manager's level or the selected player.
template <class T>
class GameActionAmount : public GameAction {
public:
    static void Describe(Type<GameActionAmount>& type) {
        type.template Extends<GameAction>().Field("Amount", &GameActionAmount::Amount);
    }
    T Amount{1};
};

class GameActionChangeLevelCoins : public GameActionAmount<int> {
public:
    void Execute(bool isStart) override;
};
class GameActionChangeLevelScore : public GameActionAmount<int> {
public:
    void Execute(bool isStart) override;
};
class GameActionWinStar : public GameAction {
public:
    static void Describe(Type<GameActionWinStar>& type);
    int StarNumber = 1;
    void Execute(bool isStart) override;
};
class GameActionWinLevel : public GameAction {
public:
    void Execute(bool isStart) override;
};
class GameActionLoseLevel : public GameAction {
public:
    void Execute(bool isStart) override;
};
class GameActionChangePlayerCoins : public GameActionAmount<int> {
public:
    void Execute(bool isStart) override;
};
class GameActionChangePlayerScore : public GameActionAmount<int> {
public:
    void Execute(bool isStart) override;
};
class GameActionChangePlayerLives : public GameActionAmount<int> {
public:
    GameActionChangePlayerLives() { Amount = -1; }
    void Execute(bool isStart) override;
};
class GameActionChangePlayerHealth : public GameActionAmount<float> {
public:
    GameActionChangePlayerHealth() { Amount = -0.1f; }
    void Execute(bool isStart) override;
};

/// Unlocks the item in memory; whoever owns it stores it.
class GameActionGameItemUnlock : public GameActionGameItemContextSelectableType {
public:
    void Execute(bool isStart) override;
};
class GameActionGameItemSetCounterAmount : public GameActionGameItemContextSelectableTypeCounter {
public:
    void Execute(bool isStart) override;
};
class GameActionGameItemChangeCounterAmount : public GameActionGameItemContextSelectableTypeCounter {
public:
    void Execute(bool isStart) override;
};

}  // namespace kerbside
