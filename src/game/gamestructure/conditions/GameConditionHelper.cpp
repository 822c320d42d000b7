/*
 * Evaluates lists of conditions for the components that hold them, and compares numbers for the
 * conditions themselves. A component initialises its list with itself as owner, adds a listener,
 * and asks AllConditionsMet when the message arrives. References that hold no condition are
 * skipped throughout.
 */
#include "engine/core/Math.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/conditions/GameCondition.h"

namespace kerbside::GameConditionHelper {
namespace {

// Only equality is passed in, exact for int and approximate for float. Ordering stays exact, so a
// float a hair above the value can satisfy both Equal and GreaterThan.
template <class T>
bool Compare(T actual, ComparisonType comparison, T value, bool (*equal)(T, T)) {
    switch (comparison) {
        case ComparisonType::LessThan: return actual < value;
        case ComparisonType::LessThanOrEqual: return actual <= value;
        case ComparisonType::Equal: return equal(actual, value);
        case ComparisonType::GreaterThanOrEqual: return actual >= value;
        case ComparisonType::GreaterThan: return actual > value;
        case ComparisonType::NotEqual: return !equal(actual, value);
    }
    // Reached only when the stored number matches no enumerator, since every named case returns.
    throw std::out_of_range("comparison " + std::to_string(static_cast<int>(comparison)));
}

}  // namespace

bool CompareNumbers(int actualValue, ComparisonType comparison, int value) {
    return Compare<int>(actualValue, comparison, value, [](int a, int b) { return a == b; });
}

bool CompareNumbers(float actualValue, ComparisonType comparison, float value) {
    return Compare<float>(actualValue, comparison, value, [](float a, float b) { return Approximately(a, b); });
}

void InitialiseGameConditions(const std::vector<GameConditionReference>& conditionReferences, Component& owner) {
    for (const GameConditionReference& reference : conditionReferences) {
        if (GameCondition* condition = reference.ScriptableObject()) condition->InitialiseInternal(owner);
    }
}

bool AllConditionsMet(const std::vector<GameConditionReference>& conditionReferences) {
    bool met = true;
    for (const GameConditionReference& reference : conditionReferences) {
        // Evaluate stands left of && so that it runs even when met is already false; swapping the
        // operands would skip the remaining conditions.
        if (GameCondition* condition = reference.ScriptableObject()) met = condition->Evaluate() && met;
    }
    return met;
}

std::vector<std::string> GetListeningMessages(const std::vector<GameConditionReference>&) {
    return {Messenger::MessageName<UpdateMessage>()};
}

void AddListeners(const std::vector<GameConditionReference>& conditionReferences, MessageListenerDelegate handler) {
    for (const std::string& name : GetListeningMessages(conditionReferences))
        GameManager::SafeAddListener(name, handler);
}

void RemoveListeners(const std::vector<GameConditionReference>& conditionReferences,
                     const MessageListenerDelegate& handler) {
    // The names come from the same function AddListeners uses, so removal covers exactly what was
    // added.
    for (const std::string& name : GetListeningMessages(conditionReferences)) {
        GameManager::SafeRemoveListener(name, handler);
    }
}

}  // namespace kerbside::GameConditionHelper
