#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace kerbside {

/// `playtest --lessons A-B`: which lessons, how they are driven, and how many play at once.
struct LessonRunOptions {
    int first = 1, last = 1;
    bool reckless = false;
    uint64_t seed = 1;
    int jobs = 0;  ///< processes at once; 0 for one a core
};

/// "7" or "1-150".
std::optional<std::pair<int, int>> ParseLessonRange(const std::string& text);

/// Plays each lesson in a process of its own, several at once, and prints one line for each, in order:
/// "lesson=7 result=win stars=3 broken=0 rules=4 seconds=61.2". False when any could not be played to its end.
bool PlayLessons(const LessonRunOptions& options);

}  // namespace kerbside
