/*
 * Runs the settings screen from the stored choices: OnStart marks the buttons to match the store
 * and queues the first page, and each later choice is written to the Vesk store or to Prefs,
 * mostly followed by a HUD refresh. The page methods switch panels through ShowPanels, while
 * OnFrame works out the tab colours from the panels that are active, so no page method has to
 * touch them. Option buttons are marked through SelectOnly. Link buttons build their address from
 * the installation's settings and go through OpenLink, which handles a missing connection.
 */
#include "game/settings/SettingsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/play/GamePlayManager.h"
#include "game/play/Pause.h"
#include "game/play/UIManager.h"
#include "game/services/GameServicesHelper.h"
#include "game/services/GooglePlus.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr std::string_view SceneName = "Settings";
constexpr std::string_view DriveKey = "drive";
constexpr int DriveLeft = 1;            ///< "drive": the flipped, left-hand layout
constexpr int DriveRight = 2;           ///< "drive": the right-hand layout
constexpr float FirstPageDelay = 0.7f;  ///< s before the controls page opens
const Color ReviveOn{0.2f, 0.75f, 0.3f, 1}, ReviveOff{0.85f, 0.25f, 0.2f, 1};
const Color InstructorLit{0.96f, 0.85f, 0, 1}, InstructorAlone{1, 1, 1, 1};

void RefreshHud() {
    if (UIManager::ui) UIManager::ui->UpdateDrive();
}

// GoBack relies on this check before it dereferences gameManager.
bool InLevel() { return static_cast<bool>(GamePlayManager::gameManager); }

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An unset sprite leaves the picture that is already there.
void ShowSprite(const Ref<Image>& image, const Asset<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

// A setting that is not a string reads as empty, which ShareAddress takes to mean that there is no
// share page.
std::string SettingText(std::string_view name) {
    const Node& value = Installation::Setting(name);
    return value.IsString() ? value.AsString() : std::string();
}

// The path is joined straight onto "shareUrl", so that setting has to end with a slash. The feed
// names the target, such as "FB" or "Tweet", and is the one part that differs between the share
// buttons.
std::string ShareAddress(std::string_view feed) {
    const std::string base = SettingText("shareUrl");
    if (base.empty()) return {};
    return base + "appsharer/index.php?appID=" + SettingText("packageId") + "&feed=" + std::string(feed) +
           "&source=android";
}

// A key without a translation is shown as the key itself, so the alert never comes up blank.
std::string Localised(std::string_view key) { return GlobalLocalisation::GetText(key).value_or(std::string(key)); }

void NoInternetAlert() {
    Alerts::Show({.title = Localised("Settings.NoInternet.Title"),
                  .message = Localised("Settings.NoInternet.Message"),
                  .buttons = {Localised("Button.Ok")}});
}

}  // namespace

