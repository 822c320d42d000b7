/*
 * Runs levels without the normal menus, by hand or unattended. The loader sets the mode, creates
 * the game's services if asked, then loads a city scene with the level scene on top. The
 * unattended tester is polled each frame: it waits for a lesson's hub, checks the lesson's parking
 * spots against the ground, declares a win and steps through the end screens to the next level,
 * pressing Play on loading screens. Its progress lives in two timers and in references to the hub
 * and loading screen already dealt with. A small third component shows an end-screen counter.
 */
#include "game/devtools/LevelHarnesses.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/devtools/ColliderCheck.h"
#include "game/devtools/DevOnly.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/garage/CarCustomisation.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/results/CarUpsell.h"
#include "game/results/GameOverPanel.h"
#include "game/results/InterimScreen.h"
#include "game/shell/LoadingVisualiser.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr float LoadDelay = 1;  ///< s of game time before a test level loads
constexpr float InfoDelay = 1;  ///< s before the end-screen counter is shown

/// The unattended check's lines for one kind of spot, each followed by the spot's index and kind.
struct SpotTexts {
    // Both tables below fill these by position, so the order is binding: the height pair starts
    // with the fault, the reach pair with the pass. Swapping two would print the wrong verdict
    // without any compile error.
    std::string_view heightFault, heightPass, difference, reachPass, reachFault, suffix;
};
constexpr SpotTexts ParkingTexts{
    "<color=red>---AutoLevel Parking Collider is not placed high enough : </color>",
    "<color=green>---AutoLevel Parking Collider is placed sufficiently high : </color>",
    "difference between Parking  Height and Collider : ",
    "<color=green>---AutoLevel Parking Collider is bigger than distance from ground : </color>",
    "<color=red>---AutoLevel Parking Collider is smaller than distance from ground : </color>",
    " parking"};
constexpr SpotTexts CheckpointTexts{
    "<color=red>---AutoLevel Checkpoint Collider is not placed high enough : </color>",
    "<color=green>---AutoLevel Checkpoint Collider is placed sufficiently high : </color>",
    "difference between Checkpoint Height and Collider : ",
    "<color=green>---AutoLevel Checkpoint Collider is bigger than distance from ground : </color>",
    "<color=red>---AutoLevel Checkpoint Collider is smaller than distance from ground : </color>",
    " checkpoint"};

}  // namespace

void CarLevelTestAuto::Describe(Type<CarLevelTestAuto>& type) {
    type.Field("waitSeconds", &CarLevelTestAuto::waitSeconds)
        .Field("lastLevel", &CarLevelTestAuto::lastLevel)
        .Field("testingStarted", &CarLevelTestAuto::testingStarted)
        .Field("levelsChecked", &CarLevelTestAuto::levelsChecked)
        .Field("faultyEntries", &CarLevelTestAuto::faultyEntries)
        .Field("goodEntries", &CarLevelTestAuto::goodEntries)
        .Method("CheckLevel", &CarLevelTestAuto::CheckLevel);
}

void CarLevelTestAuto::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

// Logs one spot's measurements and returns its verdict. Measuring also activates the spot. A bay
// is not judged on highEnough here, which makes this differ from ColliderCheck::Good.
bool CarLevelTestAuto::CheckEntry(MainParker& spot, size_t index) {
    parkObj = &spot.Owner();
    const ColliderCheck check = CheckParkingCollider(spot);
    const SpotTexts& texts = check.parking ? ParkingTexts : CheckpointTexts;
    // Height stays 0 when the spot has no box or no ground lies below it, so there is no distance
    // to print.
    if (check.height > 0) Log::Info("Checkpoint {} - distance: {}", index, check.height);
    // A bay's corners must not float over a low car; a checkpoint's box must stand clear of the road.
    const bool heightGood = check.found && (check.parking ? check.lowEnough : check.highEnough);
    Log::Info("{}{}{}", heightGood ? texts.heightPass : texts.heightFault, index, texts.suffix);
    // Negative when the box ends above the road: a reach of 0.9 under a height of 1.1 gives about
    // -0.2. The verdict itself tolerates a gap of 0.05 m.
    Log::Info("{}{}", texts.difference, check.reach - check.height);
    Log::Info("{}{}{}", check.reachesGround ? texts.reachPass : texts.reachFault, index, texts.suffix);
    // Both parts are needed: a bay with no ground has height 0 and so passes as low enough, but
    // reachesGround is then false and the spot counts as faulty.
    return heightGood && check.reachesGround;
}

// Returns the faults of this lesson alone, while goodEntries and faultyEntries add up over all
// lessons. Without a hub it returns 0 and does not count a level.
int CarLevelTestAuto::CheckLevel() {
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    if (!hub) return 0;
    int faulty = 0;
    for (size_t i = 0; i < hub->allParkings.size(); ++i) {
        // Empty slots are not judged, but the summary line still includes them in its number of
        // spots.
        if (!hub->allParkings[i]) continue;
        const bool good = CheckEntry(*hub->allParkings[i], i);
        // The conditional picks the member itself, not a copy, so the increment lands in the
        // chosen total.
        ++(good ? goodEntries : faultyEntries);
        faulty += good ? 0 : 1;
    }
    ++levelsChecked;
    Log::Info("AutoLevel {}: {} spots, {} faulty", Vesk::CurrentLevelNumber(), hub->allParkings.size(), faulty);
    return faulty;
}

// Uses the hub without testing it; OnFrame calls this only after finding one. The outcome is set
// before the GameOver scene is loaded.
void CarLevelTestAuto::WinLevel() {
    GamePlayManager::gameManager->currentGameState = AllGameStates::GAMEWIN;
    Vesk::Level_win_lose = true;
    Scenes::Load("GameOver");
}

