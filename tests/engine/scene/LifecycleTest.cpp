/*
 * Checks when component hooks run as scenes load, unload and quit, and as objects are copied,
 * switched on and off, or destroyed. The tests offer scene text, ask for a change, step the engine
 * and compare the journal. Requests to load or destroy wait for the end of a frame at the
 * earliest, so a Step must lie between asking and checking. Switching something on or off, and
 * copying a template, act at once. Clearing the journal after Build keeps the set-up out of the
 * expected lists.
 */
#include "engine/scene/Stage.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public SceneTest {
protected:
    LifecycleTest() {
        journal.clear();
        Types().Add<Recorder>();
        // Writing the load event to the same journal as the hooks lets one list show that it falls
        // between Enable and Start. Build names its first scene Test1, hence Loaded.Test1 below.
        Scenes::Loaded().AddListener(nullptr, [](const std::string& name, LoadMode) { Note("Loaded." + name); });
    }

    /// Offers a scene to load later by name.
    void Offer(const std::string& name, std::string_view yaml) { Provide("scenes/" + name, yaml); }
};

TEST_F(LifecycleTest, LoadRunsCreatesAndEnablesInFileOrderThenTheEventThenStarts) {
    Offer("Town", R"(
- name: A
  Recorder: {}
  children: [{name: A1, Recorder: {}}]
- {name: B, Recorder: [{label: B1}, {label: B2}]}
)");
    Scenes::Load("Town");
    EXPECT_THAT(journal, IsEmpty()) << "a load waits for the end of the frame";
    Step();
    // Objects go depth first: A is created and enabled before its child A1 is created. Starts form
    // a second pass in the same order, after the event.
    EXPECT_THAT(journal,
                ElementsAre("A.Create", "A.Enable", "A1.Create", "A1.Enable", "B1.Create", "B1.Enable", "B2.Create",
                            "B2.Enable", "Loaded.Town", "A.Start", "A1.Start", "B1.Start", "B2.Start"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsWaitForTheirHooks) {
    Build(R"(
- {name: Hidden, active: false, Recorder: {}, children: [{name: Inner, Recorder: {}}]}
- {name: Off, Recorder: {enabled: false}}
)");
    // An inactive object gets no hook at all, nor does its child. A disabled component on an
    // active object is created but not enabled.
    EXPECT_THAT(journal, ElementsAre("Off.Create", "Loaded.Test1"));

    journal.clear();
    Named("Hidden").SetActive(true);
    Named("Off").Get<Recorder>()->SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("Hidden.Create", "Hidden.Enable", "Inner.Create", "Inner.Enable", "Off.Enable"));
    // Activation has already run Create and Enable; Start waits for a frame, so it needs this
    // step.
    Step();
    EXPECT_THAT(JournalOf({"Hidden.Start", "Inner.Start", "Off.Start"}),
                ElementsAre("Hidden.Start", "Inner.Start", "Off.Start"));

    journal.clear();
    Named("Hidden").SetActive(false);
    Named("Hidden").SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Hidden.Disable", "Inner.Disable", "Hidden.Enable", "Inner.Enable"))
        << "create and start run once only";
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    Build("- {name: A, Recorder: {frames: true}}\n- {name: B, Recorder: {frames: true}}");
    const Ref<Object> b = Named("B");
    journal.clear();

    b->Destroy();
    EXPECT_TRUE(b) << "the caller runs on";
    Step();
    // The request came before the frame, yet B still takes part in all of it; Disable and Destroy
    // follow its LateFrame.
    EXPECT_THAT(JournalOf({"B."}), ElementsAre("B.Frame", "B.LateFrame", "B.Disable", "B.Destroy"));
    EXPECT_FALSE(b);
    EXPECT_FALSE(Object::Find("B"));

    journal.clear();
    Named("A").Get<Recorder>()->Destroy();
    Step();
    EXPECT_THAT(journal, ElementsAre("A.Frame", "A.LateFrame", "A.Disable", "A.Destroy"));
    EXPECT_TRUE(Object::Find("A")) << "destroying a component leaves its object";
}

TEST_F(LifecycleTest, TimedDestructionCountsScaledSeconds) {
    Build("- {name: A, Recorder: {}}");
    Named("A").Destroy(0.5f);
    // The checks sit at 0.4 and 0.6 seconds, 0.1 either side of the deadline, so the length of a
    // single frame cannot decide the result.
    StepSeconds(0.4f);
    EXPECT_TRUE(Object::Find("A"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Object::Find("A"));
}

TEST_F(LifecycleTest, OldSceneEndsBeforeTheNewSceneBeginsAndGetsNoFurtherFrame) {
    Build("- {name: Old, Recorder: {frames: true}}");
    Offer("New", "- {name: New, Recorder: {frames: true}}");
    journal.clear();

    Scenes::Load("New");
    Step(2);
    EXPECT_THAT(journal, ElementsAre("Old.Frame", "Old.LateFrame", "Old.Disable", "Old.Destroy", "New.Create",
                                     "New.Enable", "Loaded.New", "New.Start", "New.Frame", "New.LateFrame"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("New"));
}

TEST_F(LifecycleTest, SeveralLoadsInOneFrameHappenInTheOrderAsked) {
    Offer("First", "- {name: First, Recorder: {}}");
    Offer("Second", "- {name: Second, Recorder: {}}");
    Offer("Overlay", "- {name: Overlay, Recorder: {}}");
    Scenes::Load("First");
    Scenes::Load("Second");
    Scenes::Load("Overlay", LoadMode::Additive);
    Step();

    // First is created, started and ended before Second is created, even though all three loads
    // fall in one step. Second and Overlay are both loaded before either starts. The additive load
    // leaves Second as the active scene.
    EXPECT_THAT(journal,
                ElementsAre("First.Create", "First.Enable", "Loaded.First", "First.Start", "First.Disable",
                            "First.Destroy", "Second.Create", "Second.Enable", "Loaded.Second", "Overlay.Create",
                            "Overlay.Enable", "Loaded.Overlay", "Second.Start", "Overlay.Start"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Second", "Overlay"));
    EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(LifecycleTest, LoadsAskedForDuringALoadWaitForTheNextFrame) {
    Offer("Next", "- {name: Next, Recorder: {}}");
    Scenes::Loaded().AddListener(nullptr, [](const std::string& name, LoadMode) {
        // The name test ends the chain: this listener also hears Next being loaded, and without
        // the test it would ask for Next again each time.
        if (name == "Test1") Scenes::Load("Next");
    });
    Build("- {name: A, Recorder: {}}");
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Test1"));
    Step();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Next"));
}

TEST_F(LifecycleTest, PersistentObjectsOutliveLoadsAndAreNoScene) {
    Build("- {name: Services, Recorder: {frames: true}, children: [{name: Inner}]}\n- {name: Level}");
    // Asking on a child keeps its whole tree: Services survives with Inner, while Level, another
    // root of the same scene, goes.
    Named("Inner").MakePersistent();
    Offer("Next", "- {name: Next}");
    Scenes::Load("Next");
    Step();
    journal.clear();
    Step();

    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Next"));
    EXPECT_TRUE(Object::Find("Services/Inner"));
    EXPECT_FALSE(Object::Find("Level"));
    EXPECT_EQ(Named("Services").SceneName(), "");
    EXPECT_THAT(JournalOf({"Services."}), ElementsAre("Services.Frame", "Services.LateFrame"));
}

TEST_F(LifecycleTest, QuitRunsTheQuitHooksThenEndsTheScenesBeforeThePersistentObjects) {
    Build("- {name: Services, Recorder: {}}\n- {name: Level, Recorder: {}, children: [{name: Part, Recorder: {}}]}");
    Named("Services").MakePersistent();
    journal.clear();
    Restart();
    // Quit runs for everything first. Within the scene, both Disables come before the first
    // Destroy, so Part still exists while Level is being disabled. Services stands first in the
    // file but ends last, because it is persistent.
    EXPECT_THAT(journal, ElementsAre("Level.Quit", "Part.Quit", "Services.Quit", "Level.Disable", "Part.Disable",
                                     "Level.Destroy", "Part.Destroy", "Services.Disable", "Services.Destroy"));
}

TEST_F(LifecycleTest, CopiesAreCreatedAtOnceAndStartBeforeTheirFirstFrame) {
    Provide("cars/Taxi", "{name: Taxi, Recorder: {frames: true}, children: [{name: Light, Recorder: {}}]}");
    Build("- {name: Garage}");
    journal.clear();

    const Ref<Object> taxi = Resources::LoadTemplate("cars/Taxi");
    EXPECT_THAT(journal, IsEmpty()) << "a template runs no hook";
    Object& copy = taxi->Instantiate(Named("Garage"));
    // Instantiate runs Create and Enable before it returns; Start waits for the next step, where
    // it precedes the copy's first Frame.
    EXPECT_THAT(journal, ElementsAre("Taxi(Clone).Create", "Taxi(Clone).Enable", "Light.Create", "Light.Enable"));
    EXPECT_EQ(copy.Path(), "Garage/Taxi(Clone)");

    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("Taxi(Clone).Start", "Light.Start", "Taxi(Clone).Frame", "Taxi(Clone).LateFrame"));
}

/// Makes a new object in its first frame, and destroys its object and its parent in its second.
class Spawner : public Component {
private:
    void OnFrame() override {
        // The new object hangs below this one, so it goes when Owner is destroyed in the second
        // frame.
        if (++frames == 1) Object::Create("Spawned", Owner()).Add<Recorder>().frames = true;
        if (frames == 2) {
            // Destruction waits for the end of the frame, so Owner and its parent can still be
            // used after the first call. The third call repeats the first and must add no second
            // Disable or Destroy.
            Owner().Destroy();
            Owner().Parent()->Destroy();
            Owner().Destroy();
        }
    }
    int frames = 0;
};

TEST_F(LifecycleTest, ObjectsMadeOrDestroyedDuringAFrameKeepTheRules) {
    Types().Add<Spawner>();
    Build("- {name: Parent, Recorder: {}, children: [{name: Maker, Spawner: {}}]}");
    journal.clear();
    Step();
    // An object made while Frame hooks run is started in time for LateFrame, but gets its first
    // Frame in the next step.
    EXPECT_THAT(journal, ElementsAre("Spawned.Create", "Spawned.Enable", "Spawned.Start", "Spawned.LateFrame"));
    journal.clear();
    Step();
    // Maker carries no recorder, so its end shows through its child Spawned. Maker was asked
    // first, so Spawned comes before Parent, though Parent is higher in the tree.
    EXPECT_THAT(journal, ElementsAre("Spawned.Frame", "Spawned.LateFrame", "Spawned.Disable", "Parent.Disable",
                                     "Spawned.Destroy", "Parent.Destroy"))
        << "in the order asked, and once each";
    EXPECT_FALSE(Object::Find("Parent"));
}

TEST_F(LifecycleTest, AnAdditiveSceneUnloadsAlone) {
    Build("- {name: Town, Recorder: {}}");
    Offer("Hud", "- {name: Hud, Recorder: {}}");
    Scenes::Unloaded().AddListener(nullptr, [](const std::string& name) { Note("Unloaded." + name); });
    Scenes::Load("Hud", LoadMode::Additive);
    Step();
    journal.clear();

    Scenes::Unload("Hud");
    Scenes::Unload("Town");  // the only scene left stays
    Step();
    EXPECT_THAT(journal, ElementsAre("Hud.Disable", "Hud.Destroy", "Unloaded.Hud"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Test1"));
}

TEST_F(LifecycleTest, ALoadHeldBackHoldsTheLoadsBehindIt) {
    Build("- {name: Town, Recorder: {}}");
    Offer("Next", "- {name: Next, Recorder: {}}");
    Offer("Hud", "- {name: Hud, Recorder: {}}");
    const std::shared_ptr<SceneLoad> held = Scenes::Load("Next");
    held->allowActivation = false;
    Scenes::Load("Hud", LoadMode::Additive);
    // The queue keeps its order, so Hud waits although nothing holds Hud itself back. On release
    // both loads happen in one step, Next replacing Test1 and Hud joining Next.
    Step(3);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Test1"));
    // A held load stays at 0.9, so a caller that waited for more before setting allowActivation
    // would wait for ever.
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);

    held->allowActivation = true;
    Step();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Next", "Hud"));
    EXPECT_TRUE(held->done);
}

TEST_F(LifecycleTest, AMissingSceneIsAnErrorThatLeavesTheRunningOne) {
    Build("- {name: Town, Recorder: {}}");
    Scenes::Load("Nowhere");
    Step();
    const std::vector<std::string> faults = TakeFaults();
    // The failure surfaces in the step, as a logged fault rather than an exception from Load.
    // ASSERT ends the test on a wrong count, before faults[0] is read from a list that may be
    // empty.
    ASSERT_THAT(faults, testing::SizeIs(1));
    EXPECT_THAT(faults[0], testing::HasSubstr("there is no file scenes/Nowhere"));
    EXPECT_TRUE(Object::Find("Town"));
}

}  // namespace
}  // namespace kerbside
