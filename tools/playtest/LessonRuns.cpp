/*
 * Drives a range of lessons by starting this same program again for each, so one that crashes
 * leaves the others running. PlayLessons shares the lesson numbers among worker threads; each
 * worker calls PlayOne, which feeds a two-line script to the child and boils its output down to
 * one line. Printing waits until all have finished, which keeps the lines in lesson order.
 */
#include "playtest/LessonRuns.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

/// This program, to start again for each lesson.
std::string ThisProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "playtest" : self.string();
}

// Closes the quotes, adds an escaped quote and opens them again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Run {
    int lesson = 0;
    std::string line;  ///< the drive's report, or what went wrong
    bool played = false;
};

/// Plays one lesson in a process of its own, which has its own fresh data folder and the same seed.
Run PlayOne(const std::string& program, const LessonRunOptions& options, int lesson) {
    // Errors join the same pipe, so the last line can tell why a run failed. The pipeline's status
    // is the game's, not printf's.
    const std::string command = fmt::format("printf 'lesson {}\\ndrive {}\\n' | {} --seed {} 2>&1", lesson,
                                            options.reckless ? "reckless" : "careful", Quoted(program), options.seed);
    Run run{.lesson = lesson};
    FILE* child = popen(command.c_str(), "r");
    if (!child) return {lesson, fmt::format("lesson={} result=error why=\"could not start\"", lesson), false};
    std::string output, last;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, child)) output += buffer;
    const int status = pclose(child);
    for (const std::string& line : Split(output, '\n')) {
        if (line.starts_with("lesson=")) run.line = line;
        if (!Trim(line).empty()) last = Trim(line);
    }
    run.played = status == 0 && !run.line.empty();
    if (run.line.empty())
        run.line = fmt::format("lesson={} result=error why=\"{}\"", lesson, last);
    else if (status != 0)
        run.line += fmt::format(" why=\"{}\"", last);
    return run;
}

}  // namespace

std::optional<std::pair<int, int>> ParseLessonRange(const std::string& text) {
    // A single number is both ends: "7" gives 7 to 7, while "5-3" and "0" give nothing.
    const std::vector<std::string> ends = Split(text, '-');
    if (ends.empty() || ends.size() > 2) return std::nullopt;
    const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
    if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
    return std::pair{*first, *last};
}

bool PlayLessons(const LessonRunOptions& options) {
    const std::string program = ThisProgram();
    const int count = options.last - options.first + 1;
    std::vector<Run> runs(static_cast<size_t>(count));
    std::atomic<int> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so the workers fill separate slots and need no lock.
        for (int i = next++; i < count; i = next++)
            runs[static_cast<size_t>(i)] = PlayOne(program, options, options.first + i);
    };
    // The range must hold at least one lesson, or the clamp's bounds cross. Eight jobs for three
    // lessons start three workers.
    const int workers =
        std::clamp(options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::jthread> pool;
    for (int i = 0; i < workers; ++i) pool.emplace_back(work);
    // Destroying the threads joins them, so every slot is filled before it is read.
    pool.clear();
    bool all = true;
    for (const Run& run : runs) {
        fmt::print("{}\n", run.line);
        all &= run.played;
    }
    return all;
}

}  // namespace kerbside
