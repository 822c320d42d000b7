#include <chrono>
#include <cstdlib>

#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int WarmUpFrames = 5, TimedFrames = 60;

class TestStreetTest : public SceneTest {
protected:
    TestStreetTest() {
        Screen::Resize(1280, 720);
        Scenes::Load("TestStreet");
        engine->GetStage().RunLoads();
    }

    /// Frames per second, each frame finished before the next begins.
    double Measure() {
        Step(WarmUpFrames, Drawing::Draw);
        const auto start = std::chrono::steady_clock::now();
        Step(TimedFrames, Drawing::Draw);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        return TimedFrames / seconds.count();
    }

    /// Set KERBSIDE_SHOTS to a folder to look at the street.
    void Keep(const Picture& picture, const std::string& name) {
        const char* folder = std::getenv("KERBSIDE_SHOTS");
        if (folder) {
            ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
        }
    }
};

TEST_F(TestStreetTest, DrawsALitStreetUnderASkyOnEachTier) {
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    for (const auto& [tier, name] : {std::pair{QualityTier::Low, "low"}, {QualityTier::Mid, "mid"},
                                     {QualityTier::High, "high"}}) {
        renderer.SetTier(tier);
        const Picture picture = renderer.Capture();
        Keep(picture, std::string("street-") + name + ".png");
        const Color sky = picture.At(640, 5), road = picture.At(640, 700);
        EXPECT_GT(sky.b, sky.r) << name;
        EXPECT_NEAR(road.r, road.b, 0.15f) << name << ": the road is grey";
        EXPECT_GT(renderer.LastFrame().triangles, 10000u) << name;
    }
}

TEST_F(TestStreetTest, PrintsTheFrameRateOfTheLowTier) {
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    renderer.SetTier(QualityTier::Low);
    const double framesPerSecond = Measure();
    const FrameFigures& figures = renderer.LastFrame();
    std::printf("street 1280x720 low: fps=%.1f draws=%d triangles=%zu software=%d\n", framesPerSecond, figures.draws,
                figures.triangles, renderer.OpenWindow().IsSoftwareRendered() ? 1 : 0);
    EXPECT_GT(framesPerSecond, 0);
}

}  // namespace
}  // namespace kerbside
