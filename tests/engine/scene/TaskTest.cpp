/*
 * Runs coroutine tasks and delayed calls on a Recorder component and checks when they resume and
 * what ends them. The coroutines write to the shared journal through Note, and the tests step the
 * engine frame by frame and compare the whole order of entries. The journal and the flag outlive a
 * single test, so the fixture resets both. The expected frames fit a step of about a thirtieth of
 * a second: 0.1 seconds ends in frame 3 and 0.2 in frame 6.
 */
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool flag = false;

/// Notes when the coroutine frame that holds it is freed.
struct Guard {
    ~Guard() { Note("Guard.Freed"); }
};

Task NoteAt(Wait wait) {
    Note("before");
    co_await wait;
    Note(fmt::format("resumed in frame {}", Time::Frame()));
}

Task NoteWhenFlagged() {
    // The lambda reads the namespace-level flag and captures nothing, so no reference can dangle
    // while the task is suspended.
    co_await Until([] { return flag; });
    Note(fmt::format("resumed in frame {}", Time::Frame()));
}

Task NoteAfterInner() {
    co_await NoteAt(Seconds(0.1f));
    Note(fmt::format("outer resumed in frame {}", Time::Frame()));
}

Task GuardedWait() {
    // The guard lives in the coroutine frame. If the task is ended mid-wait, the journal gets
    // "Guard.Freed" without "after the wait".
    const Guard guard;
    co_await Seconds(0.1f);
    Note("after the wait");
}

Task DestroyOwnObjectThenWait(Component& owner) {
    // Lets Start return first, so that the object is destroyed from inside a resumed task and not
    // during the start.
    co_await NextFrame();
    owner.Owner().Destroy();
    co_await NextFrame();
    Note("after the wait");
}

Task StopItselfThenWait(TaskHandle* self) {
    // This wait is needed: the caller assigns the handle behind self when Start returns, and Start
    // runs the task up to its first wait. Without it Stop would act on a handle not yet assigned.
    co_await NextFrame();
    self->Stop();
    Note("runs on to its next wait");
    co_await NextFrame();
    Note("after the wait");
}

Task AwaitHandle(TaskHandle other) {
    co_await other;
    Note(fmt::format("other ended by frame {}", Time::Frame()));
}

class TaskTest : public SceneTest {
protected:
    TaskTest() {
        journal.clear();
        flag = false;
        Types().Add<Recorder>();
        Build("- {name: Owner, Recorder: {label: owner}}");
        // Drops what building the scene has noted, so each test sees just its own entries.
        journal.clear();
    }

    Recorder& Owner() { return The<Recorder>("Owner"); }
};