void SettingsManager::Describe(Type<SettingsManager>& type) {
    type.Field("controlsPanel", &SettingsManager::controlsPanel)
        .Field("tutorialsPanel", &SettingsManager::tutorialsPanel)
        .Field("audioPanel", &SettingsManager::audioPanel)
        .Field("selectInstructorPanel", &SettingsManager::selectInstructorPanel)
        .Field("leftHandPanel", &SettingsManager::leftHandPanel)
        .Field("rightHandPanel", &SettingsManager::rightHandPanel)
        .Field("tiltPanel", &SettingsManager::tiltPanel)
        .Field("LHC", &SettingsManager::LHC)
        .Field("RHC", &SettingsManager::RHC)
        .Field("LeftHandButtonSelect", &SettingsManager::LeftHandButtonSelect)
        .Field("RightHandButtonSelect", &SettingsManager::RightHandButtonSelect)
        .Field("RHCTilt", &SettingsManager::RHCTilt)
        .Field("flipControlsToggle", &SettingsManager::flipControlsToggle)
        .Field("buttonControlsImage", &SettingsManager::buttonControlsImage)
        .Field("steeringCongrolImage", &SettingsManager::steeringCongrolImage)
        .Field("tiltCongrolImage", &SettingsManager::tiltCongrolImage)
        .Field("leftButton", &SettingsManager::leftButton)
        .Field("rightButton", &SettingsManager::rightButton)
        .Field("leftSteering", &SettingsManager::leftSteering)
        .Field("rightSteering", &SettingsManager::rightSteering)
        .Field("leftTilt", &SettingsManager::leftTilt)
        .Field("rightTilt", &SettingsManager::rightTilt)
        .Field("tiltSensitivitySlider", &SettingsManager::tiltSensitivitySlider)
        .Field("volumeController", &SettingsManager::volumeController)
        .Field("audioMuteButton", &SettingsManager::audioMuteButton)
        .Field("audioOnButton", &SettingsManager::audioOnButton)
        .Field("switchButton", &SettingsManager::switchButton)
        .Field("Manual_on", &SettingsManager::Manual_on)
        .Field("Manual_off", &SettingsManager::Manual_off)
        .Field("ControlPanelButton", &SettingsManager::ControlPanelButton)
        .Field("TutorialPanelButton", &SettingsManager::TutorialPanelButton)
        .Field("SoundPanelButton", &SettingsManager::SoundPanelButton)
        .Field("tabLit", &SettingsManager::tabLit)
        .Field("tabDim", &SettingsManager::tabDim)
        .Field("SelectInstructor_p1", &SettingsManager::SelectInstructor_p1)
        .Field("SelectInstructor_p2", &SettingsManager::SelectInstructor_p2)
        .Field("moreGamesButton", &SettingsManager::moreGamesButton)
        .Field("privacyButton", &SettingsManager::privacyButton)
        .Field("shareButtons", &SettingsManager::shareButtons)
        .Method("GoBack", &SettingsManager::GoBack)
        .Method("ShowControlsPanel", &SettingsManager::ShowControlsPanel)
        .Method("ShowTutorials", &SettingsManager::ShowTutorials)
        .Method("ShowInstructorSelect", &SettingsManager::ShowInstructorSelect)
        .Method("ShowAudioPanel", &SettingsManager::ShowAudioPanel)
        .Method("ShowSoundPanel", &SettingsManager::ShowSoundPanel)
        .Method("ShowSharePanel", &SettingsManager::ShowSharePanel)
        .Method("ChangeAudioVolume", &SettingsManager::ChangeAudioVolume)
        .Method("ChangeSensitivity", &SettingsManager::ChangeSensitivity)
        .Method("FlipControls", &SettingsManager::FlipControls)
        .Method("MaultransmissionBtn", &SettingsManager::MaultransmissionBtn)
        .Method("StoreTransmission", &SettingsManager::StoreTransmission)
        .Method("SelectLHC", &SettingsManager::SelectLHC)
        .Method("SelectRHC", &SettingsManager::SelectRHC)
        .Method("SelectButtons", &SettingsManager::SelectButtons)
        .Method("SelectButtonsRight", &SettingsManager::SelectButtonsRight)
        .Method("SelectAccelerometer", &SettingsManager::SelectAccelerometer)
        .Method("SelectLeftHandControls", &SettingsManager::SelectLeftHandControls)
        .Method("SelectRightHandControls", &SettingsManager::SelectRightHandControls)
        .Method("SelectTiltControls", &SettingsManager::SelectTiltControls)
        .Method("SwitchRevive", &SettingsManager::SwitchRevive)
        .Method("MoreGames", &SettingsManager::MoreGames)
        .Method("OnGameCenter", &SettingsManager::OnGameCenter)
        .Method("OnFacebook", &SettingsManager::OnFacebook)
        .Method("OnTwitter", &SettingsManager::OnTwitter)
        .Method("ShowEmailComposer", &SettingsManager::ShowEmailComposer)
        .Method("WhatsappShare", &SettingsManager::WhatsappShare)
        .Method("PrivacyPolicyPressed", &SettingsManager::PrivacyPolicyPressed);
}

void SettingsManager::OnEnable() {
    settings = this;
    externalLinkclicked = false;
}

void SettingsManager::OnStart() {
    currentPanel = "control";
    if (switchButton) switchButton->SetColor(GameConstants::isReviveOn ? ReviveOn : ReviveOff);
    // The flag is set again after Resume because ShowControlsPanel tests it: when the first page
    // opens in a lesson, inPause is what makes it set the time scale to 0.
    if (Pause::pause) {
        Pause::pause->Resume();
        Pause::inPause = true;
    }
    // The name given here is the one ShowControlsPanel cancels, so the two strings must stay the
    // same.
    Delay("ShowControlsPanel", FirstPageDelay, [this] { ShowControlsPanel(); });
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    // This must come before FlipControls, which reads the flip toggle and writes "drive" from it.
    // With a left-hand driving type stored and "drive" at 1 or 2, the toggle is first turned on
    // and FlipControls then stores 1. The other way round, the toggle's state from the scene would
    // be stored instead.
    MarkStoredChoices();
    FlipControls();
    // Without an Audio object the sound counts as on, and audioOnButton shows.
    const bool muted = Audio::Find() && Audio::Find()->Volume() == 0;
    Show(audioMuteButton, muted);
    Show(audioOnButton, !muted);
    if (tiltSensitivitySlider) {
        // The range goes first, so that the stored step is set against the new limits and not
        // those the slider had in the scene.
        tiltSensitivitySlider->SetRange(0, static_cast<float>(Vesk::sensitivity.size() - 1));
        tiltSensitivitySlider->SetValueWithoutNotify(static_cast<float>(Vesk::tiltSensitivity()));
    }
    ShowTransmission(Vesk::IsManualTransmission());
    HideUnsetLinks();
}

