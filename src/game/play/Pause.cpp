/*
 * Drives a pause panel and its confirmation panels by switching objects on and off, with the time
 * scale put back to 1 on several of the ways out. Each question has a method that opens it and a
 * pair that answers yes or no. Creation publishes the instance and sets the static inPause, which
 * Resume clears. Leaving for home and leaving for level select share one confirmation panel, told
 * apart by OnClickedLevelHome.
 */
#include "game/play/Pause.h"

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "game/play/UIManager.h"
#include "game/services/VeskAdHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

namespace {
void Show(const Ref<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

void Pause::Describe(Type<Pause>& type) {
    type.Field("pausePanel", &Pause::pausePanel)
        .Field("reallyWantToQuitPanel", &Pause::reallyWantToQuitPanel)
        .Field("reallyWantToRestartPanel", &Pause::reallyWantToRestartPanel)
        .Field("reallyWantToGoToGaragePanel", &Pause::reallyWantToGoToGaragePanel)
        .Field("sensitivitySlider", &Pause::sensitivitySlider)
        .Field("CarOnGarageBtn", &Pause::CarOnGarageBtn)
        .Field("lhcSelectBtn", &Pause::lhcSelectBtn)
        .Field("lhcSelectedBtn", &Pause::lhcSelectedBtn)
        .Field("rhcSelectBtn", &Pause::rhcSelectBtn)
        .Field("rhcSelectedBtn", &Pause::rhcSelectedBtn)
        .Field("CarUnlockBlip", &Pause::CarUnlockBlip)
        .Field("sfxSlider", &Pause::sfxSlider)
        .Field("musicSlider", &Pause::musicSlider)
        .Method("ChangeSensitivity", &Pause::ChangeSensitivity)
        .Method("Resume", &Pause::Resume)
        .Method("Home", &Pause::Home)
        .Method("LevelSelect", &Pause::LevelSelect)
        .Method("Yes", &Pause::Yes)
        .Method("No", &Pause::No)
        .Method("Restart", &Pause::Restart)
        .Method("RestartYes", &Pause::RestartYes)
        .Method("RestartNo", &Pause::RestartNo)
        .Method("OpenSettings", &Pause::OpenSettings)
        .Method("AskGoToGarage", &Pause::AskGoToGarage)
        .Method("GoToGarageYes", &Pause::GoToGarageYes)
        .Method("GoToGarageNo", &Pause::GoToGarageNo);
}

void Pause::OnCreate() {
    pause = this;
    // Being static, this flag outlives the object, so destroying the panel does not reset it.
    inPause = true;
    Show(pausePanel, true);
    if (sensitivitySlider) sensitivitySlider->SetValue(static_cast<float>(VeskGameConstants::tiltSensitivity()));
    // Only the garage picture may follow this return; setup placed below it would be skipped in a
    // scene without that button.
    if (!CarOnGarageBtn) return;
    // The upper bound of Range is exclusive, so 1 and 9 + 1 = 10 draw from 1 to 9. If the picture
    // cannot be found, the button keeps the sprite it has.
    const int picture = Random::Range(FirstGaragePicture, LastGaragePicture + 1);
    if (Asset<Sprite> sprite = UIManager::GetSpriteFromResources(std::to_string(picture)))
        CarOnGarageBtn->SetSprite(std::move(sprite));
}

void Pause::ChangeSensitivity() {
    if (!sensitivitySlider) return;
    // Stored as a whole step: 7.6 keeps 7.
    VeskGameConstants::tiltSensitivity.Set(static_cast<int>(sensitivitySlider->Value()));
    Prefs::Save();
}

void Pause::Resume() {
    Time::SetScale(1);
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    inPause = false;
}

void Pause::Home() {
    Show(pausePanel, false);
    Show(reallyWantToQuitPanel, true);
    OnClickedLevelHome = true;
}

// Opens the same question as Home but leaves OnClickedLevelHome unset.
void Pause::LevelSelect() {
    Show(pausePanel, false);
    Show(reallyWantToQuitPanel, true);
}

void Pause::Yes() {
    Time::SetScale(1);
    OnClickedLevelHome = false;
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckForInterstitial();
}

// Answers both Home and LevelSelect, so it clears the flag whichever of them asked.
void Pause::No() {
    Show(pausePanel, true);
    Show(reallyWantToQuitPanel, false);
    OnClickedLevelHome = false;
}

void Pause::Restart() {
    Show(pausePanel, false);
    Show(reallyWantToRestartPanel, true);
}

void Pause::RestartYes() {
    // In the open world this returns before touching anything: time keeps its scale and the
    // confirmation stays open.
    if (VeskGameConstants::gameMode() == GameMode::Open_World) return;
    Time::SetScale(1);
    LoadingMultipleScenes::LoadScenes(LoadingMultipleScenes::LastLevelScenes);
}

void Pause::RestartNo() {
    Show(pausePanel, true);
    Show(reallyWantToRestartPanel, false);
}

void Pause::OpenSettings() {
    // Additive loading keeps the level's scenes in place beneath the settings.
    if (Scenes::Exists("Settings")) Scenes::Load("Settings", LoadMode::Additive);
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    // Time is put back to 1 only if the pause scene was really up; opened from elsewhere, the
    // settings leave the scale alone.
    if (Scenes::IsLoaded("Pause")) {
        Scenes::Unload("Pause");
        Time::SetScale(1);
    }
}

// Unlike the other questions, this one opens without hiding the pause panel, so GoToGarageNo has
// only its own panel to close.
void Pause::AskGoToGarage() { Show(reallyWantToGoToGaragePanel, true); }

void Pause::GoToGarageYes() {
    if (Scenes::Exists("Garage")) Scenes::Load("Garage");
}

void Pause::GoToGarageNo() { Show(reallyWantToGoToGaragePanel, false); }

// There is no matching OnDisable here, so the banner stays hidden until other code turns it on.
void PausebannerHide::OnEnable() { VeskAdHelper::ToggleBanner(false); }

}  // namespace kerbside
