/*
 * Runs the pause dialog's side of the game: sound, banner, on-screen controls and driving
 * settings. Show and Resume are a pair, and what Show mutes or hides Resume brings back. The
 * setting methods store a value in VeskGameConstants first and then have UIManager rebuild the
 * drive from it. The Choose methods translate the two-way controls into those setting methods, and
 * ShowDrivingSettings does the reverse when the dialog opens. Manager and panel references are
 * tested before use, so the dialog also works in scenes that lack some of them.
 */
#include "game/play/TazuPauseWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/PauseControl.h"
#include "game/play/UIManager.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {

void TazuPauseWindow::Describe(Type<TazuPauseWindow>& type) {
    type.Extends<PauseWindow>()
        .Field("LevelScene", &TazuPauseWindow::LevelScene)
        .Field("ControlPanel", &TazuPauseWindow::ControlPanel)
        .Field("SoundPanel", &TazuPauseWindow::SoundPanel)
        .Field("PauseMessage", &TazuPauseWindow::PauseMessage)
        .Field("RestartButton", &TazuPauseWindow::RestartButton)
        .Method("Controls", &TazuPauseWindow::Controls)
        .Method("Sounds", &TazuPauseWindow::Sounds)
        .Method("ControlPanelShow", &TazuPauseWindow::ControlPanelShow)
        .Method("SoundPanelShow", &TazuPauseWindow::SoundPanelShow)
        .Method("LoadLevel", &TazuPauseWindow::LoadLevel)
        .Method("LeftHand", &TazuPauseWindow::LeftHand)
        .Method("RightHand", &TazuPauseWindow::RightHand)
        .Method("WheelSteering", &TazuPauseWindow::WheelSteering)
        .Method("ButtonSteering", &TazuPauseWindow::ButtonSteering)
        .Method("ManualGears", &TazuPauseWindow::ManualGears)
        .Field("handChoice", &TazuPauseWindow::handChoice)
        .Field("steeringChoice", &TazuPauseWindow::steeringChoice)
        .Field("gearsChoice", &TazuPauseWindow::gearsChoice)
        .Field("tabChoice", &TazuPauseWindow::tabChoice)
        .Method("ChooseTab", &TazuPauseWindow::ChooseTab)
        .Method("ChooseHand", &TazuPauseWindow::ChooseHand)
        .Method("ChooseSteering", &TazuPauseWindow::ChooseSteering)
        .Method("ChooseGears", &TazuPauseWindow::ChooseGears);
}

void TazuPauseWindow::Show() {
    VeskAdHelper::ToggleBanner(false);
    Dialog->Show();
    if (AudioManager::instance) {
        AudioManager::instance->MuteSfx(true);
        if (GameManager::Instance && GameManager::Instance->BackGroundAudioSource)
            GameManager::Instance->BackGroundAudioSource->SetOutput(AudioManager::instance->MenuMusicMixer);
    }
    // In free drive the restart button is hidden until the unlock flag for Open_World is stored.
    // The key is the shared chapter prefix followed by the mode's name.
    const bool freeDrive = VeskGameConstants::gameMode() == GameMode::Open_World;
    if (freeDrive && RestartButton &&
        !PrefArrayCodec::GetBool(fmt::format("{}Open_World", VeskGameConstants::KEY_ISCHAPTERUNLOCKED)))
        RestartButton->SetActive(false);
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    // The dialog opens on the controls tab whatever was open last time, which has to agree with
    // the first option that ShowDrivingSettings selects for the tab choice.
    if (ControlPanel) ControlPanel->SetActive(true);
    if (SoundPanel) SoundPanel->SetActive(false);
    if (PauseMessage) PauseMessage->SetActive(false);
    ShowDrivingSettings();
}

void TazuPauseWindow::ShowDrivingSettings() {
    const auto show = [](const Ref<SegmentedControl>& choice, bool second) {
        // Selecting without notifying matters here: a notification would run the choice's handler,
        // which could store the setting again or log a tab tap the player never made.
        if (choice) choice->SetSelectedIndexWithoutNotify(second ? 1 : 0);
    };
    // The second option stands for right hand, touch buttons and manual gears. The Choose methods
    // use the same order, so a change in one place needs the same change in the other.
    show(handChoice, VeskGameConstants::CurrentDrivingType() == static_cast<int>(DrivingType::RIGHTHAND));
    show(steeringChoice, VeskGameConstants::CurrentControlType() == static_cast<int>(ControlType::TOUCHBUTTONS));
    show(gearsChoice, VeskGameConstants::IsManualTransmission());
    show(tabChoice, false);
}

void TazuPauseWindow::Resume() {
    if (AudioManager::instance) {
        AudioManager::instance->MuteSfx(false);
        const Ref<AudioSource> music = GameManager::Instance ? GameManager::Instance->BackGroundAudioSource : nullptr;
        if (music && !music->Output()) music->SetOutput(AudioManager::instance->InGameMusicMixer);
    }
    // Show hides the banner without condition, but it comes back only where the in-game banner is
    // switched on.
    if (VeskGameConstants::IsInGameBannerOn()) VeskAdHelper::ToggleBanner(true);
    Time::SetScale(1);
    PauseWindow::Resume();
    if (!UIManager::ui) return;
    // The drive is refreshed and both pedals are set to zero before the controls reappear, so no
    // pedal value from before the pause carries over into the drive.
    UIManager::ui->UpdateDrive();
    UIManager::ui->Accelerator(0);
    UIManager::ui->Brake(0);
    UIManager::ui->ShowOnScreenUI();
}