void SettingsManager::MarkStoredChoices() {
    // The HUD follows the driving type, which other pages change too; only the older layouts 3 and 4 come from "drive".
    int drive = Prefs::GetInt(DriveKey, DriveRight);
    // With 1 stored in "drive" but a right-hand driving type, drive becomes 2 and the right-hand
    // buttons are marked. A stored 3 or 4 passes through unchanged, matches neither branch below,
    // and leaves the buttons and the toggle as they are.
    if (drive == DriveLeft || drive == DriveRight)
        drive = Vesk::CurrentDrivingType() == static_cast<int>(DrivingType::LEFTHAND) ? DriveLeft : DriveRight;
    const bool wheel = Vesk::CurrentControlType() == static_cast<int>(ControlType::STEERING);
    if (drive == DriveLeft) {
        SelectOnly(wheel ? LHC : LeftHandButtonSelect, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect});
        if (flipControlsToggle) flipControlsToggle->SetIsOnWithoutNotify(true);
    } else if (drive == DriveRight) {
        SelectOnly(wheel ? RHC : RightHandButtonSelect, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect});
        if (flipControlsToggle) flipControlsToggle->SetIsOnWithoutNotify(false);
    }
}

// Buttons outside the group keep their state, so a caller has to list every button that may have
// been the selected one, or two could look selected. If chosen is empty, no button matches it and
// the whole group becomes tappable.
void SettingsManager::SelectOnly(const Ref<Button>& chosen, std::initializer_list<Ref<Button>> group) {
    for (const Ref<Button>& button : group) {
        if (button) button->SetInteractable(button != chosen);
    }
}

// Tabs are recomputed each frame from the panels themselves, so they stay right however a panel
// was shown or hidden.
void SettingsManager::OnFrame() {
    ShowTabs();
    if (Input::BackPressed()) GoBack();
}

// Leaving the app sets the flag and coming back clears it, including a flag that OpenLink set.
void SettingsManager::OnApplicationFocus(bool focused) { externalLinkclicked = !focused; }

void SettingsManager::GoBack() {
    // In a lesson whose state is not OTHER, the pause scene is loaded on top again, so the player
    // returns to the pause menu rather than straight into driving.
    if (InLevel() && GamePlayManager::gameManager->currentGameState != AllGameStates::OTHER) {
        Scenes::Load("Pause", LoadMode::Additive);
    }
    // Alone there is nothing under the screen to go back to, so the menu takes its place.
    if (Scenes::LoadedNames().size() <= 1) {
        Scenes::Load("Menu");
        // The menu load replaces this scene, so the unload below is skipped.
        return;
    }
    Scenes::Unload(std::string(SceneName));
}

// Serves both the tab and the delayed opening from OnStart. In a lesson still marked as paused it
// stops the game clock.
void SettingsManager::ShowControlsPanel() {
    ShowInstructorSelect(false);
    if (InLevel() && Pause::inPause) Time::SetScale(0);
    if (currentPanel == "control") currentPanel = "help";
    ShowPanels(true, false, false);
    // If the player taps the tab before the 0.7 s are up, the pending call is dropped, so the page
    // does not open a second time over whatever was chosen since.
    CancelDelayed("ShowControlsPanel");
}

void SettingsManager::ShowTutorials() {
    ShowInstructorSelect(false);
    if (currentPanel == "help") currentPanel = "control";
    ShowPanels(false, true, false);
}

// Hiding the choice brings no page back, which is why the page methods call this with false and
// then pick their own page through ShowPanels.
void SettingsManager::ShowInstructorSelect(bool show) {
    Show(selectInstructorPanel, show);
    if (show) {
        Show(tutorialsPanel, false);
        Show(controlsPanel, false);
    }
}

