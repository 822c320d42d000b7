#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animations.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorIk.h"
#include "engine/animation/ClipPlayer.h"

namespace kerbside {

/// Which clock an animator runs on. Menus that animate while the game is paused use real time.
enum class AnimatorUpdate { Normal, UnscaledTime };

/// Where an animator stands in one state.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  ///< 1.5 is halfway through the second pass
    float length = 0;          ///< seconds of one pass at speed 1
    float speed = 1;           ///< the state's own, times its speed parameter
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Runs a state machine of clips on its object, steered by named parameters:
///
///     - name: Barrier
///       Animator: {controller: anim/TollBarrier}
///
/// and elsewhere a scene event may wire `{target: /Barrier, call: Animator.SetTrigger, with: OpenGate}`.
///
/// Each frame it moves time on, finishes a fade that has run its course, takes at most one transition (those from any
/// state first), writes the pose and runs the state behaviours. A state that is entered runs its enter hooks before
/// the state it replaces runs its exit hooks, which come at the end of the fade. A trigger stays set until a
/// transition that tests it is taken. Enabling the animator again starts it over from its first state; the
/// parameters keep their values.
class Animator : public Animated {
public:
    static void Describe(Type<Animator>& type);

    const Asset<AnimatorController>& Controller() const { return controller; }
    void SetController(Asset<AnimatorController> value);

    // An unknown parameter, or one of another kind, is reported and changes nothing.
    void SetBool(std::string_view name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Cuts to the state at the start of the next animation step.
    void Play(const std::string& state);
    /// Back to the first state, with every parameter at its starting value. State behaviours keep theirs.
    void Rebind();

    /// Before the first step, the first state at time 0.
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return next != nullptr; }
    /// The state that a fade leads into.
    std::optional<AnimatorStateInfo> NextState() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Whether the keys of the object's own position and rotation move it along its own axes instead of setting its
    /// pose. A change takes effect from the next state entered.
    bool ApplyRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool apply) { applyRootMotion = apply; }
    AnimatorUpdate UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdate mode) { updateMode = mode; }

    /// Kept for the components that set and read them; see AnimatorIk.h.
    IkTargets& Ik() { return ik; }

    void Advance(float scaledSeconds, float realSeconds) override;

private:
    struct Running {
        int state = -1;
        std::unique_ptr<ClipPlayer> player;
    };

    void OnCreate() override;
    void OnResume() override;

    void Prepare();
    void ResetValues();
    void Reset();
    void RunHooks(int state, void (StateBehaviour::*hook)(Animator&));
    int Parameter(std::string_view name, ParameterKind kind) const;
    void SetParameter(std::string_view name, ParameterKind kind, float value);
    float Value(std::string_view name, ParameterKind kind) const;
    float StateSpeed(int state) const;
    std::unique_ptr<Running> Enter(int state);
    void Exit(std::unique_ptr<Running> leaving);
    void CutTo(int state);
    void FinishFade();
    void TakeTransition(const StateTransition& transition);
    const StateTransition* ChooseTransition(float previousTime) const;
    bool Holds(const StateTransition& transition, float previousTime) const;
    float FadeWeight() const;
    void MoveRoot(RootMotion motion);
    void RunIk();
    AnimatorStateInfo InfoOf(const Running& running) const;

    Asset<AnimatorController> controller;
    bool applyRootMotion = false;
    AnimatorUpdate updateMode = AnimatorUpdate::Normal;
    float speed = 1;

    std::vector<float> values;                                         ///< by parameter
    std::vector<std::vector<Polymorphic<StateBehaviour>>> behaviours;  ///< by state; copies of the controller's
    std::unique_ptr<Running> current;
    std::unique_ptr<Running> next;
    float fadeSeconds = 0;
    float faded = 0;  ///< seconds into the fade
    std::optional<int> requested;
    bool prepared = false;
    /// Rises whenever the states are thrown away, so that a step that ran a hook knows to stop.
    uint32_t generation = 0;
    IkTargets ik;
};

}  // namespace kerbside
