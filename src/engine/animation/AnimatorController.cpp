/*
 * Describes the data of an animator controller and, once it is read, checks it and turns names
 * into indices. The data refers to states and parameters by name; Check looks these names up once
 * and stores their places, so that a running animator can index its lists without searching. Data
 * that breaks a rule here is refused with a ContentError that names the culprit where there is
 * one.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/scene/Type.h"

namespace kerbside {
namespace {

bool IsFlag(ParameterKind kind) { return kind == ParameterKind::Bool || kind == ParameterKind::Trigger; }
bool IsFlagTest(ConditionTest test) { return test == ConditionTest::If || test == ConditionTest::IfNot; }

}  // namespace

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name, Required)
        .Field("kind", &AnimatorParameter::kind)
        .Field("value", &AnimatorParameter::value);
}

void TransitionCondition::Describe(Type<TransitionCondition>& type) {
    type.Field("parameter", &TransitionCondition::parameter, Required)
        .Field("test", &TransitionCondition::test)
        .Field("threshold", &TransitionCondition::threshold);
}

void StateTransition::Describe(Type<StateTransition>& type) {
    type.Field("to", &StateTransition::to, Required)
        .Field("when", &StateTransition::when)
        .Field("exitTime", &StateTransition::exitTime)
        .Field("fade", &StateTransition::fade)
        .Field("toSelf", &StateTransition::toSelf);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name, Required)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("behaviours", &AnimatorState::behaviours)
        .Field("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states, Required)
        .Field("anyState", &AnimatorController::anyState)
        .Field("start", &AnimatorController::start)
        .AfterRead(&AnimatorController::Check);
}

int AnimatorController::FindState(std::string_view name) const {
    // Gives the first match, or -1 if there is none. Check relies on getting the first one to find
    // duplicates.
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

void AnimatorController::Check() {
    // Tested first, since an empty start falls back to state 0, which must exist.
    if (states.empty()) throw ContentError("an animator controller needs a state");
    for (size_t i = 0; i < parameters.size(); ++i) {
        // The search gives the first match. With the name Open at places 0 and 2, the turn of
        // place 2 finds 0, which differs, so the repeat is caught.
        if (FindParameter(parameters[i].name) != static_cast<int>(i))
            throw ContentError("two parameters are named " + parameters[i].name);
    }
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState& state = states[i];
        if (FindState(state.name) != static_cast<int>(i)) throw ContentError("two states are named " + state.name);
        // Only infinities and NaN are refused; 0 and negative speeds pass.
        if (!std::isfinite(state.speed)) throw ContentError("the speed of " + state.name + " is not a number");
        if (!state.speedParameter.empty()) {
            // The index also fits the animator's own list of values, which is filled in the order
            // of the parameters.
            state.speedIndex = FindParameter(state.speedParameter);
            if (state.speedIndex < 0 || parameters[state.speedIndex].kind != ParameterKind::Float)
                throw ContentError(state.name + " takes its speed from " + state.speedParameter + ", no float");
        }
        // A transition may lead to a state further down the list, since all states have been read
        // by now.
        for (StateTransition& transition : state.transitions) CheckTransition(transition);
    }
    for (StateTransition& transition : anyState) CheckTransition(transition);
    startIndex = start.empty() ? 0 : FindState(start);
    if (startIndex < 0) throw ContentError("there is no state " + start + " to start in");
}

void AnimatorController::CheckTransition(StateTransition& transition) {
    transition.target = FindState(transition.to);
    if (transition.target < 0) throw ContentError("a transition leads to " + transition.to + ", which is no state");
    // A fade of 0 passes and makes the animator cut instead of blend.
    if (!std::isfinite(transition.fade) || transition.fade < 0)
        throw ContentError("the fade into " + transition.to + " must be 0 or more seconds");
    if (transition.exitTime && !(*transition.exitTime >= 0 && std::isfinite(*transition.exitTime)))
        throw ContentError("the exit time towards " + transition.to + " must be 0 or more");
    for (TransitionCondition& condition : transition.when) {
        condition.index = FindParameter(condition.parameter);
        if (condition.index < 0) throw ContentError("there is no parameter " + condition.parameter);
        const ParameterKind kind = parameters[condition.index].kind;
        // Flags go with If and IfNot, numbers with the other tests. A Bool with Greater fails the
        // first part, an Int with Equals passes both, and a Float with Equals fails the second.
        // That second part leans on the order of the values in ConditionTest, so moving or adding
        // one there can change what a float accepts.
        if (IsFlag(kind) != IsFlagTest(condition.test) ||
            (kind == ParameterKind::Float && condition.test >= ConditionTest::Equals))
            throw ContentError(condition.parameter + " cannot be tested with " + EnumName(condition.test));
    }
}

}  // namespace kerbside
