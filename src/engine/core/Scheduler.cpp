/*
 * Runs coroutine tasks and delayed calls on behalf of owners, and drops them once the owner is
 * gone. A task runs at once up to its first wait, which records what it waits for; ResumeDue later
 * continues those whose moment has come. Stopping and cancelling leave the entry in its list until
 * the sweep that ends a pass, since they may be called from code which that pass is running.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace kerbside {
namespace {

/// Frame lengths are floats, so thirty of them may add up to a hair under one second.
constexpr double TimeTolerance = 1e-6;

bool HasPassed(double due, double now) { return now + TimeTolerance >= due; }

}  // namespace

struct TaskState {
    Ref<const Referable> owner;
    Task root;
    // Where the task last suspended; resuming continues from here and not from the root.
    std::coroutine_handle<> innermost;
    Wait::Kind waitingFor = Wait::Kind::Frame;
    int64_t suspendedFrame = 0;
    double due = 0;
    const std::function<bool()>* condition = nullptr;  ///< lives in the suspended coroutine
    bool executing = false;
    bool ended = false;

    bool IsLive() const { return !ended && owner; }

    void End() {
        ended = true;
        // A coroutine must not be destroyed while it runs. A task that stops itself is only
        // marked, and Resume calls End again once control is back.
        if (!executing) root = {};
    }

    bool IsDue(Wait::Kind moment) const {
        using enum Wait::Kind;
        // Waits for the end of the frame or a physics step match only their own moment; the other
        // kinds are looked at only in the Frame pass.
        if (waitingFor == EndOfFrame || waitingFor == PhysicsStep || moment != Frame) return waitingFor == moment;
        // No wait handled below ends in the frame it began, so even zero seconds last until
        // another frame.
        if (Time::Frame() == suspendedFrame) return false;
        if (waitingFor == Seconds) return HasPassed(due, Time::clock.now);
        if (waitingFor == RealSeconds) return HasPassed(due, Time::clock.realNow);
        return waitingFor == Frame || (*condition)();
    }
};

struct Scheduler::DelayedCall {
    Ref<const Referable> owner;  ///< null once the call is cancelled or spent
    std::string name;
    int64_t requestedFrame;
    double due;
    std::optional<float> interval;
    std::function<void()> call;
};

void Wait::Suspend(TaskState& state, std::coroutine_handle<> at, const std::function<bool()>* condition) const {
    state.innermost = at;
    state.waitingFor = kind;
    state.suspendedFrame = Time::Frame();
    state.due = (kind == Kind::RealSeconds ? Time::clock.realNow : Time::clock.now) + seconds;
    state.condition = condition;
}

bool TaskHandle::IsRunning() const {
    const auto task = state.lock();
    return task && task->IsLive();
}

void TaskHandle::Stop() const {
    if (const auto task = state.lock()) task->End();
}

TaskHandle Scheduler::Start(const Referable& owner, Task task) {
    if (task.await_ready()) return {};
    // Copies the shared pointer, because the task may start others while it runs and make the list
    // reallocate.
    const auto state = tasks.emplace_back(std::make_shared<TaskState>());
    state->owner = owner;
    state->innermost = task.handle;
    task.handle.promise().state = state.get();
    state->root = std::move(task);
    Resume(*state);
    return TaskHandle(state);
}

void Scheduler::StopTasks(const Referable& owner) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->owner == &owner) tasks[i]->End();
    }
}

void Scheduler::Resume(TaskState& task) {
    task.executing = true;
    task.innermost.resume();
    task.executing = false;

    const bool finished = task.root.handle.done();
    // The result is collected under guard, so an exception that comes out of it is logged against
    // the owner.
    if (finished) RunGuarded(task.owner, "a task", [&] { task.root.await_resume(); });
    if (finished || task.ended) task.End();
}

void Scheduler::ResumeDue(Wait::Kind moment) {
    // The count is fixed beforehand: tasks started during the pass have already run to their first
    // wait and are left for a later pass.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        TaskState& task = *tasks[i];
        try {
            // Asked again after IsDue, because a condition is game code and may have destroyed the
            // owner.
            if (task.IsLive() && task.IsDue(moment) && task.IsLive()) Resume(task);
        } catch (const std::exception& error) {
            ReportFault(task.owner.Get(), "a task's condition", error);
            task.End();
        }
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

void Scheduler::Delay(const Referable& owner, std::string name, float seconds, std::optional<float> interval,
                      std::function<void()> call) {
    DelayedCall delayed{owner, std::move(name), Time::Frame(), Time::clock.now + seconds, interval, std::move(call)};
    calls.push_back(std::make_shared<DelayedCall>(std::move(delayed)));
}

void Scheduler::CancelCalls(const Referable& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls) {
        // Clearing the owner is the cancellation; the list keeps its length, so a running call may
        // cancel others or itself.
        if (call->owner == &owner && (!name || call->name == *name)) call->owner = nullptr;
    }
}

bool Scheduler::HasCall(const Referable& owner, std::string_view name) const {
    // A one-off call that is running no longer counts, as its owner is cleared before it starts.
    return std::ranges::any_of(calls, [&](const auto& call) { return call->owner == &owner && call->name == name; });
}

void Scheduler::RunDueCalls() {
    const double now = Time::clock.now;
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = *calls[i];
        // Copied because a one-off call loses its owner below, while the guard still needs it for
        // a fault report.
        const Ref<const Referable> owner = delayed.owner;
        // A call requested in this frame waits for another one, even with no delay.
        if (!owner || delayed.requestedFrame == Time::Frame() || !HasPassed(delayed.due, now)) continue;

        if (delayed.interval) {
            // A repeat runs once a frame at most and is never left owing, so it stops when time does.
            delayed.due = std::max(delayed.due + *delayed.interval, now + 2 * TimeTolerance);
        } else {
            delayed.owner = nullptr;
        }
        RunGuarded(owner, delayed.name, delayed.call);
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

void Scheduler::RunFrame() {
    // Tasks go first; a delayed call that one of them requests is held back by its frame number.
    ResumeDue(Wait::Kind::Frame);
    RunDueCalls();
}

}  // namespace kerbside
