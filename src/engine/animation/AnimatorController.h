#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Polymorphic.h"

namespace kerbside {

class Animator;

enum class ParameterKind { Float, Int, Bool, Trigger };

/// A value that game code sets and transitions test.
struct AnimatorParameter {
    static void Describe(Type<AnimatorParameter>& type);

    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    float value = 0;  ///< the starting value; a flag or a trigger is 0 or 1
};

/// `If` and `IfNot` test a flag or a trigger; the others compare a number with `threshold`.
enum class ConditionTest { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    static void Describe(Type<TransitionCondition>& type);

    std::string parameter;
    ConditionTest test = ConditionTest::If;
    float threshold = 0;
    int index = -1;  ///< of the parameter, found once read
};

/// A way out of a state, taken when every condition holds and the exit time, if any, has come.
struct StateTransition {
    static void Describe(Type<StateTransition>& type);

    std::string to;
    std::vector<TransitionCondition> when;
    /// Normalised time of the state it leaves: below 1 it comes round on every pass, from 1 it holds once reached.
    std::optional<float> exitTime;
    float fade = 0;       ///< seconds of cross-fade into the next state; 0 cuts
    bool toSelf = false;  ///< whether a transition from any state may restart the state it is in
    int target = -1;      ///< index of `to`, found once read
};

/// Hooks that run as an animator enters, stays in and leaves a state. Game code derives from it, describes its fields
/// and registers the type; a controller names it among a state's `behaviours`. Each animator has its own copies.
class StateBehaviour : public Referable {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// Every frame that the animator spends in the state, also while fading into or out of it.
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    Asset<AnimationClip> clip;   ///< none for a state that only waits
    float speed = 1;             ///< a factor on time
    std::string speedParameter;  ///< a float parameter that multiplies `speed`, if named
    std::vector<Polymorphic<StateBehaviour>> behaviours;
    std::vector<StateTransition> transitions;
    int speedIndex = -1;
};

/// The states of an animator and the ways between them. A data asset:
///
///     parameters: [{name: Open, kind: Trigger}, {name: Speed, kind: Float, value: 1}]
///     states:
///       - {name: Closed, clip: anim/GateClosed, transitions: [{to: Opening, when: [{parameter: Open}]}]}
///       - {name: Opening, clip: anim/GateOpen, transitions: [{to: Closed, exitTime: 1, fade: 0.25}]}
///     anyState: [{to: Closed, when: [{parameter: Shut}]}]
///
/// The animator starts in `start`, or else in the first state.
struct AnimatorController {
    static void Describe(Type<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> anyState;
    std::string start;
    int startIndex = 0;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    void Check();
    void CheckTransition(StateTransition& transition);
};

}  // namespace kerbside
