/*
 * Checks where rain falls, what it shows and what it costs to draw. Open builds a scene with a
 * camera at the origin and a rain object far off at (50, 50, 50), so the drops can be around the
 * camera only by following it. The tests then step the scene and compare drops with the box around
 * Centre(), count the pixels that are not black, or time the frames.
 */
#include "engine/render/RainFall.h"

#include <chrono>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int Side = 48;

class RainFallTest : public SceneTest {
protected:
    RainFallTest() { Screen::Resize(Side, Side); }

    void Open(std::string_view rain) {
        Build(fmt::format(R"(
- {{name: Eye, tag: MainCamera, Camera: {{clear: Color, background: [0, 0, 0]}}}}
- {{name: Rain, position: [50, 50, 50], RainFall: {}}}
)",
                          rain));
    }
    RainFall& Rain() { return The<RainFall>("Rain"); }
    bool AllInsideTheBox() {
        // Height is the whole height of the box, but Radius is half its width. The small margin
        // allows for rounding at the edges.
        const Vec3 half(Rain().Radius(), Rain().Height() * 0.5f, Rain().Radius());
        return std::ranges::all_of(Rain().Drops(), [&](Vec3 drop) {
            return glm::all(glm::lessThanEqual(glm::abs(drop - Rain().Centre()), half + 1e-3f));
        });
    }
    int LitPixels() {
        const Picture picture = engine->Get<Renderer>().Capture();
        int lit = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) lit += picture.At(x, y) != Colors::Black;
        }
        return lit;
    }
};

TEST_F(RainFallTest, DropsFallAndStayAroundTheMainCameraWhereverItGoes) {
    Open("{drops: 300, fallSpeed: 6, wind: [0, 0, 0]}");
    ASSERT_EQ(Rain().Drops().size(), 300u);
    EXPECT_EQ(Rain().Centre(), Vec3(0, 0, Rain().Radius() * 0.6f)) << "ahead of the camera, not on its own object";
    EXPECT_TRUE(AllInsideTheBox());

    const std::vector<Vec3> before(Rain().Drops().begin(), Rain().Drops().end());
    Step();
    int fell = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const Vec3 now = Rain().Drops()[i];
        EXPECT_EQ(now.x, before[i].x);
        // A drop that wrapped from the bottom to the top has moved by another amount and is not
        // counted.
        if (std::abs(now.y - (before[i].y - 6 * FrameSeconds)) < 1e-4f) ++fell;
    }
    EXPECT_GT(fell, 280) << "all but the few that left the bottom and came in at the top";

    Named("Eye").SetPosition({400, 20, -300});
    Named("Eye").SetEuler({30, 90, 0});  // looking down and to the right
    Step();
    // Turning by 90 degrees makes +X the way ahead. The 30 degrees of pitch neither lower the box
    // nor shorten its distance of 0.6 radii.
    EXPECT_NEAR(Distance(Rain().Centre(), Vec3(400 + Rain().Radius() * 0.6f, 20, -300)), 0, 1e-3f);
    EXPECT_TRUE(AllInsideTheBox()) << "the box follows at once, drops wrapping round it";
}

TEST_F(RainFallTest, StreaksShowFacingTheCameraButNoneRightAtTheEye) {
    engine->Get<Renderer>().OpenWindow();
    Open("{drops: 400, width: 0.08, radius: 4}");
    Step(2);
    EXPECT_GT(LitPixels(), 40);
    Open("{drops: 0}");
    Step(2);
    EXPECT_EQ(LitPixels(), 0);
    // This box reaches 1.6 ahead, 1 to the side and 0.5 up, so its farthest corner is under 2 from
    // the eye and well inside the clearance of 3.
    Open("{drops: 400, width: 0.08, radius: 1, height: 1, clearance: 3}");
    Step(2);
    EXPECT_EQ(LitPixels(), 0) << "none so near the eye";
}

/// What rain costs a frame at 1280 x 720 on the low tier: frames with and without it, taken in turns so that a
/// busy machine weighs on both alike, the quickest of each kept.
TEST_F(RainFallTest, PrintsWhatRainCostsAFrame) {
    Screen::Resize(1280, 720);
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    renderer.SetTier(QualityTier::Low);
    Open("{}");
    const auto frameMs = [&] {
        const auto start = std::chrono::steady_clock::now();
        Step(10, Drawing::Draw);
        renderer.Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 10;
    };
    // These frames are not timed, so the cost of first use stays out of the figures.
    Step(5, Drawing::Draw);
    double dry = 1e9, wet = 1e9;
    for (int round = 0; round < 8; ++round) {
        Rain().SetEnabled(false);
        dry = std::min(dry, frameMs());
        Rain().SetEnabled(true);
        wet = std::min(wet, frameMs());
    }
    std::printf("rain 1280x720 low: dry_ms=%.2f wet_ms=%.2f rain_ms=%.2f drops=%zu\n", dry, wet, wet - dry,
                Rain().Drops().size());
    // The rain was on in the last frame and nothing else is there to draw, so all its drops go in
    // one draw.
    EXPECT_EQ(renderer.LastFrame().draws, 1);
}

}  // namespace
}  // namespace kerbside
