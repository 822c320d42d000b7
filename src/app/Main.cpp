#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/host/MainLoop.h"
#include "game/Game.h"

using namespace kerbside;

int main(int argc, char** argv) {
    EngineOptions options = DesktopOptions("kerbside");
    std::string windowSize;

    CLI::App commandLine("Kerbside, a driving-school game");
    commandLine.add_option("--data", options.data, "Folder for saves and downloads");
    commandLine.add_option("--settings", options.settings, "Settings file to use in place of the data folder's");
    commandLine.add_option("--window", windowSize, "Play in a window of this size, such as 1280x720");
    commandLine.add_flag("--dev", options.dev, "Development keys, test scenes and cheats");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (!windowSize.empty()) SetWindowSize(options, windowSize);
        Engine engine(options);
        InstallGame(engine);
        StartGame();
        RunInRealTime(engine);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Kerbside cannot run: {}\n", error.what());
        return 1;
    }
}
