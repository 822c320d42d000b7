#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "playtest/FrameLog.h"

namespace kerbside {

/// A command could not do what it was told.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One word of a command line.
struct Word {
    std::string text;
    bool quoted = false;
};
using Arguments = std::vector<Word>;

/// Drives a running engine from a script, one command a line, on a virtual 30 Hz clock.
class Playtest {
public:
    using Action = std::function<void(const Arguments&)>;

    Playtest(Engine& engine, std::ostream& output);

    /// `usage` is the command's lower-case words, then its ARGUMENTS and [OPTIONAL] ones: "until scene NAME".
    void AddCommand(std::string_view usage, Action action);
    /// Stops at the first command that fails or that logs a fault, and names its line.
    Status Run(std::istream& script);

    // For commands. Each throws CommandError on failure.
    void Step(int frames = 1);
    void StepUntil(std::string_view what, const std::function<bool()>& reached);
    /// By name or path; an active object is preferred.
    Object& FindObject(const std::string& name) const;
    void Print(std::string_view line) { output << line << std::endl; }

    static constexpr int FramesPerSecond = 30;
    /// Told the wall-clock milliseconds of each frame that `Step` runs, for benchmarks.
    std::function<void(double milliseconds)> onFrame;
    /// Where each frame's times go, if anywhere.
    FrameLog* frameLog = nullptr;
    /// Draws and finishes every frame, as the game does, rather than only for pictures.
    bool drawEachFrame = false;
    /// Names what runs in the frame log until the next command.
    void Label(std::string what) { during = std::move(what); }

private:
    struct Command {
        std::string usage;
        size_t fewestArguments = 0;
        size_t mostArguments = 0;
        Action action;
    };

    void RunLine(int number, std::string_view line);
    void ThrowOnFault() const;

    Engine& engine;
    std::ostream& output;
    std::map<std::string, Command> commands;
    std::string firstFault;
    std::string during = "0 start-up";  ///< the script's line number and command, for the frame log
    Log::Listener faultListener;
};

/// The centre of a control on screen, where a pointer would reach it; throws CommandError when it is hidden, covered
/// or off screen. A label may stand for the control below it.
Vec2 AimAt(const Object& target);
/// What `tap T` aims at: an object by name or path, or, quoted, a visible text.
Object& FindTapTarget(const Playtest& playtest, const Word& word);

/// wait, until scene, pref, set, expect, get, call and memory.
void AddBasicCommands(Playtest& playtest);
/// tap, hold, release, drag, key, ui, until text, show and shot.
void AddPointerCommands(Playtest& playtest);
/// lesson, play and drive.
void AddLessonCommands(Playtest& playtest);
/// frame, a picture of a lesson's start or last spot.
void AddFrameCommand(Playtest& playtest);
/// monkey, for `playtest --monkey`.
void AddMonkeyCommand(Playtest& playtest);
/// tap-past, which answers the popups in the way first.
void AddPopupCommand(Playtest& playtest);

/// `playtest --bench`: plays the busiest lesson and prints its costs as `name=value` lines.
Status RunBenchmark(EngineOptions options, std::ostream& output, FrameLog* frameLog = nullptr);

}  // namespace kerbside
