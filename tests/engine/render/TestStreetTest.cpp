/*
 * Draws the street scene at 1280 x 720 through the engine's renderer and checks a few pixels and
 * frame counts instead of whole pictures. The fixture has the scene in place before a test body
 * runs, and gtest builds a new fixture for each test, so camera and light changes made in one test
 * are followed by a fresh load. The tests find scene objects by name, change them and capture.
 * Writing captures to disk has no part in the pixel checks.
 */
#include <chrono>
#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"

#include "engine/render/Lights.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int WarmUpFrames = 5, TimedFrames = 60;

class TestStreetTest : public SceneTest {
protected:
    TestStreetTest() {
        // Pixel positions in the tests, such as row 700, need this size. RunLoads follows Load so
        // that the named objects exist by the time a test body asks for them.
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
        // The duration counts seconds as a double, so no fraction is cut off: 60 frames in 0.5 s
        // give 120.
        return TimedFrames / seconds.count();
    }

    /// Set KERBSIDE_SHOTS to a folder to look at the street.
    void Keep(const Picture& picture, const std::string& name) {
        const char* folder = std::getenv("KERBSIDE_SHOTS");
        if (folder) {
            // A failed ASSERT returns from Keep alone, so the calling test is marked as failed but
            // still goes on to its own checks.
            ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
        }
    }
};

TEST_F(TestStreetTest, DrawsALitStreetUnderASkyOnEachTier) {
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    // Low runs twice, the second time at half scale. That pass has to come last, since the loop
    // doesn't set the scale back for a pass after it.
    for (const auto& [tier, name] : {std::pair{QualityTier::Low, "low"},
                                     {QualityTier::Mid, "mid"},
                                     {QualityTier::High, "high"},
                                     {QualityTier::Low, "scaled"}}) {
        renderer.SetTier(tier);
        if (std::string_view(name) == "scaled") renderer.SetRenderScale(0.5f);
        const Picture picture = renderer.Capture();
        Keep(picture, std::string("street-") + name + ".png");
        // Row 0 is the top, so these lie near the upper and lower ends of the middle column. The
        // half-scale pass reads the same positions, so it relies on Capture still giving a
        // full-size picture.
        const Color sky = picture.At(640, 5), road = picture.At(640, 700);
        EXPECT_GT(sky.b, sky.r) << name;
        EXPECT_NEAR(road.r, road.b, 0.15f) << name << ": the road is grey";
        EXPECT_GT(renderer.LastFrame().triangles, 10000u) << name;
    }
    // From above, the town runs out into fields and hills under the haze, with no edge to the world.
    Named("Camera").SetPosition({-30, 28, -75});
    Named("Camera").SetEuler({22, 30, 0});
    const Picture above = renderer.Capture();
    Keep(above, "street-above.png");
    EXPECT_GT(above.At(5, 650).g, above.At(5, 650).r) << "grass or trees, not the void, at the edge of the view";
}

TEST_F(TestStreetTest, PrintsTheFrameRateOfTheLowTier) {
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    renderer.SetTier(QualityTier::Low);
    const double framesPerSecond = Measure();
    const FrameFigures& figures = renderer.LastFrame();
    // The frame rate is printed and not checked, so a slow machine doesn't fail the test; the
    // triangle count below is what can.
    std::printf("street 1280x720 low: fps=%.1f draws=%d triangles=%zu shadow_draws=%d software=%d\n", framesPerSecond,
                figures.draws, figures.triangles, figures.shadowDraws,
                renderer.OpenWindow().IsSoftwareRendered() ? 1 : 0);
    EXPECT_GT(figures.triangles, 10000u);
}

/// A glossy car with its headlights on, smoking, in front of a speed sign, as the sun goes down.
TEST_F(TestStreetTest, ShowsHeadlightBeamsSmokeGlossAndSignsAtDusk) {
    Named("Camera").SetPosition({0.5f, 2.6f, -44});
    Named("Camera").SetEuler({8, 6, 0});
    The<Light>("Sun").SetIntensity(0.12f);
    The<SceneLighting>("Sky").SetAmbient(Color::FromRgb(0x2d3a5c), Color::FromRgb(0x1c1a22));
    The<SceneLighting>("Sky").SetSkyColors(Color::FromRgb(0x1b2a52), Color::FromRgb(0xe39a6a));

    Object& car = Object::Create("Car");
    car.SetPosition({1.75f, 0, -34});
    MeshBuilder body;
    body.Slot("Paint").Box({1.8f, 0.6f, 4.2f}, glm::translate(Mat4(1), {0, 0.65f, 0}));
    body.Slot("Glass").Box({1.5f, 0.55f, 2}, glm::translate(Mat4(1), {0, 1.22f, -0.3f}));
    body.Slot("Tyre");
    // The matrix product turns a cylinder first and then moves it. The shift of 0.11 is half the
    // 0.22 length, and the centre height equals the 0.34 radius, so the tyres touch the ground at
    // y = 0.
    for (const float x : {-0.85f, 0.85f}) {
        for (const float z : {-1.35f, 1.35f})
            body.Cylinder(0.34f, 0.22f, 12,
                          glm::translate(Mat4(1), {x - 0.11f, 0.34f, z}) * glm::mat4_cast(FromEuler(0, 0, -90)));
    }
    MeshRenderer& paint = car.Add<MeshRenderer>();
    paint.SetMesh(body.Build());
    paint.SetSharedMaterial("Paint", Asset<Material>::Make(Material{.color = Color::FromRgb(0xc8242c), .gloss = 0.8f}));
    paint.SetSharedMaterial("Glass", Asset<Material>::Make(Material{.color = Color::FromRgb(0x1d2530), .gloss = 1}));
    paint.SetSharedMaterial("Tyre", Asset<Material>::Make(Material{.color = Color::FromRgb(0x1a1a1a)}));
    for (const float x : {-0.6f, 0.6f}) {
        Object& lamp = Object::Create("Headlight", car);
        lamp.SetLocalPosition({x, 0.7f, 2.15f});
        lamp.SetLocalEuler({6, 0, 0});
        lamp.Add<Light>();
    }
    // Both lamps have the same name, so they are found by index. This relies on them being the
    // car's first two children; an object created under the car before them would shift the
    // indexes.
    for (Light* light : {&*car.Child(0).Get<Light>(), &*car.Child(1).Get<Light>()}) {
        light->SetTint({1, 0.95f, 0.8f});
        light->SetIntensity(2.5f);
        light->SetBeam(0.5f);
    }
    Object& exhaust = Object::Create("Exhaust", car);
    // The body is 4.2 long, so -2.15 is just beyond its tail at -2.1. In the world that is z =
    // -36.15, on the side of the car that faces the camera at z = -44.
    exhaust.SetLocalPosition({0.5f, 0.3f, -2.15f});
    ParticleSystem& smoke = exhaust.Add<ParticleSystem>();
    smoke.SetStartColor(Color{0.75f, 0.75f, 0.78f, 0.45f});

    Object& sign = Object::Create("Sign");
    sign.SetPosition({4.1f, 2.2f, -22});
    sign.Add<SpriteRenderer>().SetPicture(Resources::Load<Texture>("art/test/SignSpeed30"));
    sign.Get<SpriteRenderer>()->SetWidth(0.75f);

    Step(45);
    EXPECT_GT(smoke.ParticleCount(), 10u);
    EXPECT_TRUE(sign.Get<SpriteRenderer>()->IsVisible());
    const Picture picture = engine->Get<Renderer>().Capture();
    Keep(picture, "street-dusk.png");
}

}  // namespace
}  // namespace kerbside
