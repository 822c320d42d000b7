/*
 * Writes a CSV table of frame costs: the constructor puts down the heading row, a Span notes both
 * clocks when it is made, and each Write reads them again and adds one row.
 */
#include "playtest/FrameLog.h"

#include <time.h>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/render/Renderer.h"

namespace kerbside {
namespace {

// Counts only the calling thread, so a Span must be made and written on one thread for its
// difference to mean anything.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

FrameLog::FrameLog(const std::filesystem::path& file) : out(file) {
    if (!out) throw StartupError("the frame times cannot be written to " + file.string());
    out << "during,wall_ms,cpu_ms,steps";
    for (size_t phase = 0; phase < FramePhaseCount; ++phase) out << ',' << EnumName(static_cast<FramePhase>(phase));
    out << ",draws,triangles,shadow_draws\n";
}

FrameLog::Span::Span() : wallStart(std::chrono::steady_clock::now()), cpuStart(ThreadCpuMilliseconds()) {}

double FrameLog::Span::WallMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
}

double FrameLog::Span::CpuMilliseconds() const { return ThreadCpuMilliseconds() - cpuStart; }

void FrameLog::Write(std::string_view during, const Span& span, const FrameTimes& times, const FrameFigures* drawn) {
    out << fmt::format("{},{:.3f},{:.3f},{}", during, span.WallMilliseconds(), span.CpuMilliseconds(),
                       times.physicsSteps);
    // The heading has one column for each FramePhase, so these values must match it in order and
    // number.
    for (const double milliseconds : times.milliseconds) out << fmt::format(",{:.3f}", milliseconds);
    if (drawn) out << fmt::format(",{},{},{}", drawn->draws, drawn->triangles, drawn->shadowDraws);
    // Three commas leave the three figures empty, keeping an undrawn frame's row as wide as the
    // heading.
    out << (drawn ? "\n" : ",,,\n");
}

}  // namespace kerbside
