#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>

#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/SceneTest.h"

namespace kerbside {

/// A camera position and heading in the town, named for the figures it prints.
struct View {
    const char* name;
    Vec3 at, euler;
};

/// The town's scenes loaded as the game loads them, seen by a camera like the game's at 1280 x 720.
class CityLookTest : public SceneTest {
protected:
    CityLookTest(std::initializer_list<const char*> scenes, float farPlane) {
        Screen::Resize(1280, 720);
        bool first = true;
        for (const char* scene : scenes) {
            Scenes::Load(scene, first ? LoadMode::Single : LoadMode::Additive);
            first = false;
        }
        engine->GetStage().RunLoads();
        Object& camera = Object::Create("Camera");
        camera.SetTag("MainCamera");
        Camera& lens = camera.Add<Camera>();
        lens.SetFieldOfView(55);
        lens.SetClipPlanes(0.3f, farPlane);
    }

    void LookFrom(Vec3 at, Vec3 euler) {
        Named("Camera").SetPosition(at);
        Named("Camera").SetEuler(euler);
    }

    /// Set KERBSIDE_SHOTS to a folder to look at the town.
    void Keep(const Picture& picture, const std::string& name) {
        if (const char* folder = std::getenv("KERBSIDE_SHOTS")) {
            ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
        }
    }

    /// Draws each view on the low tier, prints its frame rate and figures, and checks that it shows enough town.
    void PrintLowTierFrameRates(const char* label, std::span<const View> views, int timedFrames,
                                size_t leastTriangles) {
        constexpr int WarmUpFrames = 5;
        Renderer& renderer = engine->Get<Renderer>();
        renderer.OpenWindow();
        renderer.SetTier(QualityTier::Low);
        for (const View& view : views) {
            LookFrom(view.at, view.euler);
            Step(WarmUpFrames, Drawing::Draw);
            const auto start = std::chrono::steady_clock::now();
            Step(timedFrames, Drawing::Draw);
            const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
            const FrameFigures& figures = renderer.LastFrame();
            std::printf("%s %s 1280x720 low: fps=%.1f draws=%d triangles=%zu software=%d\n", label, view.name,
                        timedFrames / seconds.count(), figures.draws, figures.triangles,
                        renderer.OpenWindow().IsSoftwareRendered() ? 1 : 0);
            EXPECT_GT(figures.triangles, leastTriangles) << view.name;
        }
    }
};

}  // namespace kerbside
