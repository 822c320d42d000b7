/*
 * Pins down the order of work within a frame, the fixed physics rate, the effect of time scale on
 * waits, and the timings kept for each phase. The tests build a small scene, run frames through
 * Step or RunFrame, and compare what recorders, tasks and delays wrote to the shared journal. A
 * plain Step advances 1/30 second, so 30 of them make one second.
 */
#include <chrono>
#include <thread>

#include "engine/core/Random.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Task FrameAndEndOfFrame() {
    for (;;) {
        co_await NextFrame();
        Note("Task.Frame");
        co_await EndOfFrame();
        Note("Task.EndOfFrame");
    }
}

// The parameters are taken by value because the body resumes frames later; a reference to the
// caller's temporary string would dangle by then.
Task NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
}

class FrameTest : public SceneTest {
protected:
    FrameTest() {
        journal.clear();
        Types().Add<Recorder>();
        engine->Add<DeviceRecorder>();
    }
};

TEST_F(FrameTest, AFrameRunsItsStepsInTheOrderPromised) {
    Build("- {name: A, Recorder: {frames: true, steps: true}}\n- {name: Doomed, Recorder: {}}");
    Provide("scenes/Next", "- {name: Next, Recorder: {}}");
    Recorder& a = The<Recorder>("A");
    a.Start(FrameAndEndOfFrame());
    // Three intervals of 0.01 fit into a frame of 1/30, yet the expected list holds one
    // Delay.Tick: the repeat does not catch up within a frame.
    a.Repeat("Tick", 0, 0.01f, [] { Note("Delay.Tick"); });
    // At 1/50 second a step, the first three frames hold 1, 2 and 2 steps. The recorded frame is
    // the third, hence its two PhysicsStep and Solve pairs.
    Step(2);
    journal.clear();

    Named("Doomed").Destroy();
    Scenes::Load("Next", LoadMode::Additive);
    Step(1, Drawing::Draw);
    EXPECT_THAT(journal, ElementsAre("Device.Input", "A.PhysicsStep", "Device.Solve", "A.PhysicsStep", "Device.Solve",
                                     "A.Frame", "Task.Frame", "Delay.Tick", "Device.Animate", "A.LateFrame",
                                     "Device.AfterLate", "Device.Draw", "Task.EndOfFrame", "Doomed.Disable",
                                     "Doomed.Destroy", "Next.Create", "Next.Enable", "Next.Start"));
}

TEST_F(FrameTest, PhysicsStepsAreFiftyASecondWhateverTheFrameRate) {
    Build("- {name: A, Recorder: {steps: true}}");
    for (const float frameSeconds : {1.f / 30, 1.f / 60, 1.f / 45, 0.1f}) {
        journal.clear();
        const int frames = RoundToInt(1 / frameSeconds);
        for (int i = 0; i < frames; ++i) engine->RunFrame(frameSeconds);
        EXPECT_THAT(JournalOf({"A.PhysicsStep"}), SizeIs(50)) << frameSeconds;
    }
}

TEST_F(FrameTest, TimeScaleZeroStopsPhysicsScaledWaitsAndDelaysButNotFramesOrRealWaits) {
    Build("- {name: A, Recorder: {frames: true, steps: true}}");
    Recorder& a = The<Recorder>("A");
    Time::SetScale(0);
    a.Start(NoteAfter(Seconds(0.1f), "Task.Scaled"));
    a.Start(NoteAfter(RealSeconds(0.1f), "Task.Real"));
    a.Delay("Later", 0.1f, [] { Note("Delay.Later"); });
    const float before = Time::Now();
    Step(30);

    EXPECT_THAT(JournalOf({"A.PhysicsStep", "Task.", "Delay."}), ElementsAre("Task.Real"));
    EXPECT_THAT(JournalOf({"A.Frame"}), SizeIs(30));
    EXPECT_EQ(Time::Now(), before);
    EXPECT_NEAR(Time::RealNow(), 1, 1e-4);

    journal.clear();
    Time::SetScale(1);
    // Four frames are 0.133 seconds: past the 0.1 second waits, which had not moved while the
    // scale was 0, and room for six steps of 0.02.
    Step(4);
    EXPECT_THAT(JournalOf({"Task.", "Delay."}), ElementsAre("Task.Scaled", "Delay.Later"));
    EXPECT_THAT(JournalOf({"A.PhysicsStep"}), SizeIs(6)) << "no steps are owed for the stopped time";
}

TEST_F(FrameTest, HalfTimeHalvesStepsAndStretchesScaledWaits) {
    Build("- {name: A, Recorder: {steps: true}}");
    Time::SetScale(0.5f);
    The<Recorder>("A").Start(NoteAfter(Seconds(0.5f), "Task.Scaled"));
    // 29 frames at half speed are 0.483 scaled seconds, just short of the wait; the thirtieth
    // reaches 0.5, which is also 25 steps.
    Step(29);
    EXPECT_THAT(JournalOf({"Task."}), IsEmpty());
    Step(1);
    EXPECT_THAT(JournalOf({"Task."}), ElementsAre("Task.Scaled"));
    EXPECT_THAT(JournalOf({"A.PhysicsStep"}), SizeIs(25));
}

/// Stalls in a step, as a slow device would.
class Stall : public System {
public:
    void StepPhysics(float) override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
    void Draw() override { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
};

TEST_F(FrameTest, EachFrameCountsItsStepsAndChargesItsTimeToThePhaseThatSpentIt) {
    engine->Add<Stall>();
    std::vector<int> steps;
    for (int i = 0; i < 6; ++i) {
        engine->RunFrame(1.f / 30, i == 4 ? Drawing::Draw : Drawing::Skip);
        const FrameTimes& times = engine->LastFrameTimes();
        steps.push_back(times.physicsSteps);
        // Times are in milliseconds. sleep_for lasts at least as long as asked, so a lower bound
        // holds on a busy machine where an exact value would not.
        EXPECT_GE(times.Of(FramePhase::Physics), 3 * times.physicsSteps) << i;
        if (i == 4) {
            EXPECT_GE(times.Of(FramePhase::Draw), 10);
        } else {
            EXPECT_EQ(times.Of(FramePhase::Draw), 0) << "nothing drawn in frame " << i;
        }
        EXPECT_GE(times.Total(), times.Of(FramePhase::Physics) + times.Of(FramePhase::Draw));
    }
    EXPECT_THAT(steps, ElementsAre(1, 2, 2, 1, 2, 2)) << "30 frames a second against 50 steps";
}

TEST_F(FrameTest, TheSameSeedGivesTheSameRun) {
    const auto run = [&](uint64_t seed) {
        // Replacing the global source restarts the sequence, so each call depends on its seed
        // alone.
        Random::source = RandomSource(seed);
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) drawn.push_back(Random::Range(0, 1000));
        return drawn;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace kerbside
