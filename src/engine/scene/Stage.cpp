/*
 * Keeps the list of loaded scenes and changes it only through queued requests, which RunLoads
 * carries out in order. A scene leaves in a fixed sequence: its components are torn down while it
 * is still listed, then it is taken off the list, then freed, and then `unloaded` is raised. A new
 * one is built without hooks, listed, refreshed and announced through `loaded`; its starts follow
 * in RunLoads.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"

namespace kerbside {

Scene::Scene(std::string name, std::unique_ptr<Object> tree) : name(std::move(name)), holder(std::move(tree)) {
    holder->scene = this;
    holder->active = true;
}

Stage::Stage() : persistent("", ObjectBuilder::MakeHolder()) {
    // A nameless scene holds whatever is created before the first load.
    active = scenes.emplace_back(std::make_unique<Scene>("", ObjectBuilder::MakeHolder())).get();
}

// Scenes may share a name, since nothing stops one from being added twice; the first loaded is
// found.
Scene* Stage::FindScene(std::string_view name) const {
    const auto found =
        std::ranges::find(scenes, name, [](const auto& scene) -> std::string_view { return scene->name; });
    return found == scenes.end() ? nullptr : found->get();
}

std::vector<Ref<Object>> Stage::Holders() const {
    std::vector<Ref<Object>> holders;
    for (const auto& scene : scenes) holders.emplace_back(*scene->holder);
    return holders;
}

Ref<Object> Stage::Walk(Search search, const std::function<bool(Object&)>& visit) const {
    // A holder has no parent, so this keeps the hidden holders from reaching `visit`.
    const std::function<bool(Object&)> belowHolder = [&](Object& object) { return object.parent && visit(object); };
    for (const auto& scene : scenes) {
        if (const Ref<Object> found = scene->holder->Walk(search, belowHolder)) return found;
    }
    return persistent.holder->Walk(search, belowHolder);
}

std::shared_ptr<SceneLoad> Stage::RequestLoad(std::string name, LoadMode mode) {
    return requests.emplace_back(Request{std::move(name), mode, std::make_shared<SceneLoad>()}).progress;
}

void Stage::RequestUnload(std::string name) {
    requests.push_back({std::move(name), std::nullopt, std::make_shared<SceneLoad>()});
}

void Stage::RunLoads() {
    if (requests.empty()) return;
    bool replaced = false;
    // `due` is fixed at the start, so requests made by hooks during the loop wait for the next
    // call. A front request that may not activate yet also holds back those behind it.
    for (size_t due = requests.size(); due > 0 && requests.front().progress->allowActivation; --due) {
        const Request request = std::move(requests.front());
        requests.pop_front();
        replaced = replaced || request.mode == LoadMode::Single;
        // Scenes added together start together, so that each start finds them all. None may go without its start.
        if (request.mode != LoadMode::Additive) RunStarts();
        RunGuarded(nullptr, "a scene load",
                   [&] { request.mode ? Load(request.name, *request.mode) : Unload(request.name); });
        // Set for an unload that found nothing to do as well, so `done` means dealt with, not
        // changed.
        request.progress->done = true;
        RunDestructions();
    }
    RunStarts();
    RunDestructions();
    // What only the scenes that went used is let go, or each town visited would stay for the rest of the run.
    if (replaced) {
        Resources::UnloadUnused();
    } else {
        Resources::ForgetData();
    }
}

void Stage::Load(const std::string& name, LoadMode mode) {
    // Built first, so that a broken file leaves the running scenes as they are.
    auto fresh = std::make_unique<Scene>(name, ObjectBuilder::BuildScene(name));
    Scene& scene = *fresh;
    if (mode == LoadMode::Single) {
        // `active` still names the old scene here, so objects that dying components create go
        // there, where TearDown looks again.
        TearDown(Holders());
        active = &scene;
        // Copied now because the events below are raised after the old scenes, which own these
        // strings, are gone.
        std::vector<std::string> names = Scenes::LoadedNames();
        // Empties the list before the old scenes are destroyed, so code run by their destruction
        // does not see a half-cleared vector.
        std::exchange(scenes, {}).clear();
        scenes.push_back(std::move(fresh));
        Time::clock.sceneLoaded = Time::clock.now;
        for (const std::string& old : names) unloaded(old);
    } else {
        scenes.push_back(std::move(fresh));
    }
    // Runs the create and enable hooks, so the scene must be listed by now for them to find it.
    scene.holder->RefreshTree();
    loaded(name, mode);
}

void Stage::Unload(const std::string& name) {
    Scene* scene = FindScene(name);
    if (!scene || scenes.size() == 1) return;
    TearDown({*scene->holder});

    const auto place = std::ranges::find(scenes, scene, &std::unique_ptr<Scene>::get);
    std::unique_ptr<Scene> removed = std::move(*place);
    scenes.erase(place);
    // `active` must not be left pointing at the scene freed on the next line; the earliest loaded
    // of the rest takes over.
    if (active == scene) active = scenes.front().get();
    removed.reset();
    unloaded(name);
}

}  // namespace kerbside
