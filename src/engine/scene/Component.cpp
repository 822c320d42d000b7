/*
 * Keeps a component's hooks in step with its enabled flag and its object, and passes its timed
 * work to the stage. Refresh compares what should hold now with what the flags say has already
 * run, and calls only the hooks that make up the difference. Tasks and delayed calls live in the
 * stage's scheduler under this component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

// Throws NullReference when no engine is running.
Stage& TheStage() { return Engine::Current().GetStage(); }

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Whereabouts() const { return fmt::format("{} on {}", info->name, owner->Path()); }

void Component::SetEnabled(bool enable) {
    // Before creation only the flag changes; the first Refresh on an active object reads it then.
    // A component disabled early thus gets OnCreate but no OnEnable.
    if (std::exchange(enabled, enable) != enable && created) Refresh();
}

void Component::Destroy() { TheStage().RequestDestroy(*this); }

void Component::Refresh() {
    // The flag is set before the hook runs, so a SetEnabled call inside OnCreate can refresh again
    // without creating twice.
    if (IsOnLiveObject() && !std::exchange(created, true)) RunGuarded(this, "OnCreate", [this] { OnCreate(); });

    // Worked out after OnCreate, which may itself have changed the enabled flag.
    const bool shouldRun = enabled && IsOnLiveObject();
    if (std::exchange(running, shouldRun) != shouldRun) {
        if (shouldRun) TheStage().Enlist(*this);
        RunGuarded(this, shouldRun ? "OnEnable" : "OnDisable", [&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    // Disabling alone leaves tasks going.
    if (!IsOnLiveObject()) StopTasks();
}

TaskHandle Component::Start(Task task) {
    if (!IsOnLiveObject()) {
        Log::Warning("{} is inactive and cannot start a task", Whereabouts());
        return {};
    }
    // Set first because the task begins at once and may lead to StopTasks, which does nothing
    // while this is false.
    hasTasks = true;
    return TheStage().scheduler.Start(*this, std::move(task));
}

void Component::StopTasks() {
    if (std::exchange(hasTasks, false)) TheStage().scheduler.StopTasks(*this);
}

void Component::Delay(std::string name, float seconds, std::function<void()> call) {
    // No interval means a single call; Repeat passes one.
    TheStage().scheduler.Delay(*this, std::move(name), seconds, std::nullopt, std::move(call));
}

void Component::Repeat(std::string name, float firstSeconds, float everySeconds, std::function<void()> call) {
    TheStage().scheduler.Delay(*this, std::move(name), firstSeconds, everySeconds, std::move(call));
}

void Component::CancelDelayed(std::string_view name) { TheStage().scheduler.CancelCalls(*this, name); }
void Component::CancelAllDelayed() { TheStage().scheduler.CancelCalls(*this, std::nullopt); }
bool Component::IsDelayed(std::string_view name) const { return TheStage().scheduler.HasCall(*this, name); }

// Reached when a subclass has no override. An override that called its base would mark its own
// type idle.
void Component::OnPhysicsStep() { Stage::MarkIdle(*this, FrameHook::PhysicsStep); }
void Component::OnFrame() { Stage::MarkIdle(*this, FrameHook::Frame); }
void Component::OnLateFrame() { Stage::MarkIdle(*this, FrameHook::LateFrame); }

}  // namespace kerbside
