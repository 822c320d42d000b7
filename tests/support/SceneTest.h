#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// The devices for tests/engine, the kits too for tests/kits, and the whole game for the rest (see support/layers).
void InstallLayerUnderTest(Engine& engine);

/// A headless engine with every device, the baked assets and a fresh data folder. Any fault fails the test.
///
///     TEST_F(LapLineTest, CountsLaps) {
///         Types().Add<LapLine>();
///         Build("- {name: Finish, LapLine: {laps: 2}}");
///         Step(3);
///         EXPECT_EQ(The<LapLine>().Done(), 0);
///     }
class SceneTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 30;

    SceneTest();
    ~SceneTest() override;

    TypeRegistry& Types() { return engine->Types(); }

    /// Offers YAML as the resource `path`: "scenes/Menu", "ui/Toast".
    void Provide(const std::string& path, std::string_view yaml);
    void ProvideBytes(const std::string& file, std::string bytes);
    /// Loads YAML (a list of objects) as a scene. Its create, enable and start hooks have run on return; no frame has.
    void Build(std::string_view yaml, LoadMode mode = LoadMode::Single);

    void Step(int frames = 1, Drawing drawing = Drawing::Skip);
    void StepSeconds(float seconds) { Step(CeilToInt(seconds / FrameSeconds - 1e-3f)); }
    /// Quits and starts a new engine on the same data folder. The game's own statics are not reset.
    void Restart();
    /// Restarts as a development run (`--dev`), in which test scenes and cheats work.
    void RestartForDevelopment();

    /// By name or path, active or not. Throws when there is none.
    Object& Named(std::string_view name);
    template <class T>
    T& The(std::string_view name) {
        return *Named(name).Get<T>();
    }
    template <class T>
    T& The() {
        return *Object::FindOfType<T>();
    }

    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

private:
    class MemorySource;

    void StartEngine(bool dev = false);

    std::vector<std::string> faults;
    Log::Listener faultListener;
    std::shared_ptr<MemorySource> provided;
    int scenesBuilt = 0;

protected:
    TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

}  // namespace kerbside
