// `tap-past T` taps T once a finger can reach it, first answering each popup that covers it as a player in a hurry
// would: "Later", "Close", "No thanks" and the like before anything that pays or charges.
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/controls/Button.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

/// The answers a hurried player picks, best first, matched against a button's name or its label.
constexpr std::array PreferredAnswers{"Later", "Close", "No thanks", "NoThanks", "Skip",  "Not now", "Cancel",
                                      "OK",    "Ok",    "Continue",  "Collect",  "Claim", "Back"};

/// Frames to let an answered popup go before answering again.
constexpr int SettleFrames = 2 * Playtest::FramesPerSecond;

std::string Label(const Object& button) {
    for (const Ref<Text>& text : button.GetAllInChildren<Text>())
        if (text->IsRunning() && !text->GetText().empty()) return std::string(Trim(text->Layout().plain));
    return {};
}

bool Reachable(const Object& object) {
    try {
        AimAt(object);
        return true;
    } catch (const CommandError&) {
        return false;
    }
}

/// The button of a covering popup that a hurried player would press, if one can be reached.
Ref<Object> Answer(const Object& target) {
    std::vector<Ref<Object>> reachable;
    for (const Ref<Button>& button : Object::FindAllOfType<Button>()) {
        if (!button->IsRunning() || !button->IsInteractable() || button->Owner().IsWithin(target)) continue;
        if (Reachable(button->Owner())) reachable.push_back(&button->Owner());
    }
    for (const std::string_view answer : PreferredAnswers) {
        for (const Ref<Object>& button : reachable)
            if (button->Name() == answer || Label(*button) == answer) return button;
    }
    return nullptr;
}

void TapAt(Playtest& playtest, Vec2 at) {
    constexpr int finger = 800;
    Input::Inject(PointerEvent{PointerEvent::Kind::Down, finger, at});
    playtest.Step();
    Input::Inject(PointerEvent{PointerEvent::Kind::Up, finger, at});
    playtest.Step();
}

/// A popup may take a moment to go after its answer; pressing again meanwhile would be a second answer.
void SettleAfter(Playtest& playtest, Object& answer) {
    const Ref<Object> pressed(&answer);
    for (int frame = 0; frame < SettleFrames && pressed && Reachable(*pressed); ++frame) playtest.Step();
}

}  // namespace

void AddPopupCommand(Playtest& playtest) {
    playtest.AddCommand("tap-past T", [&playtest](const Arguments& arguments) {
        std::vector<std::string> answered;
        std::optional<Vec2> at;
        playtest.StepUntil("way past the popups", [&] {
            try {
                at = AimAt(FindTapTarget(playtest, arguments[0]));
                return true;
            } catch (const CommandError&) {
            }
            const Ref<Object> target = [&]() -> Ref<Object> {
                try {
                    return &FindTapTarget(playtest, arguments[0]);
                } catch (const CommandError&) {
                    return nullptr;
                }
            }();
            if (!target) return false;
            if (const Ref<Object> answer = Answer(*target)) {
                answered.push_back(answer->Path());
                TapAt(playtest, AimAt(*answer));
                SettleAfter(playtest, *answer);
            }
            return false;
        });
        for (const std::string& path : answered) playtest.Print("answered " + path);
        TapAt(playtest, *at);
    });
}

}  // namespace kerbside
