/*
 * Connects lists of game actions to the life of a component. One component runs a single list on
 * request, at its start or when enabled; the other evaluates conditions at its start and again on
 * update messages, and picks one of two lists. In both, OnStart makes the component the owner of
 * its actions before it runs them, because delays and targets on the owner's object depend on that
 * owner.
 */
#include "game/gamestructure/actions/ActionComponents.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/messages/GameMessages.h"

namespace kerbside {

void RunGameActions::Describe(Type<RunGameActions>& type) {
    type.Field("AutomaticallyRun", &RunGameActions::AutomaticallyRun)
        .Field("ActionReferences", &RunGameActions::ActionReferences)
        .Method("ExecuteActions", &RunGameActions::ExecuteActions);
}

void RunGameActions::OnStart() {
    GameActionHelper::InitialiseGameActions(ActionReferences, *this);
    if (AutomaticallyRun == AutomaticallyRunEnum::OnStart) ExecuteActions();
}

// The first enabling comes before the start, so that run finds its actions not yet initialised: no delay, no owner.
void RunGameActions::OnEnable() {
    if (AutomaticallyRun == AutomaticallyRunEnum::OnEnabled) ExecuteActions();
}

// Passes false for isStart even when called from OnStart, and no context, so an action here that
// targets the colliding object resolves to null.
void RunGameActions::ExecuteActions() { GameActionHelper::ExecuteGameActions(ActionReferences, false); }

void ConditionalAction::Describe(Type<ConditionalAction>& type) {
    type.Field("ConditionReferences", &ConditionalAction::ConditionReferences)
        .Field("ActionReferencesConditionMet", &ConditionalAction::ActionReferencesConditionMet)
        .Field("ActionReferencesConditionMetCallback", &ConditionalAction::ActionReferencesConditionMetCallback)
        .Field("ActionReferencesConditionNotMet", &ConditionalAction::ActionReferencesConditionNotMet)
        .Field("ActionReferencesConditionNotMetCallback", &ConditionalAction::ActionReferencesConditionNotMetCallback);
}

void ConditionalAction::OnStart() {
    GameConditionHelper::InitialiseGameConditions(ConditionReferences, *this);
    GameActionHelper::InitialiseGameActions(ActionReferencesConditionMet, *this);
    GameActionHelper::InitialiseGameActions(ActionReferencesConditionNotMet, *this);
    // Remembered for OnDestroy, which removes the listeners only if the game manager was active at
    // this moment.
    listening = GameManager::IsActive();
    GameConditionHelper::AddListeners(ConditionReferences, Handler());
    RunMethod(true);
}

void ConditionalAction::OnDestroy() {
    if (listening) GameConditionHelper::RemoveListeners(ConditionReferences, Handler());
}

// At the start a list runs whatever isConditionMet holds: with its initial false and unmet
// conditions, the not-met list still runs once. Later calls return early unless the answer
// flipped.
void ConditionalAction::RunMethod(bool isStart) {
    const bool met = GameConditionHelper::AllConditionsMet(ConditionReferences);
    if (!isStart && met == isConditionMet) return;
    // Stored before the list runs, so an action that leads back here compares against the new
    // answer.
    isConditionMet = met;
    GameActionHelper::ExecuteGameActions(met ? ActionReferencesConditionMet : ActionReferencesConditionNotMet, isStart);
}

MessageListenerDelegate ConditionalAction::Handler() { return {*this, &ConditionalAction::EvaluateConditionChanges}; }

bool ConditionalAction::EvaluateConditionChanges(UpdateMessage&) {
    RunMethod(false);
    return true;
}

}  // namespace kerbside
