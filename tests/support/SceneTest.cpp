/*
 * Gives a test its own engine, a set of asset files held in memory and a list of logged faults
 * that must be empty at the end. Provide stores YAML as JSON in that memory, Build loads it from
 * there as a scene, and Named finds objects on the stage. The files and the fault list belong to
 * the fixture, so they carry over a restart.
 */
#include "support/SceneTest.h"

#include "bake/Yaml.h"
#include "engine/core/Json.h"
#include "engine/host/Devices.h"
#include "engine/scene/Stage.h"

namespace kerbside {

class SceneTest::MemorySource : public AssetSource {
public:
    std::optional<std::string> Read(const std::string& file) const override {
        return files.contains(file) ? std::optional(files.at(file)) : std::nullopt;
    }
    std::vector<std::string> Files() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) names.push_back(name);
        return names;
    }

    std::map<std::string, std::string> files;
};

SceneTest::SceneTest()
    : faultListener([this](Severity severity, std::string_view message) {
          if (severity == Severity::Fault) faults.emplace_back(message);
      }),
      provided(std::make_shared<MemorySource>()) {
    // The fault listener is already in place, so faults logged during start-up count too.
    StartEngine();
}

SceneTest::~SceneTest() {
    // Closed before the check so that faults logged during shutdown are included.
    engine.reset();
    EXPECT_THAT(faults, testing::IsEmpty()) << "faults were logged";
}

void SceneTest::StartEngine(bool dev) {
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = ShippedAssets(), .data = dataFolder.Path(), .dev = dev, .locale = "en_GB"});
    Resources::Mount(provided);
    InstallLayerUnderTest(*engine);
}

void SceneTest::Restart() {
    // Released first because the assignment in StartEngine would otherwise construct the new
    // engine while the old one still existed.
    engine.reset();
    StartEngine();
}

void SceneTest::RestartForDevelopment() {
    engine.reset();
    StartEngine(true);
}

void SceneTest::Provide(const std::string& path, std::string_view yaml) {
    const Result<Node> data = ParseYaml(yaml);
    if (!data) throw ContentError(path + ": " + data.Error());
    ProvideBytes(path + ".json", Json::Write(*data));
}

void SceneTest::ProvideBytes(const std::string& file, std::string bytes) { provided->files[file] = std::move(bytes); }

void SceneTest::Build(std::string_view yaml, LoadMode mode) {
    // The number keeps rising, even across restarts, so a second Build does not overwrite the file
    // of the first.
    const std::string name = "Test" + std::to_string(++scenesBuilt);
    Provide("scenes/" + name, yaml);
    Scenes::Load(name, mode);
    engine->GetStage().RunLoads();
}

void SceneTest::Step(int frames, Drawing drawing) {
    for (int i = 0; i < frames; ++i) engine->RunFrame(FrameSeconds, drawing);
}

Object& SceneTest::Named(std::string_view name) {
    // The slash added on both sides makes whole names match: Marker finds Canvas/Picker/Marker but
    // not BigMarker, and Canvas can still match a root.
    const std::string ending = "/" + std::string(name);
    const Ref<Object> found = engine->GetStage().Walk(
        Search::IncludeInactive, [&](Object& object) { return ("/" + object.Path()).ends_with(ending); });
    if (!found) throw NullReference(fmt::format("there is no object {}; faults: {}", name, Join(faults, "; ")));
    return *found;
}

}  // namespace kerbside
