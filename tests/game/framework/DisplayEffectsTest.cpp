/*
 * Checks colour conversion and blending, then the scene effects that depend on distance or elapsed
 * time. The colour tests need no scene and compare channels within a small tolerance. The scene
 * tests build a few objects, step a chosen number of seconds and look at which objects are active,
 * where they stand or whether they still exist. The step lengths are picked to fall clearly on one
 * side of the interval being tested.
 */
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/display/CoRoutines.h"
#include "game/framework/display/ColorHSV.h"
#include "game/framework/display/DisplayEffects.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// The tolerance is about half of one 8-bit colour step, 1 / 255 or 0.0039. The extra text names
// the case, because a failure is reported from inside this helper.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 2e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 2e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 2e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 2e-3f) << what;
}

TEST(ColorHelperTest, ReadsAndWritesHexadecimalColours) {
    // 16 / 255 becomes 10 and 128 / 255 becomes 80 in hexadecimal. The alpha pair is written only
    // when the second argument is true.
    EXPECT_EQ(ColorHelper::HexString({1, 0, 16 / 255.f, 128 / 255.f}, false), "#FF0010");
    EXPECT_EQ(ColorHelper::HexString({1, 0, 16 / 255.f, 128 / 255.f}, true), "#FF001080");
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Severity severity, std::string_view message) {
        if (severity == Severity::Warning) warnings.emplace_back(message);
    });
    // The leading # is optional, and a missing alpha pair means opaque. Bad digits and a wrong
    // length both give transparent black, while empty text gives opaque black. The two malformed
    // texts account for the two warnings expected below.
    const struct {
        std::string_view text;
        Color color;
    } cases[] = {
        {"#FF0000", {1, 0, 0, 1}}, {"FF000080", {1, 0, 0, 128 / 255.f}}, {"#GG0000", {0, 0, 0, 0}}, {"", {0, 0, 0, 1}},
        {"#FF00", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) ExpectColor(ColorHelper::ParseColorString(c.text), c.color, std::string(c.text));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(ColorHelperTest, HueBlendsTheShortWayAndEndsAtEachColour) {
    // From 0.9 to 0.1 the short way crosses the end of the hue circle and is 0.2 long, so halfway
    // is 1.0, which is the same hue as 0. The long way round would give 0.5 instead.
    const ColorHSV magenta(0.9f, 1, 1, 1), orange(0.1f, 0.5f, 0.5f, 0.5f);
    EXPECT_NEAR(ColorExtension::ToHSV(ColorHelper::LerpHSV(magenta, orange, 0.5f)).h, 0, 1e-3f);
    ExpectColor(ColorHelper::LerpHSV(magenta, orange, 0), magenta.ToColor(), "start");
    ExpectColor(ColorHelper::LerpHSV(magenta, orange, 1), orange.ToColor(), "end");
    const ColorHSV there = ColorExtension::ToHSV(Color(0.2f, 0.6f, 0.4f, 1));
    ExpectColor(there.ToColor(), Color(0.2f, 0.6f, 0.4f, 1), "round trip");
    // Hue and saturation differ here, so equality goes by the resulting colour and not field by
    // field.
    EXPECT_EQ(ColorHSV(0.3f, 1, 0, 1), ColorHSV(0.7f, 0.5f, 0, 1));  // both black
}

class DisplayEffectsTest : public SceneTest {};

TEST_F(DisplayEffectsTest, ShowsTheVersionForTheDistance) {
    Build(R"(
- {name: Eye}
- name: Tree
  LevelOfDetail:
    DistanceFrom: /Eye
    CheckInterval: 0.1
    LevelOfDetailEntries: [{Target: ./Near, CutOffDistance: 10}, {Target: ./Mid, CutOffDistance: 50},
                           {Target: ./Far, CutOffDistance: 100}]
  children: [{name: Near}, {name: Mid}, {name: Far}]
)");
    // At 60 the tree is past the cut-offs of 10 and 50 but within 100, so Far is shown. At 150 it
    // is past the last one: Far stays, unless DisableOutOfBounds is set, and then nothing is
    // shown.
    const struct {
        float distance;
        bool outOfBoundsHides;
        std::array<bool, 3> shown;
    } cases[] = {{5, false, {true, false, false}},
                 {60, false, {false, false, true}},
                 {150, false, {false, false, true}},
                 {150, true, {false, false, false}}};
    for (const auto& c : cases) {
        The<LevelOfDetail>("Tree").DisableOutOfBounds = c.outOfBoundsHides;
        Named("Eye").SetPosition({0, 0, c.distance});
        // Longer than the CheckInterval of 0.1, so the distance is checked again before the result
        // is read.
        StepSeconds(0.2f);
        const std::array<bool, 3> shown{Named("Tree/Near").IsActiveSelf(), Named("Tree/Mid").IsActiveSelf(),
                                        Named("Tree/Far").IsActiveSelf()};
        EXPECT_EQ(shown, c.shown) << c.distance;
    }
}

TEST_F(DisplayEffectsTest, TimedTasksMoveExactlyAndCallBack) {
    Build("- {name: Sign, position: [0, 0, 0], SceneMode: {}}");
    // A task runs on a component, so the first one found on the sign serves as its owner.
    Component& owner = *Named("Sign").Components().front();
    bool called = false;
    // With a delay of 0 the callback runs inside Start, before a frame has passed.
    owner.Start(CoRoutines::DelayedCallback(0, [&] { called = true; }));
    EXPECT_TRUE(called);
    owner.Start(CoRoutines::MoveToPosition(Named("Sign"), {0, 3, 0}, 0.25f));
    StepSeconds(0.3f);
    // The comparison is exact, so the move must finish on the target itself and not merely close
    // to it.
    EXPECT_EQ(Named("Sign").Position(), Vec3(0, 3, 0));
    owner.Start(CoRoutines::MoveToPositionAndBack(owner, Named("Sign"), {4, 3, 0}, 0.25f));
    StepSeconds(0.15f);
    EXPECT_GT(Named("Sign").Position().x, 1);
    // Together with the step above this makes 0.65 seconds, enough for both legs even at 0.25
    // seconds each.
    StepSeconds(0.5f);
    EXPECT_EQ(Named("Sign").Position(), Vec3(0, 3, 0));
}

TEST_F(DisplayEffectsTest, AFinishedEffectGoesOnlyAfterHalfASecond) {
    Build("- {name: Puff, ParticleSystem: {}, AutoDestructWhenParticleSystemFinished: {}}");
    // Stopping ends new particles and clearing removes the living ones, so the effect is finished
    // from the start. It must still exist after 0.4 seconds and be gone after 0.6.
    The<ParticleSystem>("Puff").Stop();
    The<ParticleSystem>("Puff").Clear();
    StepSeconds(0.4f);
    EXPECT_TRUE(Object::Find("Puff"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Object::Find("Puff"));
}

}  // namespace
}  // namespace kerbside
