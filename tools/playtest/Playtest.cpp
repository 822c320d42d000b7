/*
 * Turns script lines into calls on a running engine. A line is split into words, matched against
 * the command table that the constructor fills, checked for its number of arguments and handed to
 * the command's action, which advances the game through Step. Failures travel as exceptions up to
 * Run, which turns them into one Failure naming the line. Logged faults join that path: the
 * listener keeps the first one, and it is thrown after the next frame or at the end of the
 * command.
 */
#include "playtest/Playtest.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace kerbside {
namespace {

constexpr int PatienceSeconds = 60;

/// Double quotes hold a word together, and a word that begins with '#' starts a comment.
Arguments SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    Arguments words;
    // Skipping blanks first lets a line that ends in spaces stop here instead of yielding an empty
    // word. A '#' inside a word, as in a#b, stays part of it.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        // The flag has to be read before the extraction, which strips the quotes. FindTapTarget
        // needs it to tell a visible text from a path.
        Word& word = words.emplace_back(Word{.quoted = stream.peek() == '"'});
        if (!(stream >> std::quoted(word.text))) throw CommandError("a quotation is not closed");
    }
    return words;
}

}  // namespace

Playtest::Playtest(Engine& engine, std::ostream& output)
    : engine(engine), output(output), faultListener([this](Severity severity, std::string_view message) {
          if (severity == Severity::Fault && firstFault.empty()) firstFault = message;
      }) {
    AddBasicCommands(*this);
    AddPointerCommands(*this);
    AddLessonCommands(*this);
    AddMonkeyCommand(*this);
    AddPopupCommand(*this);
    AddFrameCommand(*this);
}

void Playtest::AddCommand(std::string_view usage, Action action) {
    Command command{.usage = std::string(usage), .action = std::move(action)};
    std::vector<std::string> name;
    // "key NAME [down|up]" is stored under "key" with one to two arguments, "until scene NAME"
    // under "until scene" with exactly one. A name added twice keeps the later command.
    for (const std::string& word : Split(usage, ' ')) {
        const bool optional = word.starts_with('[');
        if (!optional && word == ToLower(word)) {
            name.push_back(word);
            continue;
        }
        ++command.mostArguments;
        if (!optional) ++command.fewestArguments;
    }
    commands[Join(name, " ")] = std::move(command);
}

Status Playtest::Run(std::istream& script) {
    int number = 0;
    std::string line;
    try {
        Step();
        while (std::getline(script, line)) {
            ++number;
            RunLine(number, line);
        }
        return Success{};
    } catch (const std::exception& error) {
        return Failure{
            fmt::format("{}: {}", number == 0 ? "start-up" : fmt::format("line {}: {}", number, line), error.what())};
    }
}

void Playtest::RunLine(int number, std::string_view line) {
    Arguments words = SplitWords(line);
    if (words.empty()) return;

    // The longer name wins, so "until scene X" looks up "until scene" and leaves X as its
    // argument.
    const bool twoWords = words.size() > 1 && commands.contains(words[0].text + " " + words[1].text);
    const auto found = commands.find(twoWords ? words[0].text + " " + words[1].text : words[0].text);
    if (found == commands.end()) throw CommandError("there is no such command");
    words.erase(words.begin(), words.begin() + (twoWords ? 2 : 1));

    const Command& command = found->second;
    if (words.size() < command.fewestArguments || words.size() > command.mostArguments) {
        throw CommandError("usage: " + command.usage);
    }
    during = fmt::format("{} {}", number, found->first);
    command.action(words);
    // Catches a fault logged by an action that ran no frame afterwards.
    ThrowOnFault();
}

void Playtest::ThrowOnFault() const {
    if (!firstFault.empty()) throw CommandError("logged error: " + firstFault);
}

void Playtest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const FrameLog::Span span;
        engine.RunFrame(1.f / FramesPerSecond, drawEachFrame ? Drawing::Draw : Drawing::Skip);
        if (drawEachFrame) engine.Get<Renderer>().Finish();
        if (onFrame) onFrame(span.WallMilliseconds());
        if (frameLog)
            frameLog->Write(during, span, engine.LastFrameTimes(),
                            drawEachFrame ? &engine.Get<Renderer>().LastFrame() : nullptr);
        // Thrown after the log is written, so the frame that logged the fault is still recorded.
        ThrowOnFault();
    }
}

void Playtest::StepUntil(std::string_view what, const std::function<bool()>& reached) {
    // The condition is tested before each frame: one that already holds costs no frame, and the
    // limit is 60 * 30 = 1800 frames of game time, not wall time.
    for (int frame = 0; !reached(); ++frame) {
        if (frame == PatienceSeconds * FramesPerSecond)
            throw CommandError(fmt::format("no {} after {} s", what, PatienceSeconds));
        Step();
    }
}

Object& Playtest::FindObject(const std::string& name) const {
    Ref<Object> found = Object::Find(name);
    // The added slashes make whole path parts match: "Bar/OK" finds "Menu/Bar/OK" but not
    // "Menu/SideBar/OK".
    const auto matches = [&](Object& object) { return ("/" + object.Path()).ends_with("/" + name); };
    if (!found) found = engine.GetStage().Walk(Search::IncludeInactive, matches);
    if (!found) throw CommandError("there is no object " + name);
    return *found;
}

}  // namespace kerbside