// Takes at most one step a frame: each branch that acts returns, and the timers space the steps by
// waitSeconds.
void CarLevelTestAuto::OnFrame() {
    if (!IsDevelopmentRun()) return;
    // Real time: the loading screen stops the game clock while it offers Play.
    const float now = Time::RealNow();
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    testingStarted = static_cast<bool>(hub);
    // Each lesson once, and only once its loading screen has gone.
    if (testingStarted && hub.Get() != checkedHub.Get() && !LoadingVisualiser::instance &&
        now - resetTime > waitSeconds) {
        // Timer and hub are noted before the check so that the same lesson cannot be checked again
        // while the next scene loads.
        resetTime = now;
        checkedHub = hub;
        // The ground ray accepts all layers, so a traffic car under a box could be taken for the
        // road; traffic is switched off first.
        if (const Ref<Object> traffic = Object::Find("TrafficCarsContainer")) traffic->SetActive(false);
        CheckLevel();
        WinLevel();
        return;
    }
    // Nobody taps the loading screen's Play here.
    if (const Ref<LoadingVisualiser>& loading = LoadingVisualiser::instance;
        loading && loading != pressedPlay && loading->nextPlayButton && loading->nextPlayButton->IsActive()) {
        // Remembers the screen so that its Play is pressed once, even if the button stays active
        // for more frames.
        pressedPlay = loading;
        loading->AllLevelDetailsLoadedOpenScenesNow();
        return;
    }
    // The hub answers a win with the win screen, whose Next leads to the end screen.
    if (InterimScreen::instance && now - resetTime2 > waitSeconds) {
        // The win screen and the end screen share this timer, so the end screen's Next also waits
        // waitSeconds after this step.
        resetTime2 = now;
        InterimScreen::instance->ShowEndScreen();
        return;
    }
    if (GameOverPanel::instance && now - resetTime2 > waitSeconds) {
        resetTime2 = now;
        // A lastLevel of 0 sets no end. With 12, the run stops on the end screen of level 12.
        if (lastLevel > 0 && Vesk::CurrentLevelNumber() >= lastLevel) return;
        GameOverPanel::instance->NextLevel();
    }
}

void LevelTestLoader::Describe(Type<LevelTestLoader>& type) {
    type.Field("LevelToLoad", &LevelTestLoader::LevelToLoad)
        .Field("_gameScope", &LevelTestLoader::_gameScope)
        .Field("_gameMode", &LevelTestLoader::_gameMode)
        .Field("citySceneOverride", &LevelTestLoader::citySceneOverride)
        .Field("testsceneOverride", &LevelTestLoader::testsceneOverride)
        .Method("LoadLevel", &LevelTestLoader::LoadLevel);
}

void LevelTestLoader::OnStart() {
    if (!IsDevelopmentRun()) return;
    Vesk::gameMode.Set(_gameMode);
    if (!_gameScope.empty()) {
        if (const Ref<Object> scope = Resources::LoadTemplate(_gameScope)) {
            scope->Instantiate();
        } else {
            Log::Warning("No such template of the game's services: {}", _gameScope);
        }
    }
    // Delayed so that the services created just above get time to start before LoadLevel asks for
    // GameManager.
    Delay("LoadLevel", LoadDelay, [this] { LoadLevel(); });
}

// Needs an active GameManager, which LoadLevel checks. A level that does not exist only logs a
// warning and leaves the selection as it was.
void LevelTestLoader::SelectLevel() const {
    GameManager& game = *GameManager::Instance;
    // Worlds are numbered from 1, modes from 0: mode value 1 with LevelToLoad 3 selects world 2
    // and the item at index 2.
    const int number = static_cast<int>(_gameMode) + 1;
    World* world = game.Worlds().GetItem(number);
    const size_t index = static_cast<size_t>(LevelToLoad - 1);
    if (!world || LevelToLoad < 1 || index >= world->Levels().Items().size()) {
        Log::Warning("World {} has no level {}", number, LevelToLoad);
        return;
    }
    game.Worlds().SetSelected(number);
    // The world's list has to be installed first, because Levels() on the next line must refer to
    // it. The selection then goes by the item's Number, not its index.
    game.SetLevels(world->SharedLevels());
    game.Levels().SetSelected(world->Levels().Items()[index]->Number);
}

void LevelTestLoader::LoadLevel() {
    // The city goes first because a plain load replaces what is open; the level is then added to
    // it. The other way round, the level would be lost.
    Scenes::Load(citySceneOverride);
    if (GameManager::IsActive()) SelectLevel();
    const std::string scene = testsceneOverride.empty() ? "Level_" + std::to_string(LevelToLoad) : testsceneOverride;
    Vesk::LevelSceneToLoad = scene;
    Scenes::Load(scene, LoadMode::Additive);
}

void InterimTester::Describe(Type<InterimTester>& type) {
    type.Field("testinfo", &InterimTester::testinfo)
        .Method("ShowInfo", &InterimTester::ShowInfo)
        .Method("SimulateInterim", &InterimTester::SimulateInterim);
}

void InterimTester::OnStart() {
    if (IsDevelopmentRun()) Delay("ShowInfo", InfoDelay, [this] { ShowInfo(); });
}

void InterimTester::ShowInfo() {
    if (!CarCustomisation::instance || !testinfo) return;
    testinfo->SetText(fmt::format("{0}_{1}", CarUpsell::CarUpsellOrderCounter(), Vesk::CurrentCar()));
}

void InterimTester::SimulateInterim() {
    // Reloads the current scene, so its components start again and ShowInfo is scheduled anew.
    if (IsDevelopmentRun()) Scenes::Load(Scenes::ActiveName());
}

}  // namespace kerbside
