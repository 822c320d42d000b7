/*
 * Checks the order, lifetime and copying of event listeners, both those wired in scene text and
 * those added from code. Listeners write to a shared journal, and the tests compare its entries
 * after raising an event.
 */
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Raises events that scene files wire.
class Trigger : public Component {
public:
    static void Describe(Type<Trigger>& type) {
        type.Field("onFired", &Trigger::onFired).Field("onNamed", &Trigger::onNamed);
    }
    Event<> onFired;
    Event<std::string> onNamed;
};

class EventTest : public SceneTest {
protected:
    // The journal outlives a single test, so it is cleared at the start, and again after Build so
    // that entries made while the scene is set up don't count. The types must be registered before
    // the scene text that names them is built.
    EventTest() {
        journal.clear();
        Types().Add<Recorder, Trigger>();
        Build(R"(
- name: Switch
  Trigger:
    onFired: [{target: /Lamp, call: Recorder.Note, with: wired}, {target: /Bell, call: Recorder.Ping}]
    onNamed: [{target: /Lamp, call: Recorder.Note}]
  children: [{name: Bulb, Recorder: {}}]
- {name: Lamp, Recorder: {}}
- {name: Bell, Recorder: {}}
- {name: Listener, Recorder: {}}
)");
        journal.clear();
    }

    Event<>& Fired() { return The<Trigger>("Switch").onFired; }
    Recorder& Listener() { return The<Recorder>("Listener"); }
};

TEST_F(EventTest, SceneWiredListenersComeFirstThenCodeAddedOnesInTheOrderOfAdding) {
    Fired().AddListener(&Listener(), [] { Note("code 1"); });
    Fired().AddListener(&Listener(), &Recorder::Ping);
    Fired()();
    EXPECT_THAT(journal, ElementsAre("Lamp.wired", "Bell.Ping", "code 1", "Listener.Ping"));
}

TEST_F(EventTest, WiringPassesTheEventsArgumentWhenItGivesNone) {
    // The wiring of onNamed has no "with", so the raised text reaches Note; onFired has no
    // argument and takes "wired" from the scene.
    The<Trigger>("Switch").onNamed("hello");
    EXPECT_THAT(journal, ElementsAre("Lamp.hello"));
}

TEST_F(EventTest, RemoveAllDropsOnlyCodeAddedListeners) {
    Fired().AddListener(nullptr, [] { Note("code"); });
    const ListenerId removed = Fired().AddListener(nullptr, [] { Note("removed by id"); });
    Fired().RemoveListener(removed);
    Fired()();
    // The first raise notes three entries and the second two, since the wired listeners stay. They
    // are also why HasListeners is still true.
    Fired().RemoveAllListeners();
    Fired()();
    EXPECT_THAT(journal, ElementsAre("Lamp.wired", "Bell.Ping", "code", "Lamp.wired", "Bell.Ping"));
    EXPECT_TRUE(Fired().HasListeners());
}

TEST_F(EventTest, AListenerWhoseOwnerIsDestroyedIsNeverCalled) {
    Fired().AddListener(&Listener(), [] { Note("code"); });
    Named("Bell").Destroy();
    Named("Listener").Destroy();
    // Lets the destruction finish; the clear after it drops whatever the dying objects noted.
    Step();
    journal.clear();
    Fired()();
    EXPECT_THAT(journal, ElementsAre("Lamp.wired"));
}

TEST_F(EventTest, ListenersAddedDuringARaiseWaitForTheNextAndRemovedOnesAreNotCalled) {
    // Captured by reference because the id is known only after the first listener has been added;
    // the listener reads it when the event is raised.
    ListenerId second{};
    Fired().AddListener(nullptr, [&] {
        Note("first");
        Fired().RemoveListener(second);
        Fired().AddListener(nullptr, [] { Note("added"); });
    });
    second = Fired().AddListener(nullptr, [] { Note("second"); });

    Fired()();
    EXPECT_THAT(JournalOf({"first", "second", "added"}), ElementsAre("first"));
    journal.clear();
    // The first listener runs again and adds another "added", which waits as before, so one is
    // heard here; a third raise would hear two.
    Fired()();
    EXPECT_THAT(JournalOf({"first", "second", "added"}), ElementsAre("first", "added"));
}

TEST_F(EventTest, AListenerMayDestroyTheEventsOwnerAndOthersStillHearIt) {
    Fired().AddListener(nullptr, [&] { Named("Switch").Destroy(); });
    Fired().AddListener(nullptr, [] { Note("after"); });
    // Bulb is a child of Switch, so its entries show when the owner really goes: after the last
    // listener has been called.
    Fired()();
    Step();
    EXPECT_THAT(journal, ElementsAre("Lamp.wired", "Bell.Ping", "after", "Bulb.Disable", "Bulb.Destroy"));
}

TEST_F(EventTest, ACopysWiringPointsIntoTheCopy) {
    Provide("ui/Button", R"(
name: Button
Trigger: {onFired: [{target: ./Face, call: Recorder.Note, with: pressed}]}
children: [{name: Face, Recorder: {}}]
)");
    const Ref<Object> button = Resources::LoadTemplate("ui/Button");
    Object& first = button->Instantiate();
    Object& second = button->Instantiate();
    // The labels tell the two copies apart. Raising the second copy first makes the expected order
    // differ from the order of creation.
    first.FindChild("Face")->Get<Recorder>()->label = "first";
    second.FindChild("Face")->Get<Recorder>()->label = "second";
    second.Get<Trigger>()->onFired();
    first.Get<Trigger>()->onFired();
    EXPECT_THAT(JournalOf({"first.", "second."}), ElementsAre("second.pressed", "first.pressed"));
}

TEST_F(EventTest, CodeListenersAreNotCopied) {
    Fired().AddListener(nullptr, [] { Note("code"); });
    Object& copy = Named("Switch").Instantiate();
    copy.Get<Trigger>()->onFired();
    // Filtered to "code", because the copy's wired listeners may still add entries of their own.
    EXPECT_THAT(JournalOf({"code"}), IsEmpty());
}

}  // namespace
}  // namespace kerbside
