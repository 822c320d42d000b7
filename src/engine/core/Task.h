#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kerbside {

struct TaskState;

/// What a task is suspended on. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        Suspend(*task.promise().state, task, nullptr);
    }
    void await_resume() const {}

    void Suspend(TaskState& state, std::coroutine_handle<> at, const std::function<bool()>* condition) const;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Resumes after the next physics step's contacts.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Both kinds of timed wait last until the next frame at least.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// `co_await Until([&] { return request.IsDone(); })` tests at once and then every frame. Capture only references
/// and `this`: g++ 12 destroys a temporary lambda twice when it stands inside a co_await expression.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        Wait{Wait::Kind::Condition}.Suspend(*task.promise().state, task, &condition);
    }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// A coroutine. It does nothing until a component starts it or another task awaits it; then it runs at once up to its
/// first wait. Take parameters by value, and never make a capturing lambda a Task: both would dangle after a wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle task) const noexcept { return task.promise().caller; }
    };

    struct promise_type {
        TaskState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    // An awaited task runs as part of the one that awaits it, and is cancelled with it.
    bool await_ready() const { return !handle || handle.done(); }
    Handle await_suspend(Handle caller) const {
        handle.promise().state = caller.promise().state;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class Scheduler;
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Refers to a started task without owning it. Awaiting it waits until that task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop() const;

    Until operator co_await() const {
        return Until([self = *this] { return !self.IsRunning(); });
    }

private:
    std::weak_ptr<TaskState> state;
};

}  // namespace kerbside
