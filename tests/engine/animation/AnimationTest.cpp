/*
 * Tests clips played by an Animation on a small scene: moving and switching objects, setting
 * component fields, speed, events and the refusal of malformed clips. Each playing test builds a
 * gate from a clip's text, steps the scene by frames of 1/30 s, and then reads the objects or the
 * Lamp, which records the calls it gets. Faults raised while playing are collected with
 * TakeFaults, whereas broken clips throw as they load.
 */
#include "engine/animation/Animation.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Something for clips to set and call.
class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) {
        type.Field("glow", &Lamp::glow)
            .Field("level", &Lamp::level)
            .Method("Flash", &Lamp::Flash)
            .Method("Say", &Lamp::Say);
    }
    void Flash() { calls.push_back("Flash"); }
    void Say(const std::string& word) { calls.push_back(word); }

    float glow = 0;
    int level = 0;
    std::vector<std::string> calls;
};

class AnimationTest : public SceneTest {
protected:
    // The type must be known before BuildGate, whose scene text names Lamp.
    AnimationTest() { Types().Add<Lamp>(); }

    /// A gate whose Animation plays `clip` from the start.
    void BuildGate(std::string_view clip) {
        // Doubled braces come out of fmt::format as single ones; the lone pair after Main takes
        // the clip.
        Build(fmt::format(R"(
- name: Gate
  Lamp: {{}}
  Animation: {{clips: {{Main: {}}}}}
  children:
    - name: Bar
      children: [{{name: Light}}]
)",
                          clip));
    }
};

TEST_F(AnimationTest, AClipMovesAChildAndSwitchesAnotherOff) {
    BuildGate(R"({tracks: [{path: Bar, field: position, keys: [[0, [0, 0, 0]], [1, [0, 2, 0]]]},
                           {path: Bar/Light, field: active, keys: [[0, true], [0.5, false]]}]})");
    Step(14);  // 0.47 s
    // The bar rises 2 units in a second, so 14 frames of 1/30 s bring it to 2 * 14/30 = 14/15. The
    // light's key at 0.5 s is not reached until the next two frames, which end at 0.53 s.
    EXPECT_NEAR(Named("Bar").LocalPosition().y, 14 / 15.f, 1e-3f);
    EXPECT_TRUE(Named("Light").IsActiveSelf());
    Step(2);
    EXPECT_FALSE(Named("Light").IsActiveSelf());
    EXPECT_TRUE(The<Animation>().IsPlaying("Main"));

    // Now past the last key at 1 s: the bar stays at its final position and the clip has stopped.
    StepSeconds(1);
    EXPECT_EQ(Named("Bar").LocalPosition(), Vec3(0, 2, 0));
    EXPECT_FALSE(The<Animation>().IsPlaying());
}

TEST_F(AnimationTest, AClipSetsDescribedFieldsAndReportsOnesItCannotFind) {
    BuildGate(R"({tracks: [{field: Lamp.glow, keys: [[0, 0], [1, 4]]},
                           {field: Lamp.level, keys: [[0, 0], [1, 4]]},
                           {field: Lamp.missing, keys: [[0, 1]]},
                           {path: Nowhere, field: position, keys: [[0, 1]]}]})");
    Step(15);  // 0.5 s
    const Lamp& lamp = The<Lamp>();
    // Halfway between the keys 0 and 4, a float field is blended to 2.
    EXPECT_NEAR(lamp.glow, 2, 1e-3f);
    EXPECT_EQ(lamp.level, 0) << "a whole number holds until its next key";
    // Exactly two faults after 15 frames: each track without a target is reported once and not on
    // every frame, and the other tracks still play.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("missing"), testing::HasSubstr("Nowhere")));
}