void TazuPauseWindow::Restart() {
    VeskGameConstants::levelFromSource = "replay_pause";
    // The three calls describe one abandon_level event, a parameter at a time, and the last one
    // alone passes true. A parameter added to the event belongs before that call.
    const std::string event = "abandon_level";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", "pause_restart", true);
    // The level is resumed and the clock set back to normal speed before loading, since the time
    // scale is global and would otherwise carry over into the restarted level.
    PauseControl::ResumeLevel();
    Time::SetScale(1);
    LoadingMultipleScenes::LoadScenes(LoadingMultipleScenes::LastLevelScenes);
}

void TazuPauseWindow::LoadLevel() { Start(RestartAndLoadLevel()); }

Task TazuPauseWindow::RestartAndLoadLevel() {
    co_await Seconds(0.1f);
    // The qualified call runs the base class's restart, not the override above, so this path logs
    // no abandon_level event and doesn't reload the last level scenes itself.
    PauseWindow::Restart();
    const Level* level = GameManager::IsActive() ? GameManager::Instance->Levels().Selected() : nullptr;
    // Without an active game manager, a selected level or a scene pattern, the task ends after the
    // base restart and adds no scene.
    if (!level || LevelScene.empty()) co_return;
    // The pattern comes from scene data, so fmt can't check it at compile time and needs the
    // runtime wrapper. "Level{}" with level 7 gives "Level7", a pattern without braces is used as
    // it stands, and a malformed one throws.
    Scenes::Load(fmt::format(fmt::runtime(LevelScene), level->Number), LoadMode::Additive);
}

void TazuPauseWindow::Controls() {
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "source", "pause", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "controls", true);
    // The other panels are switched off before the chosen one is switched on, so one panel at most
    // is active. Sounds keeps the same order.
    if (PauseMessage) PauseMessage->SetActive(false);
    if (SoundPanel) SoundPanel->SetActive(false);
    if (ControlPanel) ControlPanel->SetActive(true);
}

void TazuPauseWindow::Sounds() {
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "source", "pause", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "sounds", true);
    if (PauseMessage) PauseMessage->SetActive(false);
    if (ControlPanel) ControlPanel->SetActive(false);
    if (SoundPanel) SoundPanel->SetActive(true);
}

namespace {
// Fades a panel through its canvas group and leaves the object active, unlike the tab methods,
// which switch whole objects. Input is turned off together with the alpha, so that a panel nobody
// can see doesn't take touches. A panel without a group is left as it is.
void ShowGroup(const Ref<Object>& panel, bool show) {
    if (!panel) return;
    if (const Ref<CanvasGroup> group = panel->Get<CanvasGroup>()) {
        group->SetAlpha(show ? 1.f : 0.f);
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
    }
}
}  // namespace

void TazuPauseWindow::ControlPanelShow(bool show) { ShowGroup(ControlPanel, show); }
void TazuPauseWindow::SoundPanelShow(bool show) { ShowGroup(SoundPanel, show); }

// UpdateDrive is handed no values, so callers must store the new setting before calling this.
// Without a UI the setting is still kept, and Resume refreshes the drive again later.
void TazuPauseWindow::ApplyDrivingSettings() {
    if (UIManager::ui) UIManager::ui->UpdateDrive();
}

void TazuPauseWindow::LeftHand() {
    VeskGameConstants::CurrentDrivingType.Set(static_cast<int>(DrivingType::LEFTHAND));
    ApplyDrivingSettings();
}

void TazuPauseWindow::RightHand() {
    VeskGameConstants::CurrentDrivingType.Set(static_cast<int>(DrivingType::RIGHTHAND));
    ApplyDrivingSettings();
}

void TazuPauseWindow::WheelSteering() {
    VeskGameConstants::CurrentControlType.Set(static_cast<int>(ControlType::STEERING));
    ApplyDrivingSettings();
}

void TazuPauseWindow::ButtonSteering() {
    VeskGameConstants::CurrentControlType.Set(static_cast<int>(ControlType::TOUCHBUTTONS));
    ApplyDrivingSettings();
}

void TazuPauseWindow::ManualGears(bool manual) {
    VeskGameConstants::IsManualTransmission.Set(manual);
    ApplyDrivingSettings();
}

// Anything other than 1 counts as the first option, so an index of -1 would choose the left hand.
// The three methods below follow the same rule.
void TazuPauseWindow::ChooseHand(int option) { option == 1 ? RightHand() : LeftHand(); }
void TazuPauseWindow::ChooseSteering(int option) { option == 1 ? ButtonSteering() : WheelSteering(); }
void TazuPauseWindow::ChooseGears(int option) { ManualGears(option == 1); }
void TazuPauseWindow::ChooseTab(int option) { option == 1 ? Sounds() : Controls(); }

}  // namespace kerbside