// Sets all three pages on each call, so opening one closes the others. Callers pass at most one
// true; ShowSharePanel passes none and so clears them all.
void SettingsManager::ShowPanels(bool controls, bool tutorials, bool audio) {
    Show(controlsPanel, controls);
    Show(tutorialsPanel, tutorials);
    Show(audioPanel, audio);
}

void SettingsManager::ShowTabs() {
    const bool controls = controlsPanel && controlsPanel->IsActive();
    const bool tutorials = tutorialsPanel && tutorialsPanel->IsActive();
    if (ControlPanelButton) ControlPanelButton->SetColor(controls ? tabLit : tabDim);
    if (TutorialPanelButton) TutorialPanelButton->SetColor(tutorials ? tabLit : tabDim);
    if (SoundPanelButton) SoundPanelButton->SetColor(audioPanel && audioPanel->IsActive() ? tabLit : tabDim);
    // The sound page lights its own tab but not these texts, which follow the controls and
    // tutorials pages alone.
    for (const Ref<Text>& text : {SelectInstructor_p1, SelectInstructor_p2}) {
        if (text) text->SetColor(controls || tutorials ? InstructorLit : InstructorAlone);
    }
}

// Opens no page: this is the mute switch. Any volume above 0 goes to 0, and 0 goes to full, so a
// level of 0.4 comes back as 1 after two taps because the earlier level is not kept. The icons and
// the stored value follow the state just chosen.
void SettingsManager::ShowAudioPanel() {
    Audio* audio = Audio::Find();
    const bool mute = audio && audio->Volume() > 0;
    if (audio) audio->SetVolume(mute ? 0.f : 1.f);
    Show(audioMuteButton, mute);
    Show(audioOnButton, !mute);
    Prefs::SetInt("Volume", mute ? 0 : 1);
    Prefs::Save();
}

void SettingsManager::ShowSoundPanel() {
    ShowInstructorSelect(false);
    ShowPanels(false, false, true);
}

void SettingsManager::ShowSharePanel() {
    isShowingSharePanel = true;
    ShowPanels(false, false, false);
}

// The level is saved even when there is no Audio object to apply it to.
void SettingsManager::ChangeAudioVolume(float level) {
    if (Audio* audio = Audio::Find()) audio->SetVolume(level);
    Prefs::SetFloat("Volume", level);
    Prefs::Save();
}

void SettingsManager::ChangeSensitivity(float step) {
    // The cast drops the fraction, so 2.9 stores step 2, an index into Vesk::sensitivity like the
    // slider's range.
    Vesk::tiltSensitivity.Set(static_cast<int>(step));
    Prefs::Save();
}

// Takes its answer from the toggle's present state, not from the last stored one, so OnStart can
// call it without flipping anything. With the toggle on it stores 1 in "drive", picks the
// left-hand pictures and shows leftHandPanel; a missing toggle counts as not flipped.
void SettingsManager::FlipControls() {
    const bool flipped = flipControlsToggle && flipControlsToggle->IsOn();
    Prefs::SetInt(DriveKey, flipped ? DriveLeft : DriveRight);
    Vesk::ControlsFlipped.Set(flipped);
    ShowSprite(buttonControlsImage, flipped ? leftButton : rightButton);
    ShowSprite(steeringCongrolImage, flipped ? leftSteering : rightSteering);
    ShowSprite(tiltCongrolImage, flipped ? leftTilt : rightTilt);
    Show(leftHandPanel, flipped);
    Show(rightHandPanel, !flipped);
    const bool wheel = Vesk::CurrentControlType() == static_cast<int>(ControlType::STEERING);
    SelectOnly(wheel ? RHC : RightHandButtonSelect, {RHC, RightHandButtonSelect});
    if (RHCTilt) RHCTilt->SetInteractable(true);
    RefreshHud();
}

// With automatic gears stored, this shows Manual_on and StoreTransmission then stores true. If the
// two ran in the opposite order, the store would already hold true here and Manual_off would show.
void SettingsManager::MaultransmissionBtn() {
    ShowTransmission(!Vesk::IsManualTransmission());
    RefreshHud();
}

void SettingsManager::StoreTransmission() {
    // Wired after MaultransmissionBtn on the same button: that one shows the switched state, this one stores it.
    Vesk::IsManualTransmission.Set(!Vesk::IsManualTransmission());
    // The refresh in MaultransmissionBtn ran before the value changed, so the HUD needs another
    // one now.
    RefreshHud();
}

