/*
 * Registers the script commands that wait, read and change preferences, reach into scene objects
 * by name, and report memory. Handlers run later, when a script line names their command, and
 * signal failure by throwing CommandError. Values typed in a script pass through ToPrefValue or
 * ToArgument, where quotes keep a number as text, while stored values are turned back into text by
 * StoredText for printing and comparing. The get and call commands share FindTarget to settle on
 * an object or one of its components.
 */
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

PrefStore& Store() { return Engine::Current().Get<PrefStore>(); }

/// 3 is an integer, 3.0 a real, and "3" or anything else a text.
PrefValue ToPrefValue(const Word& word) {
    // The integer is tried first, because 3 would also parse as a real; 3.0 has to fail here to
    // become one.
    if (const auto number = ParseInt(word.text); number && !word.quoted) return *number;
    if (const auto number = ParseFloat(word.text); number && !word.quoted) return *number;
    return word.text;
}

// A key that is not stored reads as "(unset)", so expecting that very text is met by a missing
// key.
std::string StoredText(const std::string& key) {
    const PrefValue* stored = Store().Find(key);
    return stored ? std::visit([](const auto& value) { return fmt::format("{}", value); }, *stored) : "(unset)";
}

// Unquoted 3 or true becomes the JSON value, while a bare word that is no JSON, or anything in
// quotes, is passed as a string.
Node ToArgument(const Word& word) {
    const Result<Node> parsed = Json::Parse(word.text);
    return parsed && !word.quoted ? *parsed : Node(word.text);
}

// The word "Object" in the component's place picks the object itself; any other is looked up as a
// component's type name.
Entity& FindTarget(const Playtest& playtest, const Arguments& arguments) {
    Object& object = playtest.FindObject(arguments[0].text);
    if (arguments[1].text == "Object") return object;
    const Ref<Component> component = object.GetByTypeName(arguments[1].text);
    if (!component) throw CommandError(object.Path() + " has no " + arguments[1].text);
    return *component;
}

void AddWaits(Playtest& playtest) {
    playtest.AddCommand("wait SECONDS", [&](const Arguments& arguments) {
        // Text that is no number becomes -1, so it meets the same error as a negative one; 0 is
        // accepted.
        const float seconds = ParseFloat(arguments[0].text).value_or(-1);
        if (seconds < 0) throw CommandError("expected a number of seconds");
        playtest.Step(RoundToInt(seconds * Playtest::FramesPerSecond));
    });
    playtest.AddCommand("until scene NAME", [&](const Arguments& arguments) {
        playtest.StepUntil("such scene", [&] { return Scenes::IsLoaded(arguments[0].text); });
    });
}

/// A figure of /proc/self/status, such as "VmRSS", in megabytes.
double StatusMegabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the name at once, or a name would also match a longer field that
        // begins with it.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
        // Takes what lies between the colon and " kB": "VmRSS:  204800 kB" gives 204800, and so
        // 200 megabytes. A figure that does not parse counts as 0.
        return ParseDouble(Trim(line.substr(name.size() + 1, line.find(" kB") - name.size() - 1))).value_or(0) / 1024;
    }
    throw CommandError("the system does not report " + std::string(name));
}

void AddMemory(Playtest& playtest) {
    playtest.AddCommand("memory", [&](const Arguments&) {
        // The anonymous part is the heap, the drivers' buffers and the stacks; the rest is mapped code and files.
        playtest.Print(fmt::format("rss_mb={:.1f} anon_mb={:.1f} peak_rss_mb={:.1f}", StatusMegabytes("VmRSS"),
                                   StatusMegabytes("RssAnon"), StatusMegabytes("VmHWM")));
    });
}

void AddPreferences(Playtest& playtest) {
    playtest.AddCommand("pref KEY", [&](const Arguments& arguments) { playtest.Print(StoredText(arguments[0].text)); });
    playtest.AddCommand("set KEY VALUE", [](const Arguments& arguments) {
        Store().Set(arguments[0].text, ToPrefValue(arguments[1]));
        Store().Save();
    });
    playtest.AddCommand("expect KEY VALUE", [](const Arguments& arguments) {
        const PrefValue* stored = Store().Find(arguments[0].text);
        const std::string text = StoredText(arguments[0].text);
        // Either match will do: the text lets a stored string 3 meet an unquoted 3, and the typed
        // value lets a stored real 2.5 meet 2.50.
        const bool same = text == arguments[1].text || (stored && *stored == ToPrefValue(arguments[1]));
        if (!same) throw CommandError("it is " + text);
    });
    // For amounts that depend on what the town happens to be doing, such as coins paid at a signal.
    playtest.AddCommand("expect-min KEY NUMBER", [](const Arguments& arguments) {
        // Going through the text lets integers, reals and numbers kept as strings compare alike;
        // "(unset)" does not parse, so a missing key fails.
        const std::string text = StoredText(arguments[0].text);
        const std::optional<double> stored = ParseDouble(text);
        const std::optional<double> least = ParseDouble(arguments[1].text);
        if (!least) throw CommandError("expected a number");
        if (!stored || *stored < *least) throw CommandError("it is " + text);
    });
}

void AddReflection(Playtest& playtest) {
    playtest.AddCommand("get OBJECT COMPONENT FIELD", [&](const Arguments& arguments) {
        playtest.Print(FindTarget(playtest, arguments).GetField(arguments[2].text).ToText());
    });
    playtest.AddCommand("call OBJECT COMPONENT METHOD [ARG]", [&](const Arguments& arguments) {
        // Without the optional argument the method is given an empty node.
        const Node argument = arguments.size() > 3 ? ToArgument(arguments[3]) : Node();
        FindTarget(playtest, arguments).CallMethod(arguments[2].text, argument);
    });
}

}  // namespace

void AddBasicCommands(Playtest& playtest) {
    AddWaits(playtest);
    AddPreferences(playtest);
    AddReflection(playtest);
    AddMemory(playtest);
}

}  // namespace kerbside
