#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

class Button;
class Graphic;
class Image;
class Slider;
class Text;
class Toggle;

/// The paged settings screen, the scene "Settings": controls, how to play, sound, and links. It is loaded on top of
/// whatever shows (a lesson's pause, an end screen, the menu) and unloads itself when the player goes back; loaded
/// alone it goes back to the menu. Every choice goes to the store at once, and in a lesson the HUD takes it there
/// and then. An option button that is not interactable is the selected one.
class SettingsManager : public Component {
public:
    static void Describe(Type<SettingsManager>& type);

    static inline Ref<SettingsManager> settings;

    void GoBack();
    void ShowControlsPanel();
    void ShowTutorials();
    void ShowInstructorSelect(bool show);
    void ShowAudioPanel();
    /// Shows the page of sound levels.
    void ShowSoundPanel();
    void ShowSharePanel();
    void ChangeAudioVolume(float level);
    void ChangeSensitivity(float step);
    void FlipControls();
    /// Shows the gear setting opposite to the stored one, and stores nothing.
    void MaultransmissionBtn();
    /// The same button's store, wired after MaultransmissionBtn: flips the stored manual-gear setting.
    void StoreTransmission();
    void SelectLHC();
    void SelectRHC();
    void SelectButtons();
    void SelectButtonsRight();
    void SelectAccelerometer();
    void SelectLeftHandControls();
    void SelectRightHandControls();
    void SelectTiltControls();
    void SwitchRevive();
    void MoreGames();
    void OnGameCenter();
    void OnFacebook();
    void OnTwitter();
    void ShowEmailComposer();
    void WhatsappShare();
    void PrivacyPolicyPressed();

    Ref<Object> controlsPanel, tutorialsPanel, audioPanel, selectInstructorPanel;
    Ref<Object> leftHandPanel, rightHandPanel, tiltPanel;
    Ref<Button> LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt;
    Ref<Toggle> flipControlsToggle;
    /// Pictures of where each way of steering sits, drawn for the left or the right hand as the flip toggle says.
    Ref<Image> buttonControlsImage, steeringCongrolImage, tiltCongrolImage;
    Asset<Sprite> leftButton, rightButton, leftSteering, rightSteering, leftTilt, rightTilt;
    Ref<Slider> tiltSensitivitySlider, volumeController;
    Ref<Object> audioMuteButton, audioOnButton;
    Ref<Graphic> switchButton;
    Ref<Object> Manual_on, Manual_off;
    /// The tabs, lit while their page shows.
    Ref<Graphic> ControlPanelButton, TutorialPanelButton, SoundPanelButton;
    Color tabLit{1, 1, 1, 1}, tabDim{1, 1, 1, 0.55f};
    /// The instructor choice's two texts: lit while a tab's page shows, white while the choice shows alone.
    Ref<Text> SelectInstructor_p1, SelectInstructor_p2;
    /// Link buttons, hidden when the installation names no address for them.
    Ref<Object> moreGamesButton, privacyButton, shareButtons;
    std::string currentPanel = "control";
    bool externalLinkclicked = false;
    bool isShowingSharePanel = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void MarkStoredChoices();
    void ShowTransmission(bool manual);
    void SelectOnly(const Ref<Button>& chosen, std::initializer_list<Ref<Button>> group);
    void ShowPanels(bool controls, bool tutorials, bool audio);
    void ShowTabs();
    void HideUnsetLinks();
    void OpenLink(std::string_view setting);
};

}  // namespace kerbside
