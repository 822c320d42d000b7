/*
 * Prepares the options for a desktop run and drives the engine in real time. Each pass hands the
 * engine the time since the previous pass began, then sleeps until the next frame is due. Signals
 * only set a flag, which the loop tests between frames, so a frame under way is finished first.
 */
#include "engine/host/MainLoop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/host/Devices.h"

namespace kerbside {
namespace {

constexpr int LargestWindowSide = 16384;

// A signal handler may write this type. Nothing clears it again.
volatile std::sig_atomic_t interrupted = 0;

std::filesystem::path DataHome() {
    // An empty variable counts as unset.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

EngineOptions DesktopOptions(std::string_view gameFolderName) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.assets = ShippedAssets(),
            .data = DataHome() / gameFolderName,
            .seed = std::random_device()(),
            .utcNow = DateTime::FromUnixSeconds(static_cast<double>(now)),
            .utcOffset = TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)),
            .headless = false};
}

void SetWindowSize(EngineOptions& options, std::string_view size) {
    const std::vector<std::string> sides = Split(size, 'x');
    const auto side = [&](size_t index) {
        // Missing, extra, unreadable and overflowing sides all become 0 and fail the range test
        // below: "1280x" has an empty second side, and "1x2x3" has three.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > LargestWindowSide)
            throw StartupError("a size looks like 1280x720, not " + std::string(size));
        return pixels;
    };
    options.windowWidth = side(0);
    options.windowHeight = side(1);
}

void RunInRealTime(Engine& engine) {
    using Steady = std::chrono::steady_clock;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });

    for (Steady::time_point previous = Steady::now(); !engine.IsQuitRequested() && !interrupted;) {
        const Steady::time_point start = Steady::now();
        engine.RunFrame(std::chrono::duration<float>(start - previous).count(), Drawing::Draw);
        // Measuring from start to start counts the sleep as well as the work.
        previous = start;
        const int rate = engine.TargetFrameRate();
        // A rate of 60 gives 16666 microseconds from the frame's start. A frame that overran does
        // not sleep, and a rate of 0 or less runs without pause.
        if (rate > 0) std::this_thread::sleep_until(start + std::chrono::microseconds(std::micro::den / rate));
    }
}

}  // namespace kerbside
