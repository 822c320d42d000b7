/*
 * Covers objects and components themselves: activity flags, searches, copies and templates,
 * references to things since destroyed, and faults inside hooks. Small components made for these
 * cases are registered so that scene text can name them. Flags and searches are read straight from
 * a built scene, but where something is destroyed a Step must pass before references to it read as
 * null. Faults raised in hooks, tasks, delays and listeners are logged and collected with
 * TakeFaults, not thrown to the test.
 */
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Holds references, to see where copies point.
class Pointer : public Component {
public:
    // Describe ties names in scene text to members, so a scene can fill these fields with a path.
    // For recorder, the path names the object that holds the component.
    static void Describe(Type<Pointer>& type) {
        type.Field("target", &Pointer::target).Field("recorder", &Pointer::recorder);
    }
    Ref<Object> target;
    Ref<Recorder> recorder;
};

/// The one of its kind, as game services keep themselves.
class Service : public Component {
public:
    // The static outlives the scene that set it. As a Ref it reads as null once its component is
    // destroyed, where a plain pointer would be left dangling.
    static inline Ref<Service> instance;

private:
    void OnCreate() override { instance = this; }
};

class ObjectTest : public SceneTest {
protected:
    ObjectTest() {
        journal.clear();
        Types().Add<Recorder, Pointer, Service>();
    }
};

TEST_F(ObjectTest, OwnFlagInheritedStateAndEnabledFlagAreThreeThings) {
    struct Case {
        bool parentActive, childActive, enabled;
        bool childIsActive, running;
    };
    // A component runs only when all three inputs are true. In the fourth row the parent is off,
    // so the child keeps its own flag but is not active. The rows run on the same objects in turn,
    // so the table also tries changes from one state to the next.
    const Case cases[] = {
        {true, true, true, true, true},    {true, true, false, true, false},   {true, false, true, false, false},
        {false, true, true, false, false}, {false, false, true, false, false}, {false, true, false, false, false},
    };
    Build("- {name: Parent, children: [{name: Child, Recorder: {}}]}");
    Object& parent = Named("Parent");
    Object& child = Named("Child");
    Recorder& recorder = *child.Get<Recorder>();
    for (const Case& c : cases) {
        parent.SetActive(c.parentActive);
        child.SetActive(c.childActive);
        recorder.SetEnabled(c.enabled);
        SCOPED_TRACE(testing::Message() << c.parentActive << c.childActive << c.enabled);
        EXPECT_EQ(child.IsActiveSelf(), c.childActive);
        EXPECT_EQ(child.IsActive(), c.childIsActive);
        EXPECT_EQ(recorder.IsEnabled(), c.enabled);
        EXPECT_EQ(recorder.IsRunning(), c.running);
    }
}

TEST_F(ObjectTest, FindByNameSeesActiveObjectsOnly) {
    Build(R"(
- {name: Shown, children: [{name: Panel, children: [{name: Ok}]}]}
- {name: Off, active: false, children: [{name: Inside}]}
- {name: Twin, active: false}
- {name: Twin, tag: Second}
)");
    EXPECT_TRUE(Object::Find("Ok"));
    EXPECT_EQ(Object::Find("Shown/Panel/Ok")->Path(), "Shown/Panel/Ok");
    EXPECT_FALSE(Object::Find("Off"));
    EXPECT_FALSE(Object::Find("Inside")) << "an active object below an inactive one is inactive";
    EXPECT_FALSE(Object::Find("Off/Inside"));
    // The first Twin in the file is inactive, so the search passes it over and finds the second.
    EXPECT_EQ(Object::Find("Twin")->Tag(), "Second");
    EXPECT_FALSE(Object::Find("Missing"));
    EXPECT_TRUE(Named("Off").FindChild("Inside")) << "a child path sees inactive objects";
    EXPECT_TRUE(Named("Off").FindDescendant("Inside"));
}