TEST_F(AnimationTest, SpeedScalesTimeAndZeroHoldsTheClip) {
    BuildGate("{tracks: [{field: Lamp.glow, keys: [[0, 0], [1, 1]]}]}");
    The<Animation>().SetSpeed(2);
    // 6 frames are 0.2 s, doubled to 0.4 s of the clip, where a glow rising from 0 to 1 stands at
    // 0.4.
    Step(6);  // 0.2 s at twice the speed
    EXPECT_NEAR(The<Lamp>().glow, 0.4f, 1e-3f);
    The<Animation>().SetSpeed(0);
    Step(6);
    EXPECT_NEAR(The<Lamp>().glow, 0.4f, 1e-3f);
}

TEST_F(AnimationTest, EventsFireOncePerPassAlsoAcrossTheWrap) {
    struct Case {
        const char* wrap;
        float length;
        int frames;
        std::vector<std::string> calls;
    };
    // 75 frames are 2.5 s. The loop thus ends two passes and is halfway through a third, past its
    // "late" at 0.25 s but short of its "end"; the clamped clip gives its events once. Events at
    // the same time keep their listed order, and the "end" of a pass comes before the "Flash" of
    // the next. An empty list means that the calls are counted instead.
    const std::vector<Case> cases{
        {"Loop", 1, 75, {"Flash", "start", "late", "end", "Flash", "start", "late", "end", "Flash", "start", "late"}},
        {"Clamp", 1, 75, {"Flash", "start", "late", "end"}},
        // Passes shorter than a frame: the wrap falls inside most frames.
        {"Loop", 0.05f, 30, {}},
    };
    for (const Case& test : cases) {
        BuildGate(fmt::format(R"({{length: {}, wrap: {},
            events: [{{time: 0, call: Flash}}, {{time: 0, call: Say, with: start}}, {{time: {}, call: Say, with: late}},
                     {{time: {}, call: Say, with: end}}]}})",
                              test.length, test.wrap, test.length * 0.25f, test.length));
        Step(test.frames);
        const std::vector<std::string>& calls = The<Lamp>().calls;
        if (test.calls.empty()) {
            // A second of 0.05 s passes: a start at 0 and at each of the 20 wraps, and 20 of the others.
            EXPECT_EQ(std::ranges::count(calls, "start"), 21) << test.wrap;
            // These lie after the start of a pass, so they have no extra call from the pass that
            // begins at the last wrap.
            EXPECT_EQ(std::ranges::count(calls, "late"), 20);
            EXPECT_EQ(std::ranges::count(calls, "end"), 20);
        } else {
            EXPECT_EQ(calls, test.calls) << test.wrap;
        }
    }
}

TEST_F(AnimationTest, AnEventWithoutAReceiverIsReported) {
    BuildGate("{length: 0.1, events: [{time: 0.05, call: Vanish}]}");
    // 3 frames are 0.1 s, enough to pass the event at 0.05 s.
    Step(3);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Vanish")));
}

TEST_F(AnimationTest, BrokenClipsAreContentErrors) {
    // In order: key times that go backwards, a negative time, five numbers in one value, a key
    // without a value, no keys, a negative length, an event after the end, an unknown wrap, and a
    // loop too short to accept.
    const std::vector<std::string> broken{
        "{tracks: [{field: position, keys: [[1, 0], [0.5, 1]]}]}",
        "{tracks: [{field: position, keys: [[-1, 0]]}]}",
        "{tracks: [{field: position, keys: [[0, [1, 2, 3, 4, 5]]]}]}",
        "{tracks: [{field: position, keys: [[0]]}]}",
        "{tracks: [{field: position, keys: []}]}",
        "{length: -1}",
        "{length: 1, events: [{time: 2, call: Flash}]}",
        "{wrap: Bounce}",
        "{length: 0.0001, wrap: Loop}",
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        // A path for each clip keeps one load from meeting the content of another.
        const std::string path = "anim/Broken" + std::to_string(i);
        Provide(path, broken[i]);
        EXPECT_THROW(Resources::Load<AnimationClip>(path), ContentError) << broken[i];
    }
}

}  // namespace
}  // namespace kerbside
