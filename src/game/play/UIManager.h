#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class CameraBrain;
class CarCameras;
class DialogInstance;
class FreeLookCamera;
class Image;
class Slider;
class Sprite;
class Steering;
class Text;
class Toggle;
class UiRect;
class VehicleGUI;

/// The in-level HUD, one per "HUD" scene, published in `ui` when created. It turns the pedals, wheel, buttons and keys
/// into calls on the player car, pays the engine-start and seat-belt rewards once per level, shows the reward toast
/// that every rule reports through, the health bar and the revive offer. Both hands' layouts live in the scene; the
/// current-hand properties pick one by the driving-type setting.
class UIManager : public Component {
public:
    static void Describe(Type<UIManager>& type);

    static inline Ref<UIManager> ui;

    // Driving controls, wired to the HUD's widgets and keys.
    void Accelerator(float value);
    void Brake(float value);
    void StartEngine();
    void StartEngine(bool isON);
    void SeatBelt();
    void SwitchGear();
    void ToggleHeadlights();
    void ToggleUpperDipper();
    void Honk();
    void LeftIndicator();
    void RightIndicator();
    void TurnLeftButton(float value);
    void TurnRightButton(float value);
    void Turn(float amount);
    void ActivateControl();
    void DeactivateControl();
    void tiltSensitivitySet();
    void BackCam();
    void NormalCam();
    void FreeLookButton();

    /// Applies hand, control type and transmission to the layout.
    void UpdateDrive();
    void ShowOnScreenUI();
    void HideOnScreenUI();

    // Messages and panels.
    void ShowRewardPenaltyNotification(int reward, std::string reason);
    void HideReward();
    void ShowNotificationPanel(const std::string& message, bool isImportant);
    void HideNotificationPanel();
    void UpdateDamage();
    void ShowDamageNotification(const std::string& message);
    void ShowBlueprintNotification(const std::string& message);
    void ShowBlinkersNotification();
    void HideBlinkersNotification();
    void UpdateHeadlightButton(int state);
    void BlinkHeadlightsButton();
    void StopHeadlightBlink();

    // Revive.
    void ShowRevivePanel(bool show);
    void WatchAd();
    void NoThanksOnRevive();
    void ReviveVehicle();
    void CloseAd(const std::string& str);

    void ShowFeedbackPanel();
    void BuyInvincibility();
    void HideFeedbackPanel();
    void HideFeedbackPanelLater();
    void WinLevel();
    void LoseLevel();
    void UpdateStars();
    /// The hub's per-frame speed report; the speed read-out lives in the car's gauge.
    void UpdateSpeed(float value);

    // Pause and leaving the level.
    void _Pause();
    /// The HUD's pause button: in a race it asks whether to leave, elsewhere it pauses.
    void PauseButton();
    /// Asks whether to leave the race; the race runs on behind the question.
    void _PauseMultiplayer();
    /// The answer to that question: Yes goes back to the menu.
    void GoToRaceSelect(DialogInstance& dialog);
    void OpenSettings();
    void ShowOfferWall();
    void GotoModeSelect();
    void StartLevelDelayedMain();
    void MoreGames();
    void ToGarage();
    /// A picture of the whole texture resource `name`; null when there is none.
    static Asset<Sprite> GetSpriteFromResources(const std::string& name);
    /// A race opponent is on the road.
    static bool InRace();

    // First-time help.
    void ShowInGameTutorial();
    void InGameTutorialPanel();
    void ShowFirstTimeTutorial();

    // Current-hand controls.
    Ref<Button> brakeButton() const;
    Ref<Button> accButton() const;
    Ref<Steering> steering() const;
    Ref<Toggle> engineButton() const;
    Ref<Object> touchButtons() const;
    Ref<Object> seatBeltButton() const;
    Ref<Object> manualGearButton() const;
    Ref<Object> TiltPanel() const;
    Ref<Object> ControlPanel() const;
    Ref<Image> headlightButtonImage() const;
    Ref<Object> tutorialPanel() const;
    Ref<Object> blinkersNotificationPanel() const;
    /// The current hand's on-screen wheel object, and the HUD's own wheel on it.
    Ref<Object> wheelObject() const;
    /// Shows the car's speed and gear on the HUD's gauge, through the car's own read-out.
    void ShowGaugeOf(Object& car);

