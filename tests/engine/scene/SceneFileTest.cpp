/*
 * Checks how scene, template and data files turn into objects, and what a faulty file does. The
 * fixture provides a theme and two templates, one built from the other; tests lay scenes over
 * them, then read back fields, paths and faults. A broken scene is reported as one fault and
 * leaves the running scene alone, whereas a broken data asset throws ContentError to its caller.
 * The last test follows which assets stay in memory across loads.
 */
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Needy : public Component {
public:
    static void Describe(Type<Needy>& type) {
        // Required makes a scene that leaves target out fail to load; onDone and speed may be
        // omitted, and speed then stays 1.
        type.Field("target", &Needy::target, Required).Field("onDone", &Needy::onDone).Field("speed", &Needy::speed);
    }
    Ref<Object> target;
    Event<> onDone;
    float speed = 1;  ///< metres a second
};

/// A data asset, as cars and lessons are kept.
struct Engine2 {
    // The struct is no Component and is not registered with Types(); this description is what
    // tells the loader which keys to read.
    static void Describe(Type<Engine2>& type) { type.Field("power", &Engine2::power).Field("name", &Engine2::name); }
    float power = 0;  ///< kilowatts
    std::string name;
};

/// Holds a data asset, as a renderer holds its mesh.
class EngineBay : public Component {
public:
    static void Describe(Type<EngineBay>& type) { type.Field("engine", &EngineBay::engine); }
    Asset<Engine2> engine;
};

class SceneFileTest : public SceneTest {
protected:
    SceneFileTest() {
        journal.clear();
        Types().Add<Recorder, Needy, EngineBay>();
        // params holds the defaults, and =text or =shown stands for the value in force. Label
        // occurs twice, as a child and below Icon, so that lookups by path can be told apart.
        Provide("ui/Toast", R"(
params: {text: Hello, shown: true}
Recorder: {label: =text}
active: =shown
children:
  - {name: Label, Recorder: {label: label}}
  - {name: Icon, Recorder: {label: icon}, children: [{name: Label, Recorder: {label: deep}}]}
)");
        Provide("ui/Panel", R"(
name: Panel
children:
  - {name: Title, from: ui/Toast, with: {text: Title}}
)");
        Provide("theme", "{accent: {label: themed}}");
    }
};

TEST_F(SceneFileTest, TemplatesNestWithParametersSettingsAndOverrides) {
    // Custom shows how the layers combine: with replaces Hello by Bye, set reaches into single
    // fields by path, and its children join those of the template. In Outer, set wins over the
    // text that ui/Panel passes to its Title.
    Build(R"(
- {name: Plain, from: ui/Toast}
- name: Custom
  from: ui/Toast
  with: {text: Bye}
  tag: Custom
  set: {Label.Recorder.label: changed, Icon.active: false, Icon/Label.Recorder.label: deeper}
  children: [{name: Extra, Recorder: {label: =accent.label}}]
- {name: Hidden, from: ui/Toast, with: {shown: false}}
- {name: Stripped, from: ui/Toast, Recorder: null}
- {name: Outer, from: ui/Panel, set: {Title.Recorder.label: retitled}}
)");
    EXPECT_EQ(The<Recorder>("Plain").label, "Hello");
    EXPECT_EQ(The<Recorder>("Custom").label, "Bye");
    EXPECT_EQ(Named("Custom").Tag(), "Custom");
    EXPECT_EQ(The<Recorder>("Custom/Label").label, "changed") << "a direct child wins over a deeper one";
    EXPECT_EQ(The<Recorder>("Custom/Icon/Label").label, "deeper");
    EXPECT_FALSE(Named("Custom/Icon").IsActiveSelf());
    EXPECT_EQ(The<Recorder>("Custom/Extra").label, "themed");
    EXPECT_EQ(Named("Custom").ChildCount(), 3) << "laid-over children are appended";
    EXPECT_FALSE(Named("Hidden").IsActiveSelf());
    // A null in the scene removes a component that the template brought.
    EXPECT_FALSE(Named("Stripped").Get<Recorder>());
    EXPECT_EQ(The<Recorder>("Outer/Title").label, "retitled");
    EXPECT_EQ(The<Recorder>("Outer/Title/Label").label, "label");
}

