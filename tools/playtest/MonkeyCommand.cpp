// `monkey TAPS SEED` presses random visible controls and keys, for `playtest --monkey`: any logged error fails it.
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/PointerHandlers.h"
#include "engine/ui/controls/Selectable.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

/// The keys a player would press: driving, the HUD's buttons, Enter and the back key.
constexpr std::array MonkeyKeys{Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Down, Key::Left,  Key::Right, Key::B,
                                Key::Q, Key::E, Key::G, Key::L, Key::H,  Key::C,    Key::Enter, Key::Escape};
/// One press in this many is a key; the rest are taps.
constexpr int KeyShare = 4;
/// Frames after a press before the next, at most.
constexpr int MostFramesBetween = 20;
/// Presses that leave the same scenes and the same controls before the screen counts as one with no way out. With
/// a few dozen controls, a back button among them is all but sure to have been pressed by then.
constexpr int StuckPresses = 400;

/// Notices a screen that no press leaves: the loaded scenes and the reachable controls stay the same, press after
/// press.
class StuckWatch {
public:
    void See(std::string screen) {
        if (screen == last) {
            ++unchanged;
        } else {
            last = std::move(screen);
            unchanged = 0;
        }
        if (unchanged >= StuckPresses)
            throw CommandError(fmt::format("no way out: {} presses changed nothing on {}", unchanged, last));
    }

private:
    std::string last;
    int unchanged = 0;
};

/// What a player sees of the game: the loaded scenes and what can be pressed.
std::string Screen(const std::vector<std::pair<std::string, Vec2>>& controls) {
    std::string screen = Join(Scenes::LoadedNames(), ",") + " |";
    for (const auto& [path, at] : controls) screen += " " + path;
    return screen;
}

/// Where a finger can reach every control that answers a pointer, sorted by path so that a seed replays.
std::vector<std::pair<std::string, Vec2>> Reachable() {
    std::map<std::string, Vec2> found;
    for (const Ref<Component>& control : Object::FindAllOfType<Component>()) {
        if (!control->IsRunning()) continue;
        if (const auto* selectable = dynamic_cast<const Selectable*>(control.Get());
            selectable && !selectable->IsInteractable())
            continue;
        const bool answers =
            dynamic_cast<PointerClickHandler*>(control.Get()) || dynamic_cast<PointerDownHandler*>(control.Get());
        if (!answers || found.contains(control->Owner().Path())) continue;
        try {
            found[control->Owner().Path()] = AimAt(control->Owner());
        } catch (const CommandError&) {
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace

void AddMonkeyCommand(Playtest& playtest) {
    playtest.AddCommand("monkey TAPS SEED", [&playtest](const Arguments& arguments) {
        const std::optional<int> taps = ParseInt(arguments[0].text), seed = ParseInt(arguments[1].text);
        if (!taps || *taps < 0 || !seed) throw CommandError("expected a number of presses and a seed");
        RandomSource random(static_cast<uint64_t>(*seed));
        int finger = 500, keys = 0;
        std::set<std::string> tapped, scenes;
        StuckWatch stuck;
        for (int press = 0; press < *taps && !Engine::Current().IsQuitRequested(); ++press) {
            const auto controls = Reachable();
            stuck.See(Screen(controls));
            if (controls.empty() || random.Range(0, KeyShare) == 0) {
                const Key key = MonkeyKeys[static_cast<size_t>(random.Range(0, static_cast<int>(MonkeyKeys.size())))];
                Input::Inject(KeyEvent{key, true});
                playtest.Step(random.Range(1, MostFramesBetween));
                Input::Inject(KeyEvent{key, false});
                ++keys;
            } else {
                const auto& [path, at] =
                    controls[static_cast<size_t>(random.Range(0, static_cast<int>(controls.size())))];
                tapped.insert(path);
                Input::Inject(PointerEvent{PointerEvent::Kind::Down, ++finger, at});
                playtest.Step();
                Input::Inject(PointerEvent{PointerEvent::Kind::Up, finger, at});
            }
            playtest.Step(random.Range(1, MostFramesBetween));
            for (const std::string& scene : Scenes::LoadedNames()) scenes.insert(scene);
        }
        playtest.Print(fmt::format("monkey: {} keys, taps on {} controls, scenes {}", keys, tapped.size(),
                                   Join(std::vector<std::string>(scenes.begin(), scenes.end()), ", ")));
    });
}

}  // namespace kerbside
