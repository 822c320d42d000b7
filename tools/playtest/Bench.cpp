// `playtest --bench`: what the busiest lesson costs, as `name=value` lines. The busiest lesson is the one whose
// level data counts the most rules; its town carries traffic and pedestrians.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "game/state/PrefArrayCodec.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SimulatedSeconds = 60;  // of the lesson at rest, timed without drawing
constexpr int WarmUpFrames = 30;      // drawn before timing, so that every mesh and texture is on the GPU
constexpr int TimedFrames = 300;
constexpr int Saves = 200;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Turns a failed script into a CommandError, so that the one catch in RunBenchmark deals with it.
void Run(Playtest& playtest, const std::string& script) {
    std::istringstream lines(script);
    if (const Status ran = playtest.Run(lines); !ran) throw CommandError(ran.Error());
}

int BusiestLesson() {
    // Entry 0 belongs to lesson 1, hence the -1 in the lookups below. Only a higher count takes
    // the lead, so a tie stays with the earlier lesson: counts of 2, 5, 5 give lesson 2. An empty
    // list gives lesson 1.
    const std::vector<int> rules = PrefArrayCodec::GetIntArray("Academy_rules");
    int busiest = 1;
    for (int lesson = 1; lesson <= static_cast<int>(rules.size()); ++lesson) {
        if (rules[lesson - 1] > rules[busiest - 1] && Scenes::Exists("Level_" + std::to_string(lesson)))
            busiest = lesson;
    }
    return busiest;
}

struct TierFigures {
    double fps = 0;
    double p99 = 0;  // ms
    FrameFigures last;
};

TierFigures DrawFrames(Engine& engine, Renderer& renderer, QualityTier tier, FrameLog* log) {
    renderer.SetTier(tier);
    renderer.SetRenderScale(1);
    std::vector<double> times;
    for (int i = 0; i < WarmUpFrames + TimedFrames; ++i) {
        // The span opens before the frame and is read after Finish, so the time spent in Finish
        // belongs to the frame. Warm-up frames are logged but kept out of the figures.
        const FrameLog::Span span;
        engine.RunFrame(1.f / Playtest::FramesPerSecond, Drawing::Draw);
        renderer.Finish();
        if (i >= WarmUpFrames) times.push_back(span.WallMilliseconds());
        if (log)
            log->Write(i < WarmUpFrames ? "warm-up" : EnumName(tier), span, engine.LastFrameTimes(),
                       &renderer.LastFrame());
    }
    // The rate is the mean over the timed frames, not a mean of single rates: 300 frames in 5000
    // ms make 60 a second.
    double total = 0;
    for (const double time : times) total += time;
    std::ranges::sort(times);
    // With 300 sorted times this is index 297, the third slowest frame.
    const size_t p99 = std::min(times.size() - 1, times.size() * 99 / 100);
    return {.fps = 1000.0 * static_cast<double>(times.size()) / total, .p99 = times[p99], .last = renderer.LastFrame()};
}

double SaveMicroseconds() {
    const auto start = Clock::now();
    for (int i = 0; i < Saves; ++i) {
        // The value changes each round, so that no save repeats the one before. In the result, 200
        // saves in 40 ms come to 200 microseconds each.
        Prefs::SetInt("benchSave", i);
        Prefs::Save();
    }
    return MillisecondsSince(start) * 1000 / Saves;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The peak covers the process from its start, so loading and both drawing tiers are in it.
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kB
}

}  // namespace

Status RunBenchmark(EngineOptions options, std::ostream& output, FrameLog* frameLog) {
    // Declared before the engine, so it is destroyed after it and the folder outlasts whatever the
    // engine does while closing. It holds the data only if the caller named no folder; otherwise
    // the save timing writes to the caller's.
    const TemporaryFolder scratch;
    if (options.data.empty()) options.data = scratch.Path();
    Engine engine(options);
    InstallGame(engine);
    StartGame();
    // Takes what the script commands print, so that the caller's output holds nothing but the
    // figures.
    std::ostringstream quiet;
    Playtest playtest(engine, quiet);
    playtest.frameLog = frameLog;
    try {
        Run(playtest, "until scene Intro\n");
        const int lesson = BusiestLesson();

        // A load spans the frames in which scenes arrive; the loading screen's timed bar is not the load.
        double loadMs = 0;
        // Set by the scene listener and cleared by the frame callback: a frame in which two scenes
        // arrive is added once, and a frame with none adds nothing.
        bool loadedThisFrame = false;
        const ListenerId loads =
            Scenes::Loaded().AddListener(nullptr, std::function<void(const std::string&, LoadMode)>(
                                                      [&](const std::string&, LoadMode) { loadedThisFrame = true; }));
        playtest.onFrame = [&](double milliseconds) {
            if (std::exchange(loadedThisFrame, false)) loadMs += milliseconds;
        };
        Run(playtest, "lesson " + std::to_string(lesson) + "\n");
        // Both hooks refer to locals of this block, and are taken off before the timed parts so
        // that later frames do not add to the load time.
        playtest.onFrame = nullptr;
        Scenes::Loaded().RemoveListener(loads);

        playtest.Label("simulation");
        const auto simulating = Clock::now();
        playtest.Step(SimulatedSeconds * Playtest::FramesPerSecond);
        // Simulated time over real time: 60 seconds stepped in 2000 ms give 30.
        const double simRealtime = SimulatedSeconds * 1000.0 / MillisecondsSince(simulating);

        Renderer& renderer = engine.Get<Renderer>();
        const TierFigures low = DrawFrames(engine, renderer, QualityTier::Low, frameLog);
        const TierFigures high = DrawFrames(engine, renderer, QualityTier::High, frameLog);

        // The slowest-frame time, draws and triangles are those of the low tier; the high tier
        // gives its frame rate alone. Nothing is written before this point, so a failed run leaves
        // no partial figures.
        output << fmt::format(
            "lesson={}\nsim_realtime_x={:.0f}\nfps_low={:.1f}\nfps_high={:.1f}\nframe_p99_ms={:.1f}\n"
            "level_load_ms={:.0f}\nsave_us={:.0f}\npeak_rss_mb={:.0f}\ndraws={}\ntriangles={}\n",
            lesson, simRealtime, low.fps, high.fps, low.p99, loadMs, SaveMicroseconds(), PeakResidentMegabytes(),
            low.last.draws, low.last.triangles);
    } catch (const CommandError& error) {
        return Failure{error.what()};
    }
    return Success{};
}

}  // namespace kerbside
