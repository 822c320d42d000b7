#include "game/play/TazuPauseWindow.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "game/play/PauseControl.h"
#include "game/play/UIManager.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void TazuPauseWindow::Describe(Type<TazuPauseWindow>& type) {
    type.Field("LevelScene", &TazuPauseWindow::LevelScene)
        .Field("DialogInstance", &TazuPauseWindow::DialogInstance, Required)
        .Field("ControlPanel", &TazuPauseWindow::ControlPanel)
        .Field("SoundPanel", &TazuPauseWindow::SoundPanel)
        .Field("PauseMessage", &TazuPauseWindow::PauseMessage)
        .Field("RestartButton", &TazuPauseWindow::RestartButton)
        .Method("Show", &TazuPauseWindow::Show)
        .Method("Resume", &TazuPauseWindow::Resume)
        .Method("Restart", &TazuPauseWindow::Restart)
        .Method("Controls", &TazuPauseWindow::Controls)
        .Method("Sounds", &TazuPauseWindow::Sounds)
        .Method("ControlPanelShow", &TazuPauseWindow::ControlPanelShow)
        .Method("SoundPanelShow", &TazuPauseWindow::SoundPanelShow)
        .Method("LeftHand", &TazuPauseWindow::LeftHand)
        .Method("RightHand", &TazuPauseWindow::RightHand)
        .Method("WheelSteering", &TazuPauseWindow::WheelSteering)
        .Method("ButtonSteering", &TazuPauseWindow::ButtonSteering)
        .Method("ManualGears", &TazuPauseWindow::ManualGears);
}

void TazuPauseWindow::OnCreate() {
    instance = this;
    if (DialogInstance) DialogInstance->SetActive(false);
}

void TazuPauseWindow::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool TazuPauseWindow::IsShown() const { return DialogInstance && DialogInstance->IsActive(); }

void TazuPauseWindow::Show() {
    VeskAdHelper::ToggleBanner(false);
    DialogInstance->SetActive(true);
    const bool freeDrive = VeskGameConstants::gameMode() == GameMode::Open_World;
    if (freeDrive && RestartButton &&
        !PrefArrayCodec::GetBool(std::string(VeskGameConstants::KEY_ISCHAPTERUNLOCKED).append("Open_World")))
        RestartButton->SetActive(false);
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    if (ControlPanel) ControlPanel->SetActive(true);
    if (SoundPanel) SoundPanel->SetActive(false);
    if (PauseMessage) PauseMessage->SetActive(false);
}

void TazuPauseWindow::Resume() {
    if (VeskGameConstants::IsInGameBannerOn()) VeskAdHelper::ToggleBanner(true);
    Time::SetScale(1);
    VeskFirebaseHelper::LogFireBaseEvent("pause", "source", "tap_screen_button", false);
    VeskFirebaseHelper::LogFireBaseEvent("pause", "button_name", "resume", true);
    PauseControl::ResumeLevel();
    Time::SetScale(1);
    DialogInstance->SetActive(false);
    if (!UIManager::ui) return;
    UIManager::ui->UpdateDrive();
    UIManager::ui->Accelerator(0);
    UIManager::ui->Brake(0);
    UIManager::ui->ShowOnScreenUI();
}

void TazuPauseWindow::Restart() {
    VeskGameConstants::levelFromSource = "replay_pause";
    const std::string event = "abandon_level";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", "pause_restart", true);
    PauseControl::ResumeLevel();
    Time::SetScale(1);
    LoadingMultipleScenes::LoadScenes(LoadingMultipleScenes::LastLevelScenes);
}

void TazuPauseWindow::Controls() {
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "source", "pause", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "controls", true);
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

}  // namespace kerbside