TEST_F(ObjectTest, SearchesGoDepthFirstAndSelfFirst) {
    Build(R"(
- name: Root
  tag: root
  Recorder: {label: root}
  children:
    - {name: A, children: [{name: A1, children: [{name: X, tag: deep, Recorder: {label: deep}}]}]}
    - {name: X, tag: shallow, Recorder: {label: shallow}}
)");
    Object& root = Named("Root");
    // A's whole branch is searched before the next child, so Root/A/A1/X is found ahead of the
    // nearer Root/X.
    EXPECT_EQ(root.FindDescendant("X")->Tag(), "deep");
    EXPECT_EQ(root.FindDescendant("Root")->Tag(), "root");
    EXPECT_EQ(root.GetInChildren<Recorder>()->label, "root");
    std::vector<std::string> order;
    for (const Ref<Recorder>& recorder : root.GetAllInChildren<Recorder>()) order.push_back(recorder->label);
    EXPECT_THAT(order, ElementsAre("root", "deep", "shallow"));

    Named("A").SetActive(false);
    EXPECT_EQ(root.GetInChildren<Recorder>(Search::ActiveOnly)->label, "root");
    // With A off, the recorder labelled deep sits below an inactive object and drops out, which
    // leaves root and shallow.
    EXPECT_THAT(root.GetAllInChildren<Recorder>(Search::ActiveOnly), SizeIs(2));
    EXPECT_THAT(root.GetAllInChildren<Recorder>(Search::IncludeInactive), SizeIs(3));
}

TEST_F(ObjectTest, ACopyIsNamedCloneAndItsReferencesPointIntoIt) {
    Build(R"(
- {name: Keeper, Recorder: {}}
- name: Car
  Pointer: {target: ./Body/Light, recorder: /Keeper}
  children:
    - {name: Body, children: [{name: Light, Recorder: {}, Pointer: {target: ../.., recorder: .}}]}
)");
    Object& copy = Named("Car").Instantiate();
    EXPECT_EQ(copy.Name(), "Car(Clone)");
    EXPECT_EQ(copy.FindChild("Body")->Name(), "Body") << "only the top of a copy is renamed";

    const Ref<Object> light = copy.FindChild("Body/Light");
    // In the original this points to Car/Body/Light. A target inside the copied tree is exchanged
    // for its counterpart in the copy; likewise the light's own target, two levels up, becomes the
    // top of the copy.
    EXPECT_EQ(copy.Get<Pointer>()->target, light);
    EXPECT_EQ(copy.Get<Pointer>()->recorder, Named("Keeper").Get<Recorder>()) << "outside the copy, it stays";
    EXPECT_EQ(light->Get<Pointer>()->target, &copy);
    EXPECT_EQ(light->Get<Pointer>()->recorder, light->Get<Recorder>());
    EXPECT_EQ(Named("Car").Get<Pointer>()->target, Ref<Object>(Named("Car/Body/Light"))) << "the original is untouched";
}

TEST_F(ObjectTest, TemplatesCanBeReadAndChangedWithoutInstancing) {
    Provide("cars/Taxi", "{name: Taxi, tag: Car, Recorder: {label: yellow}}");
    Build("- {name: Street}");
    const Ref<Object> taxi = Resources::LoadTemplate("cars/Taxi");
    EXPECT_TRUE(taxi->IsTemplate());
    EXPECT_FALSE(taxi->IsActive());
    EXPECT_EQ(taxi->Get<Recorder>()->label, "yellow");
    EXPECT_FALSE(Object::FindWithTag("Car")) << "a template is in no scene";

    // taxi is the one shared template, not a private copy, so these edits show in the copy made
    // from it below.
    taxi->Get<Recorder>()->label = "green";
    taxi->SetTag("Cab");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(Resources::LoadTemplate("cars/Taxi"), taxi) << "loaded once and shared";

    Object& copy = taxi->Instantiate();
    EXPECT_EQ(copy.Get<Recorder>()->label, "green");
    EXPECT_EQ(copy.Tag(), "Cab");
}

// A search by type that found nothing, or found a component since removed, answers anew once the list changes.
TEST_F(ObjectTest, ASearchByTypeFollowsComponentsAddedAndRemoved) {
    Build("- {name: Cab, Pointer: {}}");
    Object& cab = Named("Cab");
    // The miss has to come first, since a remembered empty answer would show up in the search
    // after Add.
    EXPECT_FALSE(cab.Get<Recorder>());
    ASSERT_TRUE(cab.Get<Pointer>());
    Recorder& added = cab.Add<Recorder>();
    EXPECT_EQ(cab.Get<Recorder>().Get(), &added);
    EXPECT_TRUE(cab.Get<Component>());
    // Pointer was the first component, so Get<Component> must move on to the recorder once the
    // step has removed it.
    cab.Get<Pointer>()->Destroy();
    Step();
    EXPECT_FALSE(cab.Get<Pointer>());
    EXPECT_EQ(cab.Get<Component>().Get(), &added) << "the first component is now the recorder";
}

