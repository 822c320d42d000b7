#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace kerbside {

/// The steps of a frame, in the order they run.
enum class FramePhase {
    Input,    ///< the devices' BeginFrame
    Physics,  ///< every physics step due this frame, with its hooks and tasks
    Frame,    ///< OnFrame
    Tasks,    ///< tasks and delayed calls
    Animation,
    LateFrame,       ///< OnLateFrame
    AfterLateFrame,  ///< the devices' AfterLateFrame: sound, interface layout
    Draw,
    EndOfFrame,  ///< end-of-frame tasks
    Destruction,
    Loads,
};
inline constexpr size_t FramePhaseCount = static_cast<size_t>(FramePhase::Loads) + 1;

/// Where a frame's wall-clock time went, so that a slow frame can be told apart from the rest.
struct FrameTimes {
    std::array<double, FramePhaseCount> milliseconds{};
    int physicsSteps = 0;

    double Of(FramePhase phase) const { return milliseconds[static_cast<size_t>(phase)]; }
    double Total() const {
        double total = 0;
        for (const double part : milliseconds) total += part;
        return total;
    }
};

/// Charges the time since the last mark to a phase.
class PhaseClock {
public:
    explicit PhaseClock(FrameTimes& times) : times(times) { times = {}; }
    void Mark(FramePhase phase) {
        const auto now = std::chrono::steady_clock::now();
        times.milliseconds[static_cast<size_t>(phase)] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
    }

private:
    FrameTimes& times;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

}  // namespace kerbside
