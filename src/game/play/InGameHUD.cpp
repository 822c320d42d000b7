/*
 * Runs the two ways into play: a level's intro pages and a race's countdown. The pages advance by
 * NextPage, called once at start and then by key or button, until the counter reaches the number
 * of pages and play begins. The countdown takes control from the player's car and stops the
 * opponent, waits in a task, then releases both. Both paths set the hub's state to INGAME, take
 * the level start time and bring the on-screen controls back.
 */
#include "game/play/InGameHUD.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/races/RaceOpponent.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DeviceSetup.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CarCameras.h"
#include "kits/paths/RouteDriver.h"

namespace kerbside {

void InGameHUD::Describe(Type<InGameHUD>& type) {
    type.Field("allPages", &InGameHUD::allPages)
        .Field("pageCounter", &InGameHUD::pageCounter)
        .Field("isTutorial", &InGameHUD::isTutorial)
        .Field("freeDriveTextiphone", &InGameHUD::freeDriveTextiphone)
        .Field("freeDriveTextipad", &InGameHUD::freeDriveTextipad)
        .Method("NextPage", &InGameHUD::NextPage)
        .Method("ShowTutorial", &InGameHUD::ShowTutorial)
        .Method("StartGame", &InGameHUD::StartGame)
        .Method("ContinuePressedSelectControlScreen", &InGameHUD::ContinuePressedSelectControlScreen)
        .Method("StartGameMission", &InGameHUD::StartGameMission);
}

bool InGameHUD::tutorialCompleted() { return Prefs::GetInt("tutorialCompleted") == 1; }

// Saved at once, so the flag does not depend on a later save.
void InGameHUD::SetTutorialCompleted(bool completed) {
    Prefs::SetInt("tutorialCompleted", completed ? 1 : 0);
    Prefs::Save();
}

// An index outside the list hides every page; NextPage relies on this when its counter reaches the
// list's size.
void InGameHUD::ShowOnly(int page) {
    for (int i = 0; i < static_cast<int>(allPages.size()); ++i)
        if (allPages[i]) allPages[i]->SetActive(i == page);
}

void InGameHUD::OnStart() {
    // The phone text decides whether the choice is made at all; without it the tablet text keeps
    // the state it had.
    if (freeDriveTextiphone) {
        const bool phone = DeviceSize::isPhone();
        freeDriveTextiphone->SetActive(phone);
        if (freeDriveTextipad) freeDriveTextipad->SetActive(!phone);
    }
    // The stored key is set at the end of the block, so these events are logged at the first intro
    // and not again while the key remains.
    if (!Prefs::Has("display_ftue_level_intro")) {
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_content", "content_name", "career", true);
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_level_intro", "content_name",
                                             VeskGameConstants::ChapterPlayed(), false);
        const int level = GamePlayManager::gameManager ? GamePlayManager::gameManager->CurrentLevelNumber() : 0;
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_level_intro", "level", level, true);
        VeskFirebaseHelper::LogFireBaseEvent("ftue_start_level_1", "tap", "tap", true);
        Prefs::SetInt("display_ftue_level_intro", 1);
    }
    ShowOnly(0);
    if (isTutorial) {
        if (tutorialCompleted())
            ShowOnly(static_cast<int>(allPages.size()) - 1);
        else
            Delay("ShowTutorial", 6, [this] { ShowTutorial(); });
    }
    // Muting has to come before NextPage: with a single page that call starts the level at once
    // and unmutes, and muting afterwards would leave the level silent.
    if (AudioManager::instance) AudioManager::instance->MuteSfx(true);
    NextPage();
}

void InGameHUD::OnFrame() {
    // Enter or Space presses the page's button, as a tap would.
    if (Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Space)) NextPage();
}

// Counts first and shows afterwards, so with three pages the call at start shows page 1, the next
// page 2, and the third finds the counter at 3, hides all pages and starts the level. The test is
// for equality, so the start below runs at that one count only.
void InGameHUD::NextPage() {
    ++pageCounter;
    ShowOnly(pageCounter);
    if (pageCounter != static_cast<int>(allPages.size())) return;
    if (AudioManager::instance) AudioManager::instance->MuteSfx(false);
    Owner().SetActive(false);
    CarLink::StartChaseCamera();
    if (auto& hub = GamePlayManager::gameManager) hub->currentGameState = AllGameStates::INGAME;
    Time::SetScale(1);
    VeskGameConstants::levelStartTime = Time::LocalDate();
    Log::Info("LEVEL START TIME {}", VeskGameConstants::levelStartTime.ToString("HH:mm"));
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    Owner().Destroy();
    if (AudioManager::instance) AudioManager::instance->AudioStartLevelValuesSetForFadeInSFX();
}

