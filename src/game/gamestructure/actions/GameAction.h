#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/gamestructure/conditions/GameCondition.h"
#include "game/gamestructure/items/GameItem.h"

namespace kerbside {

class Counter;

/// A change to the game that a scene makes without code: show or hide objects, add coins, win a star, unlock an
/// item. It runs with Execute, after its Delay when it has one; each delayed run keeps its own context.
class GameAction : public Referable {
public:
    /// What caused a run: the object that touched a trigger, for one.
    struct GameActionInvocationContext {
        Ref<Object> OtherGameObject;
    };

    static void Describe(Type<GameAction>& type) { type.Field("Delay", &GameAction::delay); }

    /// Seconds before each execution.
    float Delay() const { return delay; }
    void SetDelay(float seconds) { delay = seconds; }
    /// The component that initialised the action.
    Ref<Component> Owner;
    /// The context of the run in progress.
    GameActionInvocationContext InvocationContext;

    void InitialiseInternal(Component& owner);
    void ExecuteInternal(bool isStart, const GameActionInvocationContext& context);
    virtual void Initialise() {}
    virtual void Execute(bool isStart) = 0;

private:
    Task ExecuteLater(bool isStart, GameActionInvocationContext context);

    float delay = 0;
    bool delayed = false;
};

/// A shared or embedded action; `Identifier` only numbers it for editing.
struct GameActionReference : ScriptableObjectContainer<GameAction> {
    static void Describe(Type<GameActionReference>& type) {
        type.Extends<ScriptableObjectContainer<GameAction>>().Field("Identifier", &GameActionReference::Identifier);
    }
    int Identifier = 0;
};

namespace GameActionHelper {

/// The owner's object, the one set on the action, or the object that caused the run.
enum class TargetType { ThisGameObject, Specified, CollidingGameObject };

/// "No Target is specified for the action {0} on {1}".
void WarnNoTarget(const GameAction& gameAction, std::string_view what = "Target");

Ref<Object> ResolveTarget(TargetType targetType, const GameAction& gameAction, const Ref<Object>& specified,
                          bool warnIfNull);
template <class T>
Ref<T> ResolveTargetComponent(TargetType targetType, const GameAction& gameAction, const Ref<T>& specified,
                              bool warnIfNull) {
    if (targetType == TargetType::Specified) {
        if (!specified && warnIfNull) WarnNoTarget(gameAction);
        return specified;
    }
    const Ref<Object> target = ResolveTarget(targetType, gameAction, nullptr, warnIfNull);
    return target ? target->Get<T>() : nullptr;
}
void InitialiseGameActions(const std::vector<GameActionReference>& actionReferences, Component& owner);
/// Runs the list in order with one context shared by its actions.
void ExecuteGameActions(const std::vector<GameActionReference>& actionReferences, bool isStart,
                        const GameAction::GameActionInvocationContext& context = {});

}  // namespace GameActionHelper

/// Acts on one scene object.
class GameActionTarget : public GameAction {
public:
    static void Describe(Type<GameActionTarget>& type) {
        type.Extends<GameAction>()
            .Field("TargetType", &GameActionTarget::TargetType)
            .Field("Target", &GameActionTarget::Target);
    }
    GameActionHelper::TargetType TargetType = GameActionHelper::TargetType::ThisGameObject;
    Ref<Object> Target;

protected:
    Ref<Object> ResolvedTarget() const { return GameActionHelper::ResolveTarget(TargetType, *this, Target, true); }
};

/// Acts on one item named by a context.
class GameActionGameItemContext : public GameAction {
public:
    static void Describe(Type<GameActionGameItemContext>& type) {
        type.Extends<GameAction>().Field("Context", &GameActionGameItemContext::Context);
    }
    GameItemContext Context;
    GameItem* GetGameItem();
    virtual IBaseGameItemManager* GetIBaseGameItemManager() = 0;

private:
    Ref<GameItem> gameItem;
};

class GameActionGameItemContextSelectableType : public GameActionGameItemContext {
public:
    static void Describe(Type<GameActionGameItemContextSelectableType>& type) {
        type.Extends<GameActionGameItemContext>().Field("GameItemType",
                                                        &GameActionGameItemContextSelectableType::GameItemType);
    }
    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;
    IBaseGameItemManager* GetIBaseGameItemManager() override;
};

/// A named counter of the item. The counter is always the one of the item resolved for the run.
class GameActionGameItemContextSelectableTypeCounter : public GameActionGameItemContextSelectableType {
public:
    static void Describe(Type<GameActionGameItemContextSelectableTypeCounter>& type) {
        type.Extends<GameActionGameItemContextSelectableType>()
            .Field("Counter", &GameActionGameItemContextSelectableTypeCounter::Counter)
            .Field("IntAmount", &GameActionGameItemContextSelectableTypeCounter::IntAmount)
            .Field("FloatAmount", &GameActionGameItemContextSelectableTypeCounter::FloatAmount);
    }
    std::string Counter;
    int IntAmount = 0;
    float FloatAmount = 0;

    void Initialise() override { CounterReference(); }
    /// The resolved item's counter named Counter, or null.
    kerbside::Counter* CounterReference();
};

}  // namespace kerbside
