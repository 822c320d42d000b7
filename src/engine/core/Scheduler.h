#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace kerbside {

/// Holds the running tasks and the delayed calls, and resumes them in the order in which they began. The engine owns
/// one; game code reaches it through Component.
class Scheduler {
public:
    TaskHandle Start(const Referable& owner, Task task);
    void StopTasks(const Referable& owner);

    /// Calls after `seconds` of scaled time, on a later frame, and then every `interval` seconds if one is given.
    void Delay(const Referable& owner, std::string name, float seconds, std::optional<float> interval,
               std::function<void()> call);
    /// Without a name, all of the owner's calls.
    void CancelCalls(const Referable& owner, std::optional<std::string_view> name);
    bool HasCall(const Referable& owner, std::string_view name) const;

    void RunFrame();
    void RunAfterPhysicsStep() { ResumeDue(Wait::Kind::PhysicsStep); }
    void RunEndOfFrame() { ResumeDue(Wait::Kind::EndOfFrame); }

private:
    struct DelayedCall;

    void RunDueCalls();
    void ResumeDue(Wait::Kind moment);
    static void Resume(TaskState& task);

    std::vector<std::shared_ptr<TaskState>> tasks;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

}  // namespace kerbside