TEST_F(SceneFileTest, ReferencesFindTheirObjectsByPathAndName) {
    // A path that starts with a dot counts from the object holding the component, a leading slash
    // from the roots; $ searches by name, here into another branch, and res: gives the template
    // itself. Body points to Wheel, which comes later in the file, so a reference cannot be
    // resolved as soon as it is read.
    Build(R"(
- name: Car
  children:
    - {name: Body, Needy: {target: ../Wheel}}
    - {name: Wheel, Needy: {target: .}}
    - {name: Driver, Needy: {target: $Seat}}
    - {name: Cabin, children: [{name: Seat}]}
- {name: Road, Needy: {target: /Car/Cabin/Seat}}
- {name: Sign, Needy: {target: "res:ui/Toast"}}
)");
    EXPECT_EQ(The<Needy>("Body").target->Path(), "Car/Wheel");
    EXPECT_EQ(The<Needy>("Wheel").target->Path(), "Car/Wheel");
    EXPECT_EQ(The<Needy>("Driver").target->Path(), "Car/Cabin/Seat");
    EXPECT_EQ(The<Needy>("Road").target->Path(), "Car/Cabin/Seat");
    EXPECT_TRUE(The<Needy>("Sign").target->IsTemplate());
}

TEST_F(SceneFileTest, ABrokenSceneGivesOneErrorNamingFileAndPlaceAndTheOldSceneRunsOn) {
    struct Case {
        std::string_view yaml;
        // Each part must occur in the one message, so a row can ask for the place and the reason
        // without fixing the full wording.
        std::vector<std::string_view> says;
    };
    // Object numbers in messages count from 1: the unnamed second entry is object 2, and a nested
    // one is counted within its parent.
    const Case cases[] = {
        {"- {name: A, children: [{name: B, Bogus: {}}]}", {"A/B", "there is no type Bogus"}},
        {"- {name: A, Recorder: {colour: 3}}", {"A", "Recorder", "has no field colour"}},
        {"- {name: A, Recorder: {frames: 3}}", {"A", "Recorder", "frames", "expected true or false, found 3"}},
        {"- {name: A, Needy: {target: ./Nowhere}}", {"A", "Needy", "target", "there is no object ./Nowhere"}},
        {"- {name: A, Needy: {speed: 2}}", {"A", "Needy", "target is required"}},
        {"- {name: A, Needy: {target: ., onDone: [{call: Recorder.Ping}]}}", {"A", "onDone", "A has no Recorder"}},
        {"- {name: A, Recorder: {}, Needy: {target: ., onDone: [{call: Recorder.Shout}]}}", {"has no method Shout"}},
        {"- {name: A, from: ui/Nothing}", {"A", "there is no file ui/Nothing"}},
        {"- {name: A, from: ui/Toast, with: {colour: red}}", {"A", "ui/Toast", "there is no parameter colour"}},
        {"- {name: A, from: ui/Toast, set: {Missing.active: false}}", {"A", "there is no object Missing"}},
        {"- {name: A, layer: Sky}", {"A", "there is no layer Sky"}},
        {"- {name: A}\n- {Recorder: {}}", {"object 2 has no name"}},
        {"- {name: A, children: [{Recorder: {}}]}", {"A: object 1 has no name"}},
        {"- {name: A, Recorder: {label: =nothing}}", {"A", "there is no parameter or theme entry nothing"}},
    };
    Build("- {name: Running, Recorder: {frames: true}}");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].yaml);
        const std::string name = fmt::format("Broken{}", i);
        Provide("scenes/" + name, cases[i].yaml);
        Scenes::Load(name);
        Step();
        // Taking the faults in each pass empties the list, so the count of one holds for this case
        // alone.
        const std::vector<std::string> faults = TakeFaults();
        ASSERT_THAT(faults, SizeIs(1));
        EXPECT_THAT(faults[0], HasSubstr("scenes/" + name + ": "));
        for (const std::string_view part : cases[i].says) EXPECT_THAT(faults[0], HasSubstr(part));
        EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Test1"));
        EXPECT_TRUE(Object::Find("Running"));
    }
}