TEST_F(ObjectTest, ReferencesReadAsNullOnceTheirTargetIsDestroyed) {
    Build("- {name: Service, Service: {}, children: [{name: Part, Recorder: {}}]}\n- {name: Other}");
    const Ref<Object> part = Named("Part");
    const Ref<Recorder> recorder = part->Get<Recorder>();
    ASSERT_TRUE(Service::instance);

    Named("Service").Destroy();
    EXPECT_TRUE(Service::instance);
    Step();
    EXPECT_FALSE(Service::instance) << "static fields too";
    EXPECT_FALSE(part);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(part, nullptr);
    // Using a dead reference throws instead of touching freed memory, so a fault in game code can
    // be caught and logged, as a later test checks.
    EXPECT_THROW(part->Name(), NullReference);
    EXPECT_THROW(*recorder, NullReference);

    // A new object may take the old one's place in memory; the old handle must not see it.
    for (int i = 0; i < 100; ++i) Object::Create("Fresh").Add<Recorder>();
    EXPECT_FALSE(part);
    EXPECT_FALSE(recorder);
}

/// Dereferences a reference that was never set, wherever `where` says.
class Faulty : public Component {
public:
    static void Describe(Type<Faulty>& type) { type.Field("where", &Faulty::where); }
    static inline Event<> signal;

private:
    void OnStart() override {
        // At most one of these acts, as where holds a single word. The last three only set a fault
        // up: it goes off in a task, a delay or a listener after OnStart has returned, so whatever
        // guards OnStart cannot be what catches it.
        Boom("OnStart");
        if (where == "task") Start(Later());
        if (where == "delay") Delay("Later", 0.1f, [this] { missing->Name(); });
        if (where == "listener") signal.AddListener(this, [this] { missing->Name(); });
    }
    void OnFrame() override { Boom("OnFrame"); }
    Task Later() {
        co_await NextFrame();
        missing->Name();
    }
    void Boom(std::string_view hook) {
        if (where == hook) missing->Name();
    }

    std::string where;
    // Left out of Describe and not assigned anywhere, so each use of it throws.
    Ref<Object> missing;
};

TEST_F(ObjectTest, ANullReferenceIsLoggedWithComponentAndObjectAndTheGameGoesOn) {
    const std::pair<std::string_view, std::string_view> cases[] = {{"OnStart", "in OnStart"},
                                                                   {"OnFrame", "in OnFrame"},
                                                                   {"task", "in a task"},
                                                                   {"delay", "in Later"},
                                                                   {"listener", "in a listener"}};
    Types().Add<Faulty>();
    for (const auto& [where, during] : cases) {
        SCOPED_TRACE(where);
        journal.clear();
        Build(
            fmt::format("- {{name: Bad, Faulty: {{where: {}}}}}\n- {{name: Good, Recorder: {{frames: true}}}}", where));
        // Five frames are 0.167 seconds, enough for the 0.1 second delay and for the task's next
        // frame.
        Step(5);
        // A listener is added only when where is listener, so in the other passes this call adds
        // no fault.
        Faulty::signal();
        const std::vector<std::string> faults = TakeFaults();
        // A component that faults in OnFrame is not switched off: it faults again in each of the
        // five frames.
        ASSERT_THAT(faults, SizeIs(where == "OnFrame" ? 5 : 1));
        EXPECT_THAT(faults[0], HasSubstr("Faulty on Bad"));
        EXPECT_THAT(faults[0], HasSubstr(during));
        EXPECT_THAT(faults[0], HasSubstr("reference"));
        EXPECT_THAT(JournalOf({"Good.Frame"}), SizeIs(5));
    }
}

TEST_F(ObjectTest, ACheckedIndexOutOfRangeIsCaughtAsWell) {
    Build("- {name: Lonely, Recorder: {}}");
    // No hook is running here, so its name is passed by hand; the guard puts it in the message
    // beside the component's type and object. Lonely has no children, so index 3 is out of range.
    RunGuarded(Named("Lonely").Get<Recorder>(), "OnFrame", [&] { Named("Lonely").Child(3); });
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_THAT(faults, SizeIs(1));
    EXPECT_THAT(faults[0], HasSubstr("Recorder on Lonely, in OnFrame"));
}

}  // namespace
}  // namespace kerbside
