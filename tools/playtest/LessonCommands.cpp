// `lesson N` opens an academy lesson from wherever the game is, `play` taps from a lesson's loading screen into the
// lesson, and `drive` hands the lesson to the autopilot.
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/LevelDataManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/InGameHUD.h"
#include "game/shell/LoadingCircle.h"
#include "game/shell/LoadingVisualiser.h"
#include "game/state/VeskGameConstants.h"
#include "playtest/Autopilot.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

/// Taps like `tap`: a finger down in one frame and up in the next. The finger is one that no other command uses.
void TapAt(Playtest& playtest, Vec2 at) {
    constexpr int finger = 700;
    Input::Inject(PointerEvent{PointerEvent::Kind::Down, finger, at});
    playtest.Step();
    Input::Inject(PointerEvent{PointerEvent::Kind::Up, finger, at});
    playtest.Step();
}

bool ServicesStand() {
    return !LoadingCircle::instance && LevelDataManager::instance && GameManager::IsActive() &&
           Scenes::LoadedNames().size() > 0;
}

/// Selects lesson `number` of the academy, open or not, as its tile would before loading it.
void SelectLesson(int number) {
    if (!Resources::ReadBytes(fmt::format("scenes/Level_{}.json", number)))
        throw CommandError(fmt::format("there is no lesson {}", number));
    VeskGameConstants::gameMode.Set(GameMode::Academy);
    GameManager& game = *GameManager::Instance;
    game.Worlds().SetSelected(1);
    if (!game.Levels().GetItem(number)) throw CommandError(fmt::format("the academy has no level {}", number));
    game.Levels().SetSelected(number);
}

Ref<Object> PlayButton() {
    const Ref<LoadingVisualiser> loading = Object::FindOfType<LoadingVisualiser>();
    return loading && loading->nextPlayButton && loading->nextPlayButton->IsActive() ? loading->nextPlayButton
                                                                                     : nullptr;
}

/// The first button of the lesson's intro that a finger can reach.
Ref<Object> IntroButton() {
    const Ref<InGameHUD> intro = Object::FindOfType<InGameHUD>();
    if (!intro) return nullptr;
    for (const Ref<Button>& button : intro->Owner().GetAllInChildren<Button>()) {
        if (!button->IsRunning() || !button->IsInteractable()) continue;
        try {
            AimAt(button->Owner());
            return &button->Owner();
        } catch (const CommandError&) {
        }
    }
    return nullptr;
}

bool Playing() {
    const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
    return hub && hub->currentGameState == AllGameStates::INGAME;
}

/// From a lesson's loading screen, taps its Play and then the intro's pages until the lesson runs.
void TapIntoLesson(Playtest& playtest) {
    playtest.StepUntil("loading screen's Play", [] { return PlayButton() != nullptr; });
    // The bar may still be filling behind the button; a finger reaches it once it is up.
    playtest.StepUntil("Play to tap", [] {
        try {
            AimAt(*PlayButton());
            return true;
        } catch (const CommandError&) {
            return false;
        }
    });
    TapAt(playtest, AimAt(*PlayButton()));
    playtest.StepUntil("the lesson's start", [&] {
        if (Playing()) return true;
        if (const Ref<Object> button = IntroButton()) TapAt(playtest, AimAt(*button));
        return Playing();
    });
}

void OpenLesson(Playtest& playtest, int number) {
    playtest.StepUntil("start-up", ServicesStand);
    SelectLesson(number);
    LevelDataManager::instance->LoadCurrentSelectedLevel();
    TapIntoLesson(playtest);
}

}  // namespace

void AddLessonCommands(Playtest& playtest) {
    playtest.AddCommand("lesson N", [&playtest](const Arguments& arguments) {
        const std::optional<int> number = ParseInt(arguments[0].text);
        if (!number || *number < 1) throw CommandError("a lesson is a number from 1");
        OpenLesson(playtest, *number);
    });
    playtest.AddCommand("play", [&playtest](const Arguments&) { TapIntoLesson(playtest); });
    playtest.AddCommand("drive [careful|reckless]", [&playtest](const Arguments& arguments) {
        const std::string style = arguments.empty() ? "careful" : arguments[0].text;
        if (style != "careful" && style != "reckless") throw CommandError("a drive is careful or reckless");
        Autopilot autopilot(playtest, style == "careful" ? DrivingStyle::Careful : DrivingStyle::Reckless);
        const DriveOutcome outcome = autopilot.Drive();
        playtest.Print(outcome.Line());
        if (!outcome.ended) throw CommandError("the lesson did not end: " + outcome.why);
    });
}

}  // namespace kerbside