    /// True once the first-time tutorial has been passed.
    static bool TutorialDone();
    static void SetTutorialDone(bool done);
    /// The text of a localisation key in the current language; `fallback`, or else the key, where there is none.
    static std::string GlobalText(std::string_view key, std::string_view fallback = {});
    /// Steering from the arrow keys, -1..1, added to the wheel's.
    float KeySteer() const;

    bool engineStarted = false;
    bool seatBeltOn = false;
    bool seatBeltRewarded = false;
    bool startEngineByAccBrake = false;
    bool headlightsOn = false;
    int currentGear = 0;  // 0 forward, 1 reverse
    bool freelook = true;
    bool systemBool = false;
    std::string CoinsUIMessage;

    Ref<Object> onScreenUIPanel;
    Ref<Object> LHPanel, RHPanel;
    Ref<Button> LeftBrakeButton, RightBrakeButton;
    Ref<Button> LeftAccButton, RightAccButton;
    Ref<Steering> LeftSteering, RightSteering;
    Ref<Toggle> LeftEngineButton, RightEngineButton;
    Ref<Object> touchButtonsLeft, touchButtonsRight;
    Ref<Object> LeftSeatBeltButton, RightSeatBeltButton;
    Ref<Object> LeftManualButton, RightManualButton;
    Ref<Object> LeftTiltPanel, RightTiltPanel;
    Ref<Object> LeftControlPanel, RightControlPanel;
    Ref<Image> LeftHeadlightButton, RightHeadlightButton;
    Ref<Object> LeftTutorialPanel, RightTutorialPanel;
    Ref<Object> leftBlinkersNotification, rightBlinkersNotification;
    Ref<Object> LeftWheelObject, RightWheelObject;
    Ref<Object> LHgearOn, RHgearOn, LHgearReverse, RHgearReverse;
    Ref<UiRect> freeLookTouch;  ///< where a one-finger drag turns the free-look rig
    Ref<CameraBrain> brain;
    Ref<FreeLookCamera> freeLookObj;
    Ref<CarCameras> cameras;
    std::string SeatBeltIndicatorText = "you have to put the seat belts on!!";
    std::string SeatBeltNotificationText = "PLEASE FASTEN YOUR SEAT BELTS BEFORE DRIVING!";
    Ref<Slider> testSlider;
    Ref<Text> displaySensitivity;
    Ref<Text> carTypetext;
    Ref<Text> speedText;  // the gauge's speed, written by the car's read-out
    Ref<Text> gearText;

    std::string CoinsAddedText = "Coins Added";
    std::string CoinsLostText = "Coins Lost";
    Ref<Object> rewardPenaltyNotification;
    Ref<Text> rewardText;
    Ref<Text> coinsRewardText;
    Color greenCoinsColor{0.2f, 0.8f, 0.3f, 1};
    Color redCoinsColor{0.9f, 0.25f, 0.2f, 1};
    Ref<Text> healthCountText;
    Ref<Image> DamageFill;
    Color FullHealthColor{0.2f, 0.8f, 0.3f, 1};
    Color NoHealthColor{0.9f, 0.25f, 0.2f, 1};
    std::string firstDamageKey = "Damage.First";
    std::string lastDamageKey = "Damage.Last";
    Ref<Object> notificationPanel;
    Ref<Text> notificationTextCenter;
    Color headlightOffColor{0.6f, 0.6f, 0.6f, 1};
    /// The button's look while the lamps are lit; the scene gives it the accent, so that its white glyph still shows.
    Color headlightOnColor = Colors::White;
    Asset<Sprite> headlightUpper;
    Asset<Sprite> headlightDipper;
    TaskHandle headlightBlink;
    bool showHeadlightButton = true;
    Ref<Object> revivePanel;
    Ref<Object> pauseButton;
    Ref<DialogInstance> RaceExitPopup;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void Indicator(bool left);
    void DismissTutorial();
    void CheckSeatBelt(bool pressed);
    void NoteUserAction();
    void TakeCameras();
    void RecentreCamera();
    Task TurnFreeLookOff();
    Task BlinkHeadlightImage();
    void FollowFreeLookDrag();
    void ReadKeys();
    Task LoadMainLater();

    std::string _coinsAddedMessage;
    std::string _coinsLostMessage;
    float keySteer = 0;
};

}  // namespace kerbside
