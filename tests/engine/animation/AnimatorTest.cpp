/*
 * Drives a small state machine through tiny scenes and checks which state plays and what it writes
 * to the object. BuildCar loads the shared controller text and steps one frame; a test then sets
 * parameters or calls Play, steps again, and reads State and Reading. A change of state shows only
 * after a step, so that order matters. A frame lasts 1/30 s, which turns frame counts into times.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class Gauge : public Component {
public:
    static void Describe(Type<Gauge>& type) { type.Field("reading", &Gauge::reading); }
    float reading = 0;
};

/// Writes down each hook that it runs, with the state's name and which copy ran it.
class Journal : public StateBehaviour {
public:
    static void Describe(Type<Journal>& type) { type.Field("state", &Journal::state); }
    // Static, so the copies in different animators write to one list in the order their hooks run;
    // it also outlives each test.
    static inline std::vector<std::string> entries;
    static inline std::set<const Journal*> copies;

    void OnStateEnter(Animator&) override { Note("enter"); }
    void OnStateUpdate(Animator&) override { copies.insert(this); }
    void OnStateExit(Animator&) override { Note("exit"); }
    void Note(const std::string& hook) { entries.push_back(hook + " " + state); }

    std::string state;
};

/// Reaches for a point with the left hand while `reaching`, and otherwise reads where the pose holds it.
class Reach : public Component, public AnimatorIkHandler {
public:
    static void Describe(Type<Reach>& type) { type.Field("reaching", &Reach::reaching); }
    void OnAnimatorIk(int layer) override {
        Animator& animator = *Get<Animator>();
        IkTargets::Goal& hand = animator.Ik()[IkGoal::LeftHand];
        // Read before the write below, so it shows what the animator put there and not this pass's
        // own point.
        seen = hand.position;
        ++passes;
        if (reaching) hand = {.position = {1, 2, 3}, .positionWeight = 1};
        EXPECT_EQ(layer, 0);
    }

    bool reaching = false;
    Vec3 seen{0};
    int passes = 0;
};

/// Each state holds the gauge at its own reading, so the reading shows which state plays and how a fade blends.
constexpr std::string_view Controller = R"(
parameters:
  - {name: Go, kind: Bool}
  - {name: Fire, kind: Trigger}
  - {name: Gear, kind: Int}
  - {name: Throttle, kind: Float}
states:
  - name: Idle
    clip: {tracks: [{field: Gauge.reading, keys: [[0, 0]]}]}
    behaviours: [{type: Journal, state: Idle}]
    transitions:
      - {to: Driving, when: [{parameter: Go}]}
      - {to: Fired, when: [{parameter: Fire}]}
      - {to: Geared, when: [{parameter: Gear, test: Equals, threshold: 2}]}
      - {to: Racing, when: [{parameter: Throttle, test: Greater, threshold: 0.5}], fade: 0.4}
  - name: Driving
    clip: {tracks: [{field: Gauge.reading, keys: [[0, 1]]}]}
  - name: Fired
    clip: {length: 0.2, tracks: [{field: Gauge.reading, keys: [[0, 2]]}]}
    transitions: [{to: Idle, exitTime: 1}]
  - name: Geared
    clip: {tracks: [{field: Gauge.reading, keys: [[0, 3]]}]}
  - name: Racing
    clip: {tracks: [{field: Gauge.reading, keys: [[0, 10]]}]}
    behaviours: [{type: Journal, state: Racing}]
  - name: Waiting
    clip: {length: 1, wrap: Loop}
    transitions: [{to: Driving, exitTime: 0.5, when: [{parameter: Go}]}]
anyState: [{to: Idle, when: [{parameter: Gear, test: Less, threshold: 0}]}]
)";

class AnimatorTest : public SceneTest {
protected:
    // Clears the static logs as well, since each test gets a new fixture but the entries of the
    // test before would still be there.
    AnimatorTest() {
        Types().Add<Gauge, Journal>();
        Journal::entries.clear();
        Journal::copies.clear();
        Provide("anim/Car", Controller);
    }

    // Doubled braces are fmt's escape for one brace; the single pair takes the animator's text.
    // The closing step lets the animator enter Idle, its first state, before a test sets anything.
    void BuildCar(std::string_view animator = "{controller: anim/Car}") {
        Build(fmt::format("- {{name: Car, Gauge: {{}}, Animator: {}}}", animator));
        Step();
    }
    Animator& TheAnimator() { return The<Animator>(); }
    std::string_view State() { return TheAnimator().CurrentState().name; }
    float Reading() { return The<Gauge>().reading; }
};

// Each case builds its own car, so a parameter set by one cannot lead the next. Gear at 1 fails
// the Equals test against 2, and Throttle at 0.4 is not above 0.5, so both stay in Idle.
TEST_F(AnimatorTest, EachKindOfParameterLeadsOnlyWhenItsConditionHolds) {
    struct Case {
        std::function<void(Animator&)> set;
        std::string_view state;
        float reading;
    };
    const std::vector<Case> cases{
        {[](Animator& animator) { animator.SetBool("Go", true); }, "Driving", 1},
        {[](Animator& animator) { animator.SetTrigger("Fire"); }, "Fired", 2},
        {[](Animator& animator) { animator.SetInteger("Gear", 2); }, "Geared", 3},
        {[](Animator& animator) { animator.SetInteger("Gear", 1); }, "Idle", 0},
        {[](Animator& animator) { animator.SetFloat("Throttle", 0.4f); }, "Idle", 0},
        {[](Animator&) {}, "Idle", 0},
    };
    for (const Case& test : cases) {
        BuildCar();
        test.set(TheAnimator());
        Step();
        EXPECT_EQ(State(), test.state);
        EXPECT_EQ(Reading(), test.reading) << test.state;
    }
}

// Fired lasts 0.2 s and leaves at its full length, so 0.25 s brings Idle back. Idle then tests
// Fire on each frame, and a trigger still set would send it round again.
TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatTestsIt) {
    BuildCar();
    TheAnimator().SetTrigger("Fire");
    Step();
    EXPECT_EQ(State(), "Fired");
    StepSeconds(0.25f);  // past the exit time
    EXPECT_EQ(State(), "Idle");
    StepSeconds(1);
    EXPECT_EQ(State(), "Idle") << "the trigger was used up";
}

// Waiting loops every second with an exit time of 0.5, so it can leave at 0.5 s, 1.5 s and so on,
// if Go holds then. Go is set after the first chance has gone by; at 1.33 s the state still plays,
// and at about 1.53 s it has passed the second chance and left.
TEST_F(AnimatorTest, AnExitTimeBelowOneComesRoundOnEveryPass) {
    BuildCar();
    TheAnimator().Play("Waiting");
    Step();
    StepSeconds(0.7f);
    TheAnimator().SetBool("Go", true);
    Step();
    EXPECT_EQ(State(), "Waiting") << "the condition came after this pass's exit time";
    StepSeconds(0.6f);  // 1.33 s into the state
    EXPECT_EQ(State(), "Waiting");
    StepSeconds(0.2f);
    EXPECT_EQ(State(), "Driving");
}

// The first of the seven frames takes the transition and the other six run half the fade, so the
// reading is halfway from Idle's 0 to Racing's 10. Six more frames complete the 0.4 s.
TEST_F(AnimatorTest, ACrossFadeBlendsThePosesAndThenEndsInTheNextState) {
    BuildCar();
    TheAnimator().SetFloat("Throttle", 1);
    Step(7);  // the transition, then 0.2 s of its 0.4 s fade
    EXPECT_TRUE(TheAnimator().IsInTransition());
    EXPECT_EQ(TheAnimator().NextState()->name, "Racing");
    EXPECT_NEAR(Reading(), 5, 0.05f);
    Step(6);
    EXPECT_FALSE(TheAnimator().IsInTransition());
    EXPECT_EQ(State(), "Racing");
    EXPECT_EQ(Reading(), 10);
}

TEST_F(AnimatorTest, StateBehavioursEnterTheNextStateBeforeLeavingTheLast) {
    Build(
        "[{name: One, Gauge: {}, Animator: {controller: anim/Car}}, {name: Two, Gauge: {}, Animator: {controller: "
        "anim/Car}}]");
    Step();
    EXPECT_EQ(Journal::entries, (std::vector<std::string>{"enter Idle", "enter Idle"}));
    Journal::entries.clear();
    The<Animator>("One").SetFloat("Throttle", 1);
    Step();
    EXPECT_EQ(Journal::entries, std::vector<std::string>{"enter Racing"});
    StepSeconds(0.5f);
    EXPECT_EQ(Journal::entries, (std::vector<std::string>{"enter Racing", "exit Idle"}));
    EXPECT_EQ(Journal::copies.size(), 3u) << "each animator runs its own copies";
}

TEST_F(AnimatorTest, PlayCutsToAStateAndRebindAndAnyStateTransitionsLeadBack) {
    BuildCar();
    TheAnimator().Play("Racing");
    Step();
    EXPECT_EQ(State(), "Racing");
    EXPECT_EQ(Reading(), 10);
    TheAnimator().SetInteger("Gear", -1);
    Step();
    EXPECT_EQ(State(), "Idle");

    // Gear goes back to 0 first, because a negative one keeps the any-state transition to Idle
    // open.
    TheAnimator().SetInteger("Gear", 0);
    TheAnimator().SetBool("Go", true);
    Step();
    EXPECT_EQ(State(), "Driving");
    // Rebind resets the parameters along with the state; with Go still true, the next step would
    // lead to Driving again.
    TheAnimator().Rebind();
    Step();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(TheAnimator().GetBool("Go"));

    // The controller has neither name. Each call records a fault that names the culprit instead of
    // throwing, and the faults keep the order of the calls.
    TheAnimator().Play("Reverse");
    TheAnimator().SetBool("Horn", true);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Reverse"), testing::HasSubstr("Horn")));
}

// The clip moves 2 units along Z a second. With root motion, 1.5 s adds up across the loop's seam
// to 3 units, and the quarter turn about Y points them along the world's X. Without it the track
// sets the position outright: 0.5 s into the second pass that is Z = 1, whatever the rotation.
TEST_F(AnimatorTest, RootMotionMovesTheObjectAlongItsOwnAxes) {
    Provide("anim/Walker", R"(
states:
  - name: Walk
    clip: {length: 1, wrap: Loop, tracks: [{field: position, keys: [[0, [0, 0, 0]], [1, [0, 0, 2]]]}]}
)");
    struct Case {
        bool rootMotion;
        Vec3 position;
    };
    for (const Case& test : {Case{true, {3, 0, 0}}, Case{false, {0, 0, 1}}}) {
        Build(fmt::format(
            "- {{name: Walker, rotation: [0, 90, 0], Animator: {{controller: anim/Walker, applyRootMotion: {}}}}}",
            test.rootMotion));
        Step(45);  // 1.5 s
        const Vec3 position = Named("Walker").Position();
        EXPECT_NEAR(Distance(position, test.position), 0, 1e-3f) << test.rootMotion;
    }
}

// The clip rises from 0 to 1 in a second, so 15 unscaled frames read 0.5, while the normal
// animator gets no time at scale 0.
TEST_F(AnimatorTest, AnUnscaledAnimatorRunsWhileTheGameIsFrozen) {
    Provide("anim/Dial", "states: [{name: Turn, clip: {tracks: [{field: Gauge.reading, keys: [[0, 0], [1, 1]]}]}}]");
    for (const auto& [mode, reading] : {std::pair{"UnscaledTime", 0.5f}, std::pair{"Normal", 0.f}}) {
        Build(fmt::format("- {{name: Dial, Gauge: {{}}, Animator: {{controller: anim/Dial, updateMode: {}}}}}", mode));
        Time::SetScale(0);
        Step(15);
        EXPECT_NEAR(Reading(), reading, 1e-3f) << mode;
        Time::SetScale(1);
    }
}

// Takes two frames: the first pass sets the goal to (1, 2, 3), and the second must find it at the
// car's own position again.
TEST_F(AnimatorTest, IkHandlersRunEachFrameAndFindTheGoalsBackAtThePose) {
    Types().Add<Reach>();
    Build("- {name: Car, position: [4, 0, 0], Gauge: {}, Animator: {controller: anim/Car}, Reach: {reaching: true}}");
    Step(2);
    Reach& reach = The<Reach>();
    EXPECT_EQ(reach.passes, 2);
    EXPECT_EQ(reach.seen, Vec3(4, 0, 0)) << "a goal set last frame does not carry over";
    reach.SetEnabled(false);
    Step();
    EXPECT_EQ(reach.passes, 2);
}

TEST_F(AnimatorTest, BrokenControllersAreContentErrors) {
    // Each breaks one rule, in order: no states, a repeated name, an unknown target, an unknown
    // parameter, a Float without a test, a Float tested with Equals, a Bool as speed, a negative
    // fade, and an unknown start state.
    const std::vector<std::string> broken{
        "states: []",
        "states: [{name: A}, {name: A}]",
        "states: [{name: A, transitions: [{to: B}]}]",
        "states: [{name: A, transitions: [{to: A, when: [{parameter: Missing}]}]}]",
        "{parameters: [{name: N, kind: Float}], states: [{name: A, transitions: [{to: A, when: [{parameter: N}]}]}]}",
        "{parameters: [{name: N, kind: Float}], states: [{name: A, transitions: [{to: A, when: [{parameter: N, test: "
        "Equals}]}]}]}",
        "{parameters: [{name: B, kind: Bool}], states: [{name: A, speedParameter: B}]}",
        "states: [{name: A, transitions: [{to: A, fade: -1}]}]",
        "{start: Z, states: [{name: A}]}",
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        const std::string path = "anim/Broken" + std::to_string(i);
        Provide(path, broken[i]);
        EXPECT_THROW(Resources::Load<AnimatorController>(path), ContentError) << broken[i];
    }
}

}  // namespace
}  // namespace kerbside