void SettingsManager::ShowTransmission(bool manual) {
    Show(Manual_on, manual);
    Show(Manual_off, !manual);
}

// The group takes in RHCTilt as well as the four hand buttons, so choosing the wheel also releases
// a selected tilt button.
void SettingsManager::SelectLHC() {
    SelectOnly(LHC, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt});
    Prefs::SetInt(DriveKey, DriveLeft);
    Vesk::CurrentControlType.Set(static_cast<int>(ControlType::STEERING));
    RefreshHud();
}

void SettingsManager::SelectRHC() {
    SelectOnly(RHC, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt});
    Vesk::CurrentControlType.Set(static_cast<int>(ControlType::STEERING));
    RefreshHud();
}

// Stores the same control type as SelectButtonsRight; the two differ just in the button they mark.
void SettingsManager::SelectButtons() {
    SelectOnly(LeftHandButtonSelect, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt});
    Vesk::CurrentControlType.Set(static_cast<int>(ControlType::TOUCHBUTTONS));
    RefreshHud();
}

void SettingsManager::SelectButtonsRight() {
    SelectOnly(RightHandButtonSelect, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt});
    Vesk::CurrentControlType.Set(static_cast<int>(ControlType::TOUCHBUTTONS));
    RefreshHud();
}

void SettingsManager::SelectAccelerometer() {
    SelectOnly(RHCTilt, {LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt});
    RefreshHud();
}

// This and the next two methods leave one of the hand and tilt panels showing. They change the
// view alone and store nothing.
void SettingsManager::SelectLeftHandControls() {
    Show(leftHandPanel, true);
    Show(rightHandPanel, false);
    Show(tiltPanel, false);
}

void SettingsManager::SelectRightHandControls() {
    Show(leftHandPanel, false);
    Show(rightHandPanel, true);
    Show(tiltPanel, false);
}

void SettingsManager::SelectTiltControls() {
    Show(leftHandPanel, false);
    Show(rightHandPanel, false);
    Show(tiltPanel, true);
}

// Flips the shared flag in memory and recolours the button by the same rule OnStart uses; nothing
// is written to Prefs here.
void SettingsManager::SwitchRevive() {
    GameConstants::isReviveOn = !GameConstants::isReviveOn;
    if (switchButton) switchButton->SetColor(GameConstants::isReviveOn ? ReviveOn : ReviveOff);
}

void SettingsManager::HideUnsetLinks() {
    Show(moreGamesButton, Links::IsOpenable(SettingText("moreGamesPage")));
    Show(privacyButton, Links::IsOpenable(SettingText("privacyPolicyUrl")));
    // One check covers the whole share group, because the share addresses differ only in their
    // feed and are all empty when "shareUrl" is.
    Show(shareButtons, Links::IsOpenable(ShareAddress("FB")));
}

void SettingsManager::OpenLink(std::string_view address) {
    // The alert function returns nothing, so it can be returned directly from this void method.
    if (!Network::IsReachable()) return NoInternetAlert();
    if (!Links::Open(address)) {
        Log::Warning("The settings screen could not open a link");
        return;
    }
    // Set only once the link has opened; with no connection or a failed opening the flag keeps its
    // value.
    externalLinkclicked = true;
}

void SettingsManager::MoreGames() { OpenLink(SettingText("moreGamesPage")); }
void SettingsManager::PrivacyPolicyPressed() { OpenLink(SettingText("privacyPolicyUrl")); }
void SettingsManager::OnFacebook() { OpenLink(ShareAddress("FB")); }
void SettingsManager::OnTwitter() { OpenLink(ShareAddress("Tweet")); }

void SettingsManager::WhatsappShare() {
    // The messaging app's own scheme is not a web or store address, and is never opened; the share page is.
    OpenLink(ShareAddress("WhatsApp"));
}

void SettingsManager::ShowEmailComposer() {}

void SettingsManager::OnGameCenter() {
    if (!Network::IsReachable()) return NoInternetAlert();
    if (GameServicesHelper::isAuthenticated()) {
        GameServicesHelper::showAchievements();
        return;
    }
    // Set before authenticate is called, so that the request is already in place whenever the
    // sign-in finishes, even if that happens during the call.
    GameServicesHelper::shouldShowAchievement = true;
    GameServicesHelper::authenticate();
}

}  // namespace kerbside