TEST_F(SceneFileTest, UnreadableFilesNameTheLineAndColumn) {
    Build("- {name: Running}");
    ProvideBytes("scenes/Garbled.json", "[{\"name\": \"A\",\n \"Recorder\": }]");
    Scenes::Load("Garbled");
    Step();
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_THAT(faults, SizeIs(1));
    EXPECT_THAT(faults[0], HasSubstr("scenes/Garbled: "));
    EXPECT_THAT(faults[0], HasSubstr("line 2, column"));

    EXPECT_THAT([&] { Provide("scenes/Bad", "- {name: A\n- b: [}"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("scenes/Bad: line 2")));
}

TEST_F(SceneFileTest, ATemplateThatContainsItselfIsAnErrorNotACrash) {
    Provide("ui/Loop", "{name: Loop, children: [{name: Again, from: ui/Loop}]}");
    Build("- {name: Running}");
    Provide("scenes/Looping", "- {name: A, from: ui/Loop}");
    Scenes::Load("Looping");
    Step();
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_THAT(faults, SizeIs(1));
    // The message is the chain of files and objects entered so far. ui/Loop is recognised when
    // Again enters it a second time, so the nesting stops there instead of going on without end.
    EXPECT_EQ(faults[0], "in a scene load: scenes/Looping: A: ui/Loop: Loop: Again: ui/Loop contains itself");
}

TEST_F(SceneFileTest, DataAssetsLoadOnceAndABrokenOneNamesFileAndField) {
    Provide("engines/V8", "{power: 300, name: Big}");
    Provide("engines/Broken", "{power: lots}");
    const Asset<Engine2> v8 = Resources::Load<Engine2>("engines/V8");
    EXPECT_EQ(v8->power, 300);
    EXPECT_EQ(Resources::Load<Engine2>("engines/V8"), v8);
    // A missing asset gives a null result, while one that exists but holds a wrong value throws.
    EXPECT_FALSE(Resources::Load<Engine2>("engines/Missing"));
    EXPECT_THAT([] { Resources::Load<Engine2>("engines/Broken"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("engines/Broken: power: expected a number")));
}

TEST_F(SceneFileTest, ASingleLoadLetsGoOfWhatOnlyTheScenesBeforeItHeld) {
    Provide("engines/V8", "{power: 300}");
    Provide("engines/Electric", "{power: 150}");
    Provide("engines/Spare", "{power: 90}");
    Build("- {name: Old, EngineBay: {engine: engines/V8}}\n- {name: Kept, EngineBay: {engine: engines/Electric}}");
    // Weak pointers watch the assets without keeping them alive; a shared one would hold them and
    // spoil the check.
    const std::weak_ptr<Engine2> v8 = The<EngineBay>("Old").engine.Shared();
    const std::weak_ptr<Engine2> electric = The<EngineBay>("Kept").engine.Shared();
    // No scene uses this asset, and the result of Load is gone at the end of the line, so it lives
    // on only through what Resources keeps.
    const std::weak_ptr<Engine2> spare = Resources::Load<Engine2>("engines/Spare").Shared();

    Build("- {name: Added}", LoadMode::Additive);
    EXPECT_FALSE(spare.expired()) << "an added scene takes nothing away";
    Build("- {name: New, EngineBay: {engine: engines/Electric}}");
    EXPECT_TRUE(v8.expired());
    EXPECT_TRUE(spare.expired());
    // Kept has gone with its scene, but New names the same file, so the asset is carried over; a
    // fresh read would give a different pointer.
    EXPECT_EQ(The<EngineBay>("New").engine.Shared(), electric.lock()) << "what the new scene uses is not read again";
}

}  // namespace
}  // namespace kerbside
