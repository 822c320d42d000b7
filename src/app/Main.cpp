/*
 * Reads the command line into engine options, builds the engine, installs and starts the game, and
 * runs it until the loop returns. A std::exception thrown on the way ends as one line on stderr
 * and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/host/MainLoop.h"
#include "game/Game.h"
#include "providers/push/PushProvider.h"

using namespace kerbside;

namespace {

PushMessage ParsePushMessage(const std::vector<std::string>& pairs) {
    PushMessage message;
    for (const std::string& pair : pairs) {
        // Only the first = splits the pair, so url=a=b gives the key url and the value a=b. A pair
        // such as =x gives an empty key, and a repeated key keeps its last value.
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) throw StartupError("a push message is KEY=VALUE, not " + pair);
        message.data[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return message;
}

}  // namespace

int main(int argc, char** argv) {
    EngineOptions options = DesktopOptions("kerbside");
    std::string windowSize;
    std::vector<std::string> push;

    CLI::App commandLine("Kerbside, a driving-school game");
    commandLine.add_option("--data", options.data, "Folder for saves and downloads");
    commandLine.add_option("--settings", options.settings, "Settings file to use in place of the data folder's");
    commandLine.add_option("--window", windowSize, "Play in a window of this size, such as 1280x720");
    commandLine.add_flag("--dev", options.dev, "Development keys, test scenes and cheats");
    commandLine.add_option("--push", push, "A push message the player opened, as KEY=VALUE pairs");
    // The macro returns from main itself for --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (!windowSize.empty()) SetWindowSize(options, windowSize);
        if (!push.empty()) PushProvider::DeliverAtStart(ParsePushMessage(push));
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
