#pragma once

#include <string>

#include "playtest/LessonRuns.h"

namespace kerbside {

/// `playtest --lessons A-B --sheet FILE`: each lesson of the range is started in a process of its own, several at
/// once, and pictured at its start and at its last spot (`frame start`, `frame last`); the pictures go side by side,
/// five lessons to a row, each pair numbered, into one PNG. False when a lesson could not be pictured; the sheet is
/// written all the same, with a grey pair in its place.
bool DrawContactSheet(const LessonRunOptions& options, const std::string& file);

}  // namespace kerbside
