/*
 * Passes the scene functions on to the Stage of the current Engine and keeps no state of its own.
 * Load and Unload only queue a request, so the queries go on describing the old scenes until the
 * Stage carries it out.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"

namespace kerbside::Scenes {
namespace {

Stage& TheStage() { return Engine::Current().GetStage(); }

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode) {
    return TheStage().RequestLoad(std::move(name), mode);
}
void Unload(std::string name) { TheStage().RequestUnload(std::move(name)); }

// Reads the file but does not parse it, so a scene with broken JSON still exists.
bool Exists(std::string_view name) {
    return Resources::ReadBytes(ObjectBuilder::ScenePath(name) + ".json").has_value();
}
// The empty name belongs to the scene that is there before the first load, which is kept out of
// sight here and in LoadedNames.
bool IsLoaded(std::string_view name) { return !name.empty() && TheStage().FindScene(name); }

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : TheStage().LoadedScenes()) {
        if (!scene->name.empty()) names.push_back(scene->name);
    }
    return names;
}

std::string ActiveName() { return TheStage().Active().name; }

bool SetActive(std::string_view name) {
    if (!IsLoaded(name)) return false;
    TheStage().SetActive(*TheStage().FindScene(name));
    return true;
}

Event<const std::string&, LoadMode>& Loaded() { return TheStage().loaded; }
Event<const std::string&>& Unloaded() { return TheStage().unloaded; }

}  // namespace kerbside::Scenes
