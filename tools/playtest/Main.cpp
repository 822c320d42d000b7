/*
 * Turns the command line into one of three kinds of run: a range of lessons in child processes, a
 * benchmark, or a script played in this process. They are tried in that order, and the first one
 * asked for is the only one that runs. Play builds the engine and the game for the script and
 * tears them down before it reports. Whichever run is chosen, main turns its result into exit code
 * 0 or 1.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/host/Devices.h"
#include "engine/host/MainLoop.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/Game.h"
#include "playtest/ContactSheet.h"
#include "playtest/LessonRuns.h"
#include "playtest/Playtest.h"

using namespace kerbside;

namespace {

DateTime ReadDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) throw StartupError("a date looks like 2026-03-01T09:30, not " + text);
    return *date;
}

Status Play(EngineOptions options, std::istream& script, FrameLog* frameLog, bool draw) {
    // Declared before the engine and so destroyed after it: the folder outlasts whatever the
    // engine does with its data while quitting.
    const TemporaryFolder scratch;
    if (options.data.empty()) options.data = scratch.Path();

    // Listens for longer than the engine lives, since quitting runs hooks too.
    bool faulted = false;
    const Log::Listener listener([&](Severity severity, std::string_view) { faulted |= severity == Severity::Fault; });
    {
        Engine engine(options);
        InstallGame(engine);
        StartGame();
        Playtest playtest(engine, std::cout);
        playtest.frameLog = frameLog;
        playtest.drawEachFrame = draw;
        // A failed script is returned at once, ahead of any logged fault, and the engine is still
        // torn down on the way out.
        if (Status played = playtest.Run(script); !played) return played;
    }
    // Checked outside the block because the engine's destructor has run by then, so a fault logged
    // while quitting also fails a script that went well.
    if (faulted) return Failure{"an error was logged while starting or quitting"};
    return Success{};
}

}  // namespace

int main(int argc, char** argv) {
    EngineOptions options{.assets = ShippedAssets(), .locale = "en_GB"};
    std::string size = "1280x720", now, script;
    bool verbose = false, reckless = false, bench = false, draw = false;
    std::string lessons, sheet, frameTimes;
    // A monkey of -1 means that it was not asked for, so --monkey 0 still chooses it over a
    // script. Zero jobs leaves the number to the processor count.
    int monkey = -1, jobs = 0;

    CLI::App commandLine("Plays Kerbside from a script, without a display");
    commandLine.add_option("script", script, "Commands, one a line; else standard input")->check(CLI::ExistingFile);
    commandLine.add_option("--data", options.data, "Data folder; else a fresh temporary one");
    commandLine.add_option("--seed", options.seed, "Seed of the random source");
    commandLine.add_option("--size", size, "Screen size");
    commandLine.add_option("--locale", options.locale, "The device's locale, such as de_DE");
    commandLine.add_option("--now", now, "The date and time at start-up, in ISO form");
    commandLine.add_option("--settings", options.settings, "Settings file");
    commandLine.add_option("--assets", options.assets, "Baked assets folder; else the build's own")
        ->check(CLI::ExistingDirectory);
    commandLine.add_flag("--dev", options.dev, "Development keys, test scenes and cheats");
    commandLine.add_flag("--verbose", verbose, "Print the game's information messages too");
    commandLine.add_option("--lessons", lessons, "Drive lessons A-B, each in a process of its own, and report each");
    commandLine.add_flag("--reckless", reckless, "With --lessons: drive ignoring the rules");
    // A sanitized game takes several times the memory, so its test runs play fewer lessons at once.
    commandLine.add_option("--jobs", jobs, "With --lessons: processes at once; else one a core")
        ->envname("PLAYTEST_JOBS");
    commandLine.add_option("--sheet", sheet, "With --lessons: picture each lesson's start and last spot into this PNG");
    commandLine.add_option("--monkey", monkey, "Press this many random visible controls and keys");
    commandLine.add_flag("--bench", bench, "Play the busiest lesson and print what it costs");
    commandLine.add_option("--frame-times", frameTimes, "Write each frame's times, phase by phase, to this CSV file");
    commandLine.add_flag("--draw", draw, "Draw every frame, as the game does, not only for shot");
    // Returns from main by itself for --help or bad arguments, before anything is started.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (verbose) Log::SetConsoleLevel(Severity::Info);
        // Without --now the options keep the start-up time they came with; an empty text would not
        // parse as a date.
        if (!now.empty()) options.utcNow = ReadDate(now);
        SetWindowSize(options, size);
        if (!lessons.empty()) {
            const auto range = ParseLessonRange(lessons);
            if (!range) throw StartupError("lessons are given as A-B, such as 1-3, not " + lessons);
            // Only the range, the manner of driving, the seed and the job count go on to these
            // runs.
            const LessonRunOptions runs{range->first, range->second, reckless, options.seed, jobs};
            if (!sheet.empty()) return DrawContactSheet(runs, sheet) ? 0 : 1;
            return PlayLessons(runs) ? 0 : 1;
        }
        // Opened before the choice between benchmark and script, so that either can write to it. A
        // null pointer tells them that no times are wanted.
        std::optional<FrameLog> frameLog;
        if (!frameTimes.empty()) frameLog.emplace(frameTimes);
        FrameLog* log = frameLog ? &*frameLog : nullptr;
        if (bench) {
            const Status measured = RunBenchmark(options, std::cout, log);
            if (!measured) fmt::print(stderr, "playtest: {}\n", measured.Error());
            return measured ? 0 : 1;
        }
        std::ifstream file(script);
        // Built whether needed or not: --monkey 50 with seed 7 gives the one-line script "monkey
        // 50 7".
        std::istringstream monkeyScript(fmt::format("monkey {} {}\n", monkey, options.seed));
        // The monkey comes before a script file, and a file before standard input.
        const Status played = Play(options, monkey >= 0 ? monkeyScript : script.empty() ? std::cin : file, log, draw);
        if (!played) fmt::print(stderr, "playtest: {}\n", played.Error());
        return played ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
