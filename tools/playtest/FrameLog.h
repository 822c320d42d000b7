#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/scene/FrameTimes.h"

namespace kerbside {
struct FrameFigures;
}

namespace kerbside {

/// `playtest --frame-times FILE`: one comma-separated line a frame, so that the slow frames can be found and told
/// apart by what they spent their time on. Columns: what was running (the script's command, or the bench's phase),
/// the frame's wall-clock and main-thread CPU milliseconds, its physics steps, the milliseconds of each phase, then
/// for a drawn frame its draws, triangles and shadow-map draws.
class FrameLog {
public:
    explicit FrameLog(const std::filesystem::path& file);

    /// Times one frame: construct before it runs, and Write once it is done (finished drawing included).
    class Span {
    public:
        Span();
        double WallMilliseconds() const;
        double CpuMilliseconds() const;

    private:
        std::chrono::steady_clock::time_point wallStart;
        double cpuStart;
    };

    /// `drawn` is null for a frame that was not drawn.
    void Write(std::string_view during, const Span& span, const FrameTimes& times, const FrameFigures* drawn);

private:
    std::ofstream out;
};

}  // namespace kerbside
