#pragma once

#include "engine/scene/Engine.h"

namespace kerbside {

/// Options for playing on this machine: its clock and time zone, a fresh seed and the player's data folder.
EngineOptions DesktopOptions(std::string_view gameFolderName);

/// Reads "1280x720" into the options. Throws StartupError for anything else.
void SetWindowSize(EngineOptions& options, std::string_view size);

/// Runs and draws frames in real time, at the engine's target rate, until the game or a signal asks to quit.
void RunInRealTime(Engine& engine);

}  // namespace kerbside