TEST_F(TaskTest, EachWaitResumesInItsFrame) {
    struct Case {
        const char* name;
        // A function and not a finished Task, because the task has to be made after Restart() has
        // set up the engine for its case.
        Task (*make)();
        int frame;
    };
    const Case cases[] = {
        {"next frame", [] { return NoteAt(NextFrame()); }, 1},
        {"end of frame", [] { return NoteAt(EndOfFrame()); }, 1},
        {"physics step", [] { return NoteAt(NextPhysicsStep()); }, 1},
        {"scaled seconds", [] { return NoteAt(Seconds(0.1f)); }, 3},
        {"real seconds", [] { return NoteAt(RealSeconds(0.2f)); }, 6},
        {"zero seconds", [] { return NoteAt(Seconds(0)); }, 1},
        {"another task", NoteAfterInner, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Types().Add<Recorder>();
        Build("- {name: Owner, Recorder: {}}");
        journal.clear();
        Owner().Start(c.make());
        EXPECT_THAT(journal, ElementsAre("before")) << "a task runs at once up to its first wait";
        Step(8);
        // Entry 0 is "before", so entry 1 is the resumption. Eight steps leave room for the
        // slowest case, frame 6.
        EXPECT_EQ(journal.at(1), fmt::format("resumed in frame {}", c.frame));
    }
}

TEST_F(TaskTest, ATaskCanWaitForACondition) {
    Owner().Start(NoteWhenFlagged());
    Step(2);
    EXPECT_THAT(journal, IsEmpty());
    flag = true;
    Step(2);
    // Frames 1 and 2 pass with the flag unset; it is set between frames, so frame 3 is the first
    // to see it.
    EXPECT_THAT(journal, ElementsAre("resumed in frame 3"));

    journal.clear();
    Owner().Start(NoteWhenFlagged());
    EXPECT_THAT(journal, ElementsAre("resumed in frame 4")) << "a condition that holds does not wait";
}

TEST_F(TaskTest, ATaskCanWaitForAnotherToEnd) {
    const TaskHandle waited = Owner().Start(NoteAt(Seconds(0.1f)));
    Owner().Start(AwaitHandle(waited));
    Step(5);
    EXPECT_THAT(journal, ElementsAre("before", "resumed in frame 3", "other ended by frame 3"));
    EXPECT_FALSE(waited.IsRunning());
}

TEST_F(TaskTest, DestroyingTheOwnerMidWaitEndsTheTaskAndFreesIt) {
    Owner().Start(GuardedWait());
    Named("Owner").Destroy();
    Step(10);
    // The coroutine frame is freed between the two callbacks, after Disable but before Destroy.
    EXPECT_THAT(journal, ElementsAre("owner.Disable", "Guard.Freed", "owner.Destroy"));
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnObjectEndsAtItsNextWait) {
    Owner().Start(DestroyOwnObjectThenWait(Owner()));
    Step(3);
    EXPECT_THAT(journal, ElementsAre("owner.Disable", "owner.Destroy"));
}

TEST_F(TaskTest, DeactivatingEndsTasksButNotDelayedCalls) {
    Owner().Start(GuardedWait());
    Owner().Delay("Call", 0.1f, [] { Note("delayed call"); });
    Named("Owner").SetActive(false);
    EXPECT_THAT(journal, ElementsAre("owner.Disable", "Guard.Freed"));
    Step(5);
    Named("Owner").SetActive(true);
    Step(5);
    // The delayed call comes before "owner.Enable", so it ran while the object was inactive.
    EXPECT_THAT(journal, ElementsAre("owner.Disable", "Guard.Freed", "delayed call", "owner.Enable"));

    journal.clear();
    Owner().SetEnabled(false);
    EXPECT_THAT(Owner().Start(NoteAt(NextFrame())).IsRunning(), true) << "a disabled component on an active object";
}

TEST_F(TaskTest, TasksAndDelayedCallsCanBeCancelled) {
    const TaskHandle stopped = Owner().Start(NoteAt(Seconds(0.1f)));
    Owner().Start(NoteAt(Seconds(0.2f)));
    Owner().Delay("Kept", 0.1f, [] { Note("kept call"); });
    Owner().Delay("Dropped", 0.1f, [] { Note("dropped call"); });
    Owner().Repeat("Repeated", 0, 0.05f, [] { Note("repeated call"); });  // in frames 1 and 2
    EXPECT_TRUE(stopped.IsRunning());
    EXPECT_TRUE(Owner().IsDelayed("Dropped"));

    stopped.Stop();
    Owner().CancelDelayed("Dropped");
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_FALSE(Owner().IsDelayed("Dropped"));
    Step(2);
    Owner().CancelDelayed("Repeated");
    Step(10);
    // The 0.1 second call lands in frame 3 and the surviving 0.2 second task in frame 6, after the
    // repeat has been cancelled in frame 2.
    EXPECT_THAT(journal,
                ElementsAre("before", "before", "repeated call", "repeated call", "kept call", "resumed in frame 6"));

    journal.clear();
    Owner().Start(NoteAt(NextFrame()));
    Owner().Delay("Call", 0.1f, [] { Note("call"); });
    Owner().StopTasks();
    Owner().CancelAllDelayed();
    Step(5);
    EXPECT_THAT(journal, ElementsAre("before"));
}

TEST_F(TaskTest, ATaskThatStopsItselfRunsOnToItsNextWait) {
    TaskHandle self;
    // The same variable is passed by address and assigned, and it must stay alive through Step,
    // where the task uses it.
    self = Owner().Start(StopItselfThenWait(&self));
    Step(3);
    EXPECT_THAT(journal, ElementsAre("runs on to its next wait"));
}

TEST_F(TaskTest, AnInactiveObjectCannotStartATask) {
    Named("Owner").SetActive(false);
    journal.clear();
    EXPECT_FALSE(Owner().Start(NoteAt(NextFrame())).IsRunning());
    // The missing "before" shows that a refused task runs none of its body, not even the part
    // ahead of its first wait.
    EXPECT_THAT(journal, IsEmpty());
}

Task ThrowAfterAWait() {
    co_await NextFrame();
    throw std::runtime_error("the inner task failed");
}

Task AwaitAFailingTask() {
    co_await ThrowAfterAWait();
    Note("not reached");
}

TEST_F(TaskTest, AFailureInAnAwaitedTaskEndsTheOuterOneAndIsLoggedOnce) {
    Owner().Start(AwaitAFailingTask());
    Step(3);
    EXPECT_THAT(journal, IsEmpty());
    const std::vector<std::string> faults = TakeFaults();
    // Must be an ASSERT, since the next line reads faults[0].
    ASSERT_THAT(faults, testing::SizeIs(1));
    EXPECT_THAT(faults[0], testing::HasSubstr("Recorder on Owner, in a task: the inner task failed"));
}

TEST_F(TaskTest, ARepeatRunsOnceAFrameAtMostAndIsNeverLeftOwing) {
    Owner().Repeat("Often", 0, 0.001f, [] { Note("call"); });
    Step(3);
    // Three frames span about a hundred intervals of 0.001 seconds, yet give three calls: missed
    // intervals are not made up later.
    EXPECT_THAT(journal, testing::SizeIs(3));
}

}  // namespace
}  // namespace kerbside
