/*
 * Takes components from being enabled, through their start and per-frame hooks, to their
 * destruction. Enlist queues a new component; RunStarts starts it and puts it on one list per
 * frame hook, which RunHook walks. Destruction has two stages: Retire runs the OnDestroy hooks,
 * and only afterwards are the objects freed. Hooks may create, disable or destroy components at
 * any point, so the lists hold Refs that can turn null, and the loops are written to cope with
 * lists that grow under them.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

uint8_t BitOf(FrameHook hook) { return 1 << static_cast<int>(hook); }

}  // namespace

// A component enabled again after its start skips the queue, so OnStart runs once in its life.
void Stage::Enlist(Component& component) {
    if (component.started) return ListForFrames(component);
    unstarted.emplace_back(component);
}

void Stage::RunStarts() {
    // The list grows while it is walked, since a start may create more components.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        // Copied, since OnStart may enlist more components and make the vector move its elements.
        const Ref<Component> component = unstarted[i];
        // One disabled before its start is dropped here and enlisted again when it is next
        // enabled. One switched off and on before this ran is listed twice; `started` stops the
        // second entry.
        if (!component || !component->running || component->started) continue;
        // Set before the hook, so that a component which disables and enables itself in OnStart is
        // not queued for another start.
        component->started = true;
        ListForFrames(*component);
        RunGuarded(component, "OnStart", [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Stage::ListForFrames(Component& component) {
    for (const FrameHook hook : {FrameHook::PhysicsStep, FrameHook::Frame, FrameHook::LateFrame}) {
        // `listedHooks` prevents a second entry for the same component, and `idleHooks` leaves out
        // hooks that its type is known not to need.
        if ((component.listedHooks | component.Info().idleHooks) & BitOf(hook)) continue;
        component.listedHooks |= BitOf(hook);
        listed[static_cast<int>(hook)].emplace_back(component);
    }
}

// The bit sits in the TypeInfo, so it counts for the other components of that type too. RunHook
// drops them after its pass, and ListForFrames no longer adds them.
void Stage::MarkIdle(const Component& component, FrameHook hook) { component.Info().idleHooks |= BitOf(hook); }

void Stage::RunHook(FrameHook hook) {
    static constexpr std::pair<void (Component::*)(), std::string_view> Calls[] = {
        {&Component::OnPhysicsStep, "OnPhysicsStep"},
        {&Component::OnFrame, "OnFrame"},
        {&Component::OnLateFrame, "OnLateFrame"}};
    const auto& call = Calls[static_cast<int>(hook)];
    auto& components = listed[static_cast<int>(hook)];

    RunStarts();
    // The count is taken once, so a component listed during the pass gets its first call in the
    // next one.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->running) RunGuarded(component, call.second, [&] { (component->*call.first)(); });
    }
    // Removal waits until the pass is over, so that indexes stay valid. A component disabled and
    // enabled again within the pass simply keeps its place.
    std::erase_if(components, [&](const Ref<Component>& component) {
        if (!component) return true;
        if (component->running && !(component->Info().idleHooks & BitOf(hook))) return false;
        // Without this, ListForFrames would take the component for listed and never add it again.
        component->listedHooks &= ~BitOf(hook);
        return true;
    });
}

void Stage::RunDestructions() {
    // OnDestroy may doom more entities, so this goes on until a round adds none.
    while (!doomed.empty()) {
        std::vector<Ref<Object>> objects;
        std::vector<Ref<Component>> components;
        for (const Ref<Entity>& entity : std::exchange(doomed, {})) {
            if (const auto object = entity.As<Object>()) objects.push_back(object);
            if (const auto component = entity.As<Component>()) components.push_back(component);
        }
        // The hooks of the whole batch run before anything in it is freed, so an OnDestroy can
        // still reach the others.
        Retire(components);
        TearDown(objects);

        for (const Ref<Component>& component : components) {
            Component* target = component.Get();
            // An entity requested twice is in the list twice; the second time its Ref is null.
            if (!target) continue;
            auto& siblings = target->owner->components;
            const auto place = std::ranges::find(siblings, target, &std::unique_ptr<Component>::get);
            // Owning the component here keeps `target` alive until the end of the round, as the
            // lines below still go through it.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
            target->owner->ForgetFound();
        }
        for (const Ref<Object>& object : objects) {
            if (object) object->Detach();
        }
    }
}

// Runs hooks only; freeing the objects is left to the caller. Retired components are marked dying
// and not collected again, so the loop ends once the hooks create nothing more.
void Stage::TearDown(const std::vector<Ref<Object>>& roots) {
    // A dying component may create more objects in the same trees, so look again until none is left.
    for (;;) {
        std::vector<Ref<Component>> remaining;
        for (const Ref<Object>& root : roots) {
            for (const auto& component : root->GetAllInChildren<Component>(Search::IncludeInactive)) {
                if (!component->dying) remaining.push_back(component);
            }
        }
        if (remaining.empty()) return;
        Retire(remaining);
    }
}

// Marks and refreshes the whole batch before the first OnDestroy, so no such hook meets a
// component of the batch that is not yet dying.
void Stage::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        component->dying = true;
        component->Refresh();
    }
    for (const Ref<Component>& component : components) {
        // A component whose create hook never ran gets no OnDestroy, and clearing the flag stops a
        // second call when it is listed twice.
        if (std::exchange(component->created, false))
            RunGuarded(component, "OnDestroy", [&] { component->OnDestroy(); });
    }
}

void Stage::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& component : Object::FindAllOfType<Component>()) {
        if (component->created) RunGuarded(component, hookName, [&] { hook(*component); });
    }
}

void Stage::NotifyPause(bool paused) {
    Broadcast("OnApplicationPause", [=](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::NotifyFocus(bool focused) {
    Broadcast("OnApplicationFocus", [=](Component& component) { component.OnApplicationFocus(focused); });
}

void Stage::Quit() {
    Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    std::vector<Ref<Object>> holders = Holders();
    // The scenes go first, since they save their progress through the persistent services.
    TearDown(holders);
    holders.emplace_back(*persistent.holder);
    // The scenes are gone through again, because the persistent components may have created
    // objects in them while dying.
    TearDown(holders);
    for (const Ref<Object>& holder : holders) {
        while (holder->ChildCount() > 0) holder->Child(holder->ChildCount() - 1).Detach();
    }
}

}  // namespace kerbside