void InGameHUD::ShowTutorial() { ShowOnly(0); }

// Ends the intro without going through the remaining pages. The object is only made inactive here,
// whereas StartGameMission also destroys it and leaves the start time alone.
void InGameHUD::StartGame() {
    SetTutorialCompleted(true);
    VeskGameConstants::levelStartTime = Time::LocalDate();
    Log::Info("Timing - Timer start");
    ContinuePressedSelectControlScreen();
}

void InGameHUD::ContinuePressedSelectControlScreen() {
    CarLink::StartChaseCamera();
    Owner().SetActive(false);
    Log::Info("OnLevelWasLoaded sceneName {}", Scenes::ActiveName());
}

void InGameHUD::StartGameMission() {
    SetTutorialCompleted(true);
    CarLink::StartChaseCamera();
    Owner().SetActive(false);
    Owner().Destroy();
}

void CountDownTimer::Describe(Type<CountDownTimer>& type) {
    type.Field("Count", &CountDownTimer::Count)
        .Field("CounterText", &CountDownTimer::CounterText)
        .Field("Panel", &CountDownTimer::Panel)
        .Method("InitCountDown", &CountDownTimer::InitCountDown);
}

void CountDownTimer::OnCreate() {
    instance = this;
    if (Panel) Panel->SetActive(false);
    if (CounterText) CounterText->SetText("");
}

namespace {

/// The race opponent, once it is on the grid.
RouteDriver* Opponent() {
    // Null while there is no spawner or no spawned car. Both users look the opponent up afresh, so
    // no raw pointer is kept across the countdown's waits.
    const Ref<MultiplayerAISpawner>& spawner = MultiplayerAISpawner::instance;
    return spawner && spawner->SpawnedAICar ? spawner->SpawnedAICar.Get() : nullptr;
}

}  // namespace

// Both cars are held before the task starts, since its first wait hands control back to the frame
// loop. The opponent's canStop is raised before it is stopped and lowered before it is started
// again.
void CountDownTimer::InitCountDown() {
    if (CarCameras::instance) CarCameras::instance->CamReady();
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::SetActiveControl(*hub->myCar, false);
    if (RouteDriver* opponent = Opponent()) {
        Log::Info("AI deactivated");
        opponent->canStop = true;
        opponent->StopDriving();
    }
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    if (Panel) Panel->SetActive(true);
    Start(CountDown());
}

// With Count at 3, the text shows 3 after 1.25 s, 2 after 2.25 s and 1 after 3.25 s; "Go!!"
// follows at 4.25 s and the cars are released at 5.25 s. Count itself is counted down, so it
// stands at 0 afterwards.
Task CountDownTimer::CountDown() {
    co_await Seconds(0.25f);
    while (Count > 0) {
        co_await Seconds(1);
        if (CounterText) CounterText->SetText(std::to_string(Count));
        --Count;
    }
    co_await Seconds(1);
    if (CounterText) CounterText->SetText("Go!!");
    co_await Seconds(1);
    Log::Info("MULTIPLAYER -->-----------------> Go Start race");
    if (const Ref<Canvas> canvas = Owner().Get<Canvas>()) canvas->SetEnabled(false);
    auto& hub = GamePlayManager::gameManager;
    if (hub) hub->currentGameState = AllGameStates::INGAME;
    // The start time is taken here, after the waits, so the countdown is not part of the race's
    // time.
    VeskGameConstants::levelStartTime = Time::LocalDate();
    // Each race is timed afresh, so an earlier race's finish cannot decide this one.
    VeskGameConstants::PlayerFinishTime = {};
    VeskGameConstants::AIFinishTime = {};
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    if (hub && hub->myCar) CarLink::SetActiveControl(*hub->myCar, true);
    if (RouteDriver* opponent = Opponent()) {
        Log::Info("MULTIPLAYER --> AI started");
        opponent->canStop = false;
        opponent->StartDriving();
    }
}

}  // namespace kerbside
