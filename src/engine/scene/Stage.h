#pragma once

#include <array>
#include <deque>

#include "engine/core/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kerbside {

/// A loaded scene. Its top-level objects are the children of a hidden holder.
struct Scene {
    /// Takes over a built tree without running any hook.
    Scene(std::string name, std::unique_ptr<Object> holder);

    std::string name;
    std::unique_ptr<Object> holder;
};

enum class FrameHook { PhysicsStep, Frame, LateFrame };

/// The loaded scenes and the lifecycle of all that is in them. The Engine owns it; game code uses Object, Component
/// and Scenes instead.
class Stage {
public:
    Stage();

    Scheduler scheduler;
    Event<const std::string&, LoadMode> loaded;
    Event<const std::string&> unloaded;

    Scene& Active() const { return *active; }
    void SetActive(Scene& scene) { active = &scene; }
    Scene& Persistent() { return persistent; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes; }
    Scene* FindScene(std::string_view name) const;
    /// Walks every scene, and then the persistent objects, until `visit` returns true.
    Ref<Object> Walk(Search search, const std::function<bool(Object&)>& visit) const;

    std::shared_ptr<SceneLoad> RequestLoad(std::string name, LoadMode mode);
    void RequestUnload(std::string name);
    /// Does the loads and unloads requested so far. Those that they request in turn wait for the next call.
    void RunLoads();

    /// Notes a component that has just been enabled, for its start and its per-frame hooks.
    void Enlist(Component& component);
    void RunHook(FrameHook hook);
    static void MarkIdle(const Component& component, FrameHook hook);

    void RequestDestroy(Entity& entity) { doomed.emplace_back(entity); }
    void RunDestructions();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    /// Runs the quit hooks, then destroys everything.
    void Quit();

private:
    struct Request {
        std::string name;
        std::optional<LoadMode> mode;  ///< none for an unload
        std::shared_ptr<SceneLoad> progress;
    };

    void Load(const std::string& name, LoadMode mode);
    void Unload(const std::string& name);
    void RunStarts();
    void ListForFrames(Component& component);
    void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);

    std::vector<Ref<Object>> Holders() const;
    void TearDown(const std::vector<Ref<Object>>& roots);
    void Retire(const std::vector<Ref<Component>>& components);

    Scene persistent;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::deque<Request> requests;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> listed;  ///< by FrameHook
    std::vector<Ref<Entity>> doomed;
};

}  // namespace kerbside
