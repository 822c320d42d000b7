/*
 * Runs a controller's state machine: time moves the current clip and, during a fade, the next one,
 * then transitions are decided, the pose is written, and hooks and clip events are called. Prepare
 * builds the parameter values and behaviour copies, and must run before either is used. Hooks may
 * rebind the animator or swap its controller in the middle of a step. Reset therefore raises
 * generation, and code that has entered a state compares it with the earlier number before it goes
 * on with the states.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// Before its first step a state stands just short of 0, so that an exit time of 0 is reached.
constexpr float BeforeStart = -1e-6f;

/// Whether normalised time reached `exit`, or for an exit below 1 any later pass's `exit`, between the two times.
bool Reached(float previous, float now, float exit) {
    // An exit of 1 or more stays reached once the time has passed it.
    if (exit >= 1) return now >= exit;
    // The floor changes when the time crosses the exit within a pass. For exit 0.75, going from
    // 1.7 to 1.8 gives floor(0.95) = 0 and floor(1.05) = 1, so it is reached; going from 1.8 to
    // 1.9 gives 1 both times, so it is not.
    return now >= exit && std::floor(now - exit) != std::floor(previous - exit);
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Property("controller", &Animator::Controller, &Animator::SetController)
        .Property("applyRootMotion", &Animator::ApplyRootMotion, &Animator::SetApplyRootMotion)
        .Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode)
        .Property("speed", &Animator::Speed, &Animator::SetSpeed)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play)
        .Method("Rebind", &Animator::Rebind);
}

void Animator::SetController(Asset<AnimatorController> value) {
    controller = std::move(value);
    // Makes the next Prepare rebuild values and behaviours, whose indices belong to the old
    // controller.
    prepared = false;
    Reset();
}

void Animator::OnCreate() { Prepare(); }

void Animator::OnResume() { Reset(); }

void Animator::Prepare() {
    // The flag is set even without a controller; SetController clears it again, so a controller
    // given later is still prepared.
    if (std::exchange(prepared, true) || !controller) return;
    ResetValues();
    behaviours.clear();
    for (const AnimatorState& state : controller->states) {
        std::vector<Polymorphic<StateBehaviour>>& copies = behaviours.emplace_back();
        CopyValue(copies, state.behaviours, {});
    }
}

void Animator::Reset() {
    // The states are dropped without running their exit hooks, and parameter values stay as they
    // are.
    ++generation;
    current.reset();
    next.reset();
}

void Animator::ResetValues() {
    values.clear();
    for (const AnimatorParameter& parameter : controller->parameters) values.push_back(parameter.value);
}

void Animator::Rebind() {
    Prepare();
    if (controller) ResetValues();
    Reset();
}

// Parameters

int Animator::Parameter(std::string_view name, ParameterKind kind) const {
    if (!controller) return -1;
    const int index = controller->FindParameter(name);
    const auto reason = index < 0                                    ? "has no parameter"
                        : controller->parameters[index].kind != kind ? "has another kind of"
                                                                     : nullptr;
    if (!reason) return index;
    ReportFault(this, "a parameter",
                ContentError(fmt::format("the animator {} {} {} {}", Owner().Path(), reason, EnumName(kind), name)));
    return -1;
}

void Animator::SetParameter(std::string_view name, ParameterKind kind, float value) {
    // The list of values is empty until Prepare has run, so a parameter set before OnCreate would
    // have no place in it.
    Prepare();
    if (const int index = Parameter(name, kind); index >= 0) values[index] = value;
}

void Animator::SetBool(std::string_view name, bool value) { SetParameter(name, ParameterKind::Bool, value); }
void Animator::SetTrigger(const std::string& name) { SetParameter(name, ParameterKind::Trigger, 1); }
void Animator::ResetTrigger(const std::string& name) { SetParameter(name, ParameterKind::Trigger, 0); }
void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(name, ParameterKind::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) { SetParameter(name, ParameterKind::Float, value); }

float Animator::Value(std::string_view name, ParameterKind kind) const {
    const int index = Parameter(name, kind);
    if (index < 0) return 0;
    // This method is const and cannot prepare, so until that has happened it answers with the
    // controller's starting value.
    return prepared ? values[index] : controller->parameters[index].value;
}

bool Animator::GetBool(std::string_view name) const { return Value(name, ParameterKind::Bool) != 0; }
int Animator::GetInteger(std::string_view name) const { return RoundToInt(Value(name, ParameterKind::Int)); }
float Animator::GetFloat(std::string_view name) const { return Value(name, ParameterKind::Float); }
bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }

// States

void Animator::Play(const std::string& state) {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        ReportFault(this, "Play", ContentError("the animator " + Owner().Path() + " has no state " + state));
        return;
    }
    // Only noted here; a second call before the next step replaces the first.
    requested = index;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (current) return InfoOf(*current);
    if (!controller) return {};
    const int start = requested.value_or(controller->startIndex);
    return {.name = controller->states[start].name, .speed = StateSpeed(start)};
}

std::optional<AnimatorStateInfo> Animator::NextState() const {
    if (!next) return std::nullopt;
    return InfoOf(*next);
}

AnimatorStateInfo Animator::InfoOf(const Running& running) const {
    return {.name = controller->states[running.state].name,
            .normalizedTime = running.player->NormalizedTime(),
            .length = running.player->Length(),
            .speed = StateSpeed(running.state),
            .loop = running.player->Loops()};
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& described = controller->states[state];
    // A state speed of 2 with a speed parameter at 0.5 gives 1. Without a parameter, or before the
    // values are prepared, the factor is 1.
    return described.speed * (described.speedIndex >= 0 && prepared ? values[described.speedIndex] : 1);
}

void Animator::RunHooks(int state, void (StateBehaviour::*hook)(Animator&)) {
    // A copy, for a hook that rebinds the animator or gives it another controller.
    const std::vector<Polymorphic<StateBehaviour>> hooked = behaviours.at(state);
    for (const Polymorphic<StateBehaviour>& behaviour : hooked) {
        RunGuarded(behaviour.Shared().get(), "a state behaviour", [&] { (behaviour.Get()->*hook)(*this); });
    }
}

// Builds the player and runs the enter hooks without touching current or next, so during those
// hooks CurrentState still tells of the old state, if there was one. A hook may reset the
// animator, so callers compare generation before they store the result.
std::unique_ptr<Animator::Running> Animator::Enter(int state) {
    auto entered = std::make_unique<Running>(
        Running{state, std::make_unique<ClipPlayer>(controller->states[state].clip, Owner(), applyRootMotion)});
    RunHooks(state, &StateBehaviour::OnStateEnter);
    return entered;
}

void Animator::Exit(std::unique_ptr<Running> leaving) {
    if (leaving) RunHooks(leaving->state, &StateBehaviour::OnStateExit);
}

void Animator::CutTo(int state) {
    const uint32_t before = generation;
    std::unique_ptr<Running> entered = Enter(state);
    if (generation != before) return;
    // Both members are changed before the exit hooks run, so those hooks see the new state as
    // current and no fade. If a fade was cut short, its incoming state exits first, then the
    // outgoing one.
    std::unique_ptr<Running> left = std::exchange(current, std::move(entered));
    std::unique_ptr<Running> interrupted = std::move(next);
    Exit(std::move(interrupted));
    Exit(std::move(left));
}

void Animator::FinishFade() { Exit(std::exchange(current, std::move(next))); }

void Animator::TakeTransition(const StateTransition& transition) {
    for (const TransitionCondition& condition : transition.when) {
        // Triggers are used up before the enter hooks run, so one that a hook sets again stays set
        // for a later step.
        if (controller->parameters[condition.index].kind == ParameterKind::Trigger) values[condition.index] = 0;
    }
    if (transition.fade <= 0) return CutTo(transition.target);
    const uint32_t before = generation;
    std::unique_ptr<Running> entered = Enter(transition.target);
    // If a hook replaced the controller, the transition may no longer exist, so it must not be
    // read past this point.
    if (generation != before) return;
    next = std::move(entered);
    fadeSeconds = transition.fade;
    faded = 0;
}

const StateTransition* Animator::ChooseTransition(float previousTime) const {
    for (const StateTransition& transition : controller->anyState) {
        // Without this, an any-state transition whose conditions stay true would enter its own
        // state again and again.
        if (transition.target == current->state && !transition.toSelf) continue;
        if (Holds(transition, previousTime)) return &transition;
    }
    for (const StateTransition& transition : controller->states[current->state].transitions) {
        if (Holds(transition, previousTime)) return &transition;
    }
    return nullptr;
}

bool Animator::Holds(const StateTransition& transition, float previousTime) const {
    // An exit time below 1 counts only in the step that crosses it. If the conditions fail in that
    // step, the transition waits for the next pass. With neither an exit time nor conditions, it
    // holds at once.
    if (transition.exitTime && !Reached(previousTime, current->player->NormalizedTime(), *transition.exitTime))
        return false;
    return std::ranges::all_of(transition.when, [&](const TransitionCondition& condition) {
        const float value = values[condition.index];
        switch (condition.test) {
            case ConditionTest::If: return value != 0;
            case ConditionTest::IfNot: return value == 0;
            case ConditionTest::Greater: return value > condition.threshold;
            case ConditionTest::Less: return value < condition.threshold;
            case ConditionTest::Equals: return value == condition.threshold;
            case ConditionTest::NotEqual: return value != condition.threshold;
        }
        return false;
    });
}

float Animator::FadeWeight() const { return fadeSeconds > 0 ? Clamp01(faded / fadeSeconds) : 1; }

// The step

void Animator::Advance(float scaledSeconds, float realSeconds) {
    Prepare();
    if (!controller) return;
    const uint32_t before = generation;
    // A negative speed is held at 0, so the animator stands still instead of running backwards.
    const float seconds =
        std::max(0.f, (updateMode == AnimatorUpdate::UnscaledTime ? realSeconds : scaledSeconds) * speed);
    // Comes before the default start, so a Play made before the first step enters that state
    // directly. The request is cleared before the cut, so a hook that calls Play asks for the next
    // step.
    if (requested) CutTo(*std::exchange(requested, std::nullopt));
    if (!current) CutTo(controller->startIndex);
    if (generation != before || !current) return;

    // The clips are held for their events, whose states may be gone by the time they are called.
    const std::vector<Asset<AnimationClip>> held{current->player->Clip(), next ? next->player->Clip() : nullptr};
    const float previousTime = current->player->Seconds() > 0 ? current->player->NormalizedTime() : BeforeStart;
    std::vector<const ClipEvent*> passed = current->player->Advance(seconds * StateSpeed(current->state));
    RootMotion motion = current->player->TakeRootMotion();
    const bool fading = next != nullptr;
    if (fading) {
        const std::vector<const ClipEvent*> passedNext = next->player->Advance(seconds * StateSpeed(next->state));
        passed.insert(passed.end(), passedNext.begin(), passedNext.end());
        faded += seconds;
        const float weight = FadeWeight();
        const RootMotion upcoming = next->player->TakeRootMotion();
        motion.position = glm::mix(motion.position, upcoming.position, weight);
        motion.euler = glm::mix(motion.euler, upcoming.euler, weight);
    }

    // No transition is looked for during a fade, and the step that ends a fade takes none either.
    if (fading && faded >= fadeSeconds) {
        FinishFade();
    } else if (const StateTransition* transition = fading ? nullptr : ChooseTransition(previousTime)) {
        TakeTransition(*transition);
    }
    // A hook that reset the animator has left current null, so nothing below may run.
    if (generation != before) return;

    // The current state is applied at weight 1 before the next one at the fade weight. A fade
    // begun in this step has weight 0.
    current->player->Apply(1);
    if (next) next->player->Apply(FadeWeight());
    MoveRoot(motion);
    // Copied now, since the hooks of the current state may drop next.
    const int upcoming = next ? next->state : -1;
    RunHooks(current->state, &StateBehaviour::OnStateUpdate);
    if (upcoming >= 0 && generation == before) RunHooks(upcoming, &StateBehaviour::OnStateUpdate);
    // Called even if an update hook has just reset the animator; the clips held above keep these
    // events alive.
    CallClipEvents(Owner(), passed);
    RunIk();
}

void Animator::MoveRoot(RootMotion motion) {
    if (!applyRootMotion) return;
    Object& object = Owner();
    if (motion.position != Vec3(0)) object.SetPosition(object.Position() + object.DirectionToWorld(motion.position));
    if (motion.euler != Vec3(0)) object.SetLocalRotation(object.LocalRotation() * FromEuler(motion.euler));
}

void Animator::RunIk() {
    // With no solver, the animated pose is the object's own: every goal starts there each frame, at no weight.
    const Object& object = Owner();
    for (IkTargets::Goal& goal : ik.goals) goal = {.position = object.Position(), .rotation = object.Rotation()};
    ik.lookAt.weight = 0;
    ik.bodyPosition = object.Position();
    ik.bodyRotation = object.Rotation();
    object.ForEach<AnimatorIkHandler>([&](AnimatorIkHandler& handler) {
        // A handler must also be a Component; one that is not makes this cast throw.
        auto& component = dynamic_cast<Component&>(handler);
        if (component.IsRunning()) RunGuarded(&component, "OnAnimatorIk", [&] { handler.OnAnimatorIk(0); });
    });
}

}  // namespace kerbside
