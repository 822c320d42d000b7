#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/messaging/Messenger.h"
#include "game/gamestructure/conditions/ScriptableObjectContainer.h"
#include "game/gamestructure/counters/CounterConfiguration.h"
#include "game/gamestructure/items/GameItem.h"
#include "game/gamestructure/items/GameItemContext.h"

namespace kerbside {

class GameItem;
class IBaseGameItemManager;

/// A question about the game state that a scene asks without code: is the selected level unlocked, has the player
/// 100 coins. Components hold lists of them and evaluate them once a frame.
class GameCondition : public Referable {
public:
    static void Describe(Type<GameCondition>&) {}

    /// The component that uses the condition.
    Ref<Component> Owner;

    void InitialiseInternal(Component& owner) {
        Owner = &owner;
        Initialise();
    }
    virtual void Initialise() {}
    /// The messages after which it may answer differently.
    virtual std::vector<std::string> GetTriggerMessages() const;
    virtual bool Evaluate() = 0;
};

/// A shared or embedded condition; `Identifier` only numbers it for editing.
struct GameConditionReference : ScriptableObjectContainer<GameCondition> {
    static void Describe(Type<GameConditionReference>& type) {
        type.Extends<ScriptableObjectContainer<GameCondition>>().Field("Identifier",
                                                                       &GameConditionReference::Identifier);
    }
    int Identifier = 0;
};

namespace GameConditionHelper {

enum class ComparisonType { LessThan, LessThanOrEqual, Equal, GreaterThanOrEqual, GreaterThan, NotEqual };

/// The actual value against the configured one; floats are equal when approximately so.
bool CompareNumbers(int actualValue, ComparisonType comparison, int value);
bool CompareNumbers(float actualValue, ComparisonType comparison, float value);
void InitialiseGameConditions(const std::vector<GameConditionReference>& conditionReferences, Component& owner);
/// Evaluates every condition, also after one was false; an empty list is met.
bool AllConditionsMet(const std::vector<GameConditionReference>& conditionReferences);
/// Always the frame's UpdateMessage: every list is evaluated once a frame.
std::vector<std::string> GetListeningMessages(const std::vector<GameConditionReference>& conditionReferences);
void AddListeners(const std::vector<GameConditionReference>& conditionReferences, MessageListenerDelegate handler);
void RemoveListeners(const std::vector<GameConditionReference>& conditionReferences,
                     const MessageListenerDelegate& handler);

}  // namespace GameConditionHelper

/// Compares a game flag with Value.
class GameConditionBool : public GameCondition {
public:
    static void Describe(Type<GameConditionBool>& type) { type.Field("Value", &GameConditionBool::Value); }
    bool Value = true;
};

/// Compares a game number with Value.
template <class T>
class GameConditionNumber : public GameCondition {
public:
    static void Describe(Type<GameConditionNumber>& type) {
        type.Field("Comparison", &GameConditionNumber::Comparison).Field("Value", &GameConditionNumber::Value);
    }
    GameConditionHelper::ComparisonType Comparison = GameConditionHelper::ComparisonType::LessThan;
    T Value{};

protected:
    bool Holds(T actual) const { return GameConditionHelper::CompareNumbers(actual, Comparison, Value); }
};
class GameConditionInt : public GameConditionNumber<int> {};
class GameConditionFloat : public GameConditionNumber<float> {};

/// Asks about one item named by a context. Items named by number are resolved once; the selected one each time.
class GameConditionGameItemContext : public GameCondition {
public:
    static void Describe(Type<GameConditionGameItemContext>& type) {
        type.Field("Context", &GameConditionGameItemContext::Context);
    }
    GameItemContext Context;

    GameItem* GetGameItem();
    void SetGameItem(GameItem* item) { gameItem = item; }
    virtual IBaseGameItemManager* GetIBaseGameItemManager() = 0;

protected:
    static GameItem* Resolve(const GameItemContext& context, Ref<GameItem>& cached, IBaseGameItemManager* manager);

private:
    Ref<GameItem> gameItem;
};

/// The same with the item kind chosen in the scene.
class GameConditionGameItemContextSelectableType : public GameConditionGameItemContext {
public:
    static void Describe(Type<GameConditionGameItemContextSelectableType>& type) {
        type.Extends<GameConditionGameItemContext>().Field("GameItemType",
                                                           &GameConditionGameItemContextSelectableType::GameItemType);
    }
    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;
    IBaseGameItemManager* GetIBaseGameItemManager() override;
};

class GameConditionGameItemContextSelectableTypeBool : public GameConditionGameItemContextSelectableType {
public:
    static void Describe(Type<GameConditionGameItemContextSelectableTypeBool>& type) {
        type.Extends<GameConditionGameItemContextSelectableType>().Field(
            "Value", &GameConditionGameItemContextSelectableTypeBool::Value);
    }
    bool Value = true;

protected:
    /// False when no item resolves, whatever Value is.
    bool Holds(bool (*flag)(const GameItem&));
};

/// A number of the chosen item against Value.
template <class T>
class GameConditionGameItemContextSelectableTypeNumber : public GameConditionGameItemContextSelectableType {
public:
    static void Describe(Type<GameConditionGameItemContextSelectableTypeNumber>& type) {
        type.template Extends<GameConditionGameItemContextSelectableType>()
            .Field("Comparison", &GameConditionGameItemContextSelectableTypeNumber::Comparison)
            .Field("Value", &GameConditionGameItemContextSelectableTypeNumber::Value);
    }
    GameConditionHelper::ComparisonType Comparison = GameConditionHelper::ComparisonType::LessThan;
    T Value{};

protected:
    /// False when no item resolves; otherwise the item's number, as `number` reads it, against Value.
    template <class Read>
    bool Holds(Read number) {
        const GameItem* item = GetGameItem();
        return item && GameConditionHelper::CompareNumbers(static_cast<T>(number(*item)), Comparison, Value);
    }
};
class GameConditionGameItemContextSelectableTypeInt : public GameConditionGameItemContextSelectableTypeNumber<int> {};

class GameConditionGameItemContextSelectableTypeCounter : public GameConditionGameItemContextSelectableType {
public:
    static void Describe(Type<GameConditionGameItemContextSelectableTypeCounter>& type) {
        type.Extends<GameConditionGameItemContextSelectableType>()
            .Field("Counter", &GameConditionGameItemContextSelectableTypeCounter::Counter)
            .Field("Comparison", &GameConditionGameItemContextSelectableTypeCounter::Comparison)
            .Field("IntAmount", &GameConditionGameItemContextSelectableTypeCounter::IntAmount)
            .Field("FloatAmount", &GameConditionGameItemContextSelectableTypeCounter::FloatAmount);
    }
    std::string Counter;
    GameConditionHelper::ComparisonType Comparison = GameConditionHelper::ComparisonType::LessThan;
    int IntAmount = 0;
    float FloatAmount = 0;

protected:
    /// The counter's amount or best, by its type, against IntAmount or FloatAmount.
    bool Holds(bool best);
};

}  // namespace kerbside
