/*
 * Turns HUD input into calls on the player's car through CarLink and settles the engine and
 * seat-belt coins on the way. The car is reached through the GamePlayManager hub at each use, and
 * either may be absent, so the controls check both first. The pedals, the engine toggle and the
 * belt button share a few flags: whichever acts first decides whether a reward, a penalty or
 * nothing follows. OnCreate publishes the HUD, OnStart lays it out for the chosen hand and
 * controls, and OnFrame then handles keys and the camera drag.
 */
#include "game/play/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/PauseControl.h"
#include "game/play/Tutorials.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/DrivingControls.h"

namespace kerbside {

namespace {

bool RightHand() { return VeskGameConstants::CurrentDrivingType() == static_cast<int>(DrivingType::RIGHTHAND); }
bool FreeDrive() { return VeskGameConstants::gameMode() == GameMode::Open_World; }
bool ButtonSteering() { return VeskGameConstants::CurrentControlType() == static_cast<int>(ControlType::TOUCHBUTTONS); }
// Accepts null, so the layout code can pass widgets the scene has left unassigned.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}
// Gives 0 when no manager or level is there, which falls outside the range of 1 to 3 that Brake
// softens.
int SelectedLevelNumber() {
    if (!GameManager::IsActive() || !GameManager::Instance->Levels().Selected()) return 0;
    return GameManager::Instance->Levels().Selected()->Number;
}
// Comes from the hub, not from the selected level as above; without a hub it is 0, so
// CheckSeatBelt does not treat it as level 1.
int CurrentLevel() { return GamePlayManager::gameManager ? GamePlayManager::gameManager->CurrentLevelNumber() : 0; }

}  // namespace

// This and the getters below read the setting at each call, so a change of hand shows at the next
// use. A kept result would still point at the old hand's widget, and any of them can be null.
Ref<Button> UIManager::brakeButton() const { return RightHand() ? RightBrakeButton : LeftBrakeButton; }
Ref<Button> UIManager::accButton() const { return RightHand() ? RightAccButton : LeftAccButton; }
Ref<Steering> UIManager::steering() const { return RightHand() ? RightSteering : LeftSteering; }
Ref<Toggle> UIManager::engineButton() const { return RightHand() ? RightEngineButton : LeftEngineButton; }
Ref<Object> UIManager::touchButtons() const { return RightHand() ? touchButtonsRight : touchButtonsLeft; }
Ref<Object> UIManager::seatBeltButton() const { return RightHand() ? RightSeatBeltButton : LeftSeatBeltButton; }
Ref<Object> UIManager::manualGearButton() const { return RightHand() ? RightManualButton : LeftManualButton; }
Ref<Object> UIManager::TiltPanel() const { return RightHand() ? RightTiltPanel : LeftTiltPanel; }
Ref<Object> UIManager::ControlPanel() const { return RightHand() ? RightControlPanel : LeftControlPanel; }
Ref<Image> UIManager::headlightButtonImage() const { return RightHand() ? RightHeadlightButton : LeftHeadlightButton; }
Ref<Object> UIManager::tutorialPanel() const { return RightHand() ? RightTutorialPanel : LeftTutorialPanel; }
Ref<Object> UIManager::blinkersNotificationPanel() const {
    return RightHand() ? rightBlinkersNotification : leftBlinkersNotification;
}
Ref<Object> UIManager::wheelObject() const { return RightHand() ? RightWheelObject : LeftWheelObject; }
void UIManager::ShowGaugeOf(Object& car) {
    // One label is enough to go on; the missing one is handed over as null. An existing read-out
    // on the car is reused, so repeated calls do not add a second.
    if (!speedText && !gearText) return;
    Ref<VehicleGUI> gauge = car.Get<VehicleGUI>();
    if (!gauge) gauge = &car.Add<VehicleGUI>();
    gauge->speedText = speedText;
    gauge->GearText = gearText;
}

bool UIManager::TutorialDone() { return Prefs::GetInt("TutorialDone") == 1; }

void UIManager::SetTutorialDone(bool done) {
    Prefs::SetInt("TutorialDone", done ? 1 : 0);
    Prefs::Save();
}

void UIManager::OnCreate() {
    ui = this;
    // The scene names the words by key; a plain word without text in the table is shown as it stands.
    _coinsAddedMessage = GlobalText(CoinsAddedText);
    _coinsLostMessage = GlobalText(CoinsLostText);
}

void UIManager::OnStart() {
    TakeCameras();
    HideOnScreenUI();
    UpdateDrive();
    // The button is held as an Image, so its owner object is what gets switched; a missing image
    // becomes a null reference that SetActive ignores.
    SetActive(LeftHeadlightButton ? Ref<Object>(&LeftHeadlightButton->Owner()) : nullptr, showHeadlightButton);
    SetActive(RightHeadlightButton ? Ref<Object>(&RightHeadlightButton->Owner()) : nullptr, showHeadlightButton);
    ++GameConstants::gamesPlayed;
    Prefs::SetInt("First Time", 1);
    // If the car is not there yet, no gauge is attached here, and ShowGaugeOf has to be called
    // once it is.
    if (auto& hub = GamePlayManager::gameManager; hub && hub->myCar) ShowGaugeOf(CarLink::ObjectOf(*hub->myCar));
    HideOnScreenUI();
    UpdateDamage();
}

void UIManager::OnDestroy() {
    // A newer HUD may already have published itself; clearing unconditionally would wipe its
    // reference.
    if (ui == this) ui = nullptr;
}

void UIManager::UpdateDrive() {
    SetActive(LHPanel, !RightHand());
    SetActive(RHPanel, RightHand());
    SetActive(manualGearButton(), VeskGameConstants::IsManualTransmission());
    // Touch buttons and wheel exclude each other: any control type but TOUCHBUTTONS shows the
    // wheel. Only the current hand's widgets are set, so this has to run again after the hand
    // changes.
    SetActive(touchButtons(), ButtonSteering());
    SetActive(wheelObject(), !ButtonSteering());
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::TakeTransmissionSetting(*hub->myCar);
}

void UIManager::ShowOnScreenUI() {
    const auto& hub = GamePlayManager::gameManager;
    // Outside INGAME this does nothing; it does not hide a panel that is already up.
    if (onScreenUIPanel && hub && hub->currentGameState == AllGameStates::INGAME) onScreenUIPanel->SetActive(true);
}

void UIManager::HideOnScreenUI() { SetActive(onScreenUIPanel, false); }

// Both pedals call this first, so touching one closes the help. Once the panel is inactive it
// returns at once, and the stored key keeps the event to a single report even if the panel is
// shown again later.
void UIManager::DismissTutorial() {
    const Ref<Object> panel = tutorialPanel();
    if (!panel || !panel->IsActive()) return;
    panel->SetActive(false);
    if (!Prefs::Has("ftue_tutorial_tap")) {
        VeskFirebaseHelper::LogFireBaseEvent("tap_ftue_tutorial", "tap", "tap", false);
        Prefs::SetInt("ftue_tutorial_tap", 1);
    }
    InGameTutorialPanel();
}

void UIManager::CheckSeatBelt(bool pressed) {
    if (seatBeltRewarded) return;
    // Set before anything is decided, so the first call settles the matter: later pedal presses
    // are not checked, and a belt fastened afterwards earns no reward.
    seatBeltRewarded = true;
    if (seatBeltOn) return;
    // Level 1 costs no coins: free drive counts a broken rule, other modes only show the reminder.
    if (CurrentLevel() == 1) {
        if (FreeDrive())
            ++VeskGameConstants::Player_noOfRulesNotFollowed;
        else if (pressed)
            ShowNotificationPanel(SeatBeltNotificationText, true);
        return;
    }
    if (!pressed) return;
    const int penalty = VeskGameConstants::PutSeatBeltCoinsPenalty();
    // The penalty is a positive amount, negated for the balance and the toast but added to the
    // deducted total. A penalty of 20 gives -20, -20 and +20.
    ScoreManager::UpdateCoinBalance(-penalty);
    ++VeskGameConstants::Player_noOfRulesNotFollowed;
    ShowRewardPenaltyNotification(-penalty, SeatBeltIndicatorText);
    VeskGameConstants::totallevelCoinsDeducted += penalty;
}

void UIManager::Accelerator(float value) {
    DismissTutorial();
    // Comes before the engineStarted test, so a press that starts the engine can also move the car
    // in the same call.
    if (value != 0) StartEngine();
    if (engineStarted) {
        CheckSeatBelt(value > 0);
        auto& hub = GamePlayManager::gameManager;
        // The throttle is a step, not proportional: 0.3 and 1 both give 0.5, or 1 in free drive,
        // and anything up to 0.01 releases it.
        if (hub && hub->myCar) CarLink::Throttle(*hub->myCar, value > 0.01f ? (FreeDrive() ? 1.f : 0.5f) : 0.f);
    }
    NoteUserAction();
}

void UIManager::Brake(float value) {
    DismissTutorial();
    engineStarted = true;
    if (value != 0) StartEngine();
    if (engineStarted) {
        CheckSeatBelt(value != 0);
        if (auto& hub = GamePlayManager::gameManager; hub && hub->myCar) {
            float amount = 0;
            // Brake input is negative. A value of -0.3 gives -0.5 on selected levels 1 to 3
            // outside free drive and -1 elsewhere; 0 or a positive value releases the brake.
            if (value <= -0.01f) {
                const int number = SelectedLevelNumber();
                amount = !FreeDrive() && number >= 1 && number <= 3 ? -0.5f : -1.f;
            }
            CarLink::BrakeOrReverse(*hub->myCar, amount);
        }
    }
    NoteUserAction();
}

void UIManager::NoteUserAction() {
    // A pedal brings the engine's sound up and the music down until the car has stood still for a while.
    if (AudioManager::instance) AudioManager::instance->UserActionHappened();
}

void UIManager::StartEngine() {
    // Must be set before the toggle or StartEngine(bool) is touched, since that method reads it to
    // withhold the reward from a pedal start.
    startEngineByAccBrake = true;
    if (const Ref<Toggle> toggle = engineButton(); toggle && !toggle->IsOn())
        toggle->SetIsOn(true);
    else if (!engineStarted)
        StartEngine(true);
}

void UIManager::StartEngine(bool isON) {
    engineStarted = isON;
    const Ref<Toggle> toggle = engineButton();
    // A pedal started the engine: the toggle is locked and no coins are paid. No method here
    // clears the flag again.
    if (startEngineByAccBrake) {
        if (toggle) toggle->SetInteractable(false);
        return;
    }
    if (!isON) {
        Accelerator(0);
        Brake(0);
        return;
    }
    // Locking the toggle keeps the driver from switching it off and on to collect the reward
    // again.
    if (toggle) toggle->SetInteractable(false);
    const int reward = VeskGameConstants::EngineStartReward();
    ScoreManager::UpdateCoinBalance(reward);
    ShowRewardPenaltyNotification(reward, "Engine Started!");
    VeskGameConstants::RoadsignsCoinsEarned += reward;
    // The balance and the two earnings tallies are separate, so a reward of 50 has to be added to
    // all three to keep them in step.
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + reward);
}

void UIManager::SeatBelt() {
    seatBeltOn = !seatBeltOn;
    // Fastening locks the button, so a belt put on this way cannot be taken off with it.
    if (seatBeltOn)
        if (const Ref<Object> belt = seatBeltButton())
            if (const Ref<Button> button = belt->Get<Button>()) button->SetInteractable(false);
    if (seatBeltRewarded) return;
    const int reward = VeskGameConstants::PutSeatBeltCoinsReward();
    ScoreManager::UpdateCoinBalance(reward);
    ScoreManager::UpdatePlayerPointsBalance(VeskGameConstants::SeatBeltPoints());
    ShowRewardPenaltyNotification(reward, GlobalText("SeatBelt.IsOn", "Seat belt fastened!"));
    VeskGameConstants::RoadsignsCoinsEarned += reward;
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + reward);
    // Marks the belt as settled for CheckSeatBelt too, so the pedals bring no penalty after this.
    seatBeltRewarded = true;
}

void UIManager::SwitchGear() {
    currentGear = currentGear == 0 ? 1 : 0;
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::SetReverseGear(*hub->myCar, currentGear == 1);
    // Both hands' gear icons are updated, not just the visible ones, so they still agree after a
    // change of hand.
    for (const Ref<Object>& on : {LHgearOn, RHgearOn}) SetActive(on, currentGear == 0);
    for (const Ref<Object>& reverse : {LHgearReverse, RHgearReverse}) SetActive(reverse, currentGear == 1);
}

void UIManager::ToggleHeadlights() {
    headlightsOn = !headlightsOn;
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::Headlights(*hub->myCar, headlightsOn);
}

void UIManager::ToggleUpperDipper() {
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::CycleLights(*hub->myCar);
    // The tap counts for the night lesson even when there is no car whose lights could change.
    if (NightTutorial::instance) NightTutorial::instance->UpdateText();
}

void UIManager::Honk() {
    auto& hub = GamePlayManager::gameManager;
    // The horn goes to curCar, whereas the pedals, gear and lights act on myCar.
    if (hub && hub->curCar) CarLink::Honk(*hub->curCar);
}

void UIManager::LeftIndicator() { Indicator(true); }
void UIManager::RightIndicator() { Indicator(false); }

void UIManager::Indicator(bool left) {
    auto& hub = GamePlayManager::gameManager;
    if (!hub || !hub->myCar) return;
    // The present state is read from the car, not kept in the HUD, so the toggle stays right when
    // something else has changed the blinker.
    const bool on = !CarLink::BlinkerOn(*hub->myCar, left);
    CarLink::Blinker(*hub->myCar, left, on);
}

void UIManager::TurnLeftButton(float value) {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->buttonSensitivity = value;
}

// Both buttons write the same value without altering its sign, so the caller's value has to carry
// the direction, and the last call wins.
void UIManager::TurnRightButton(float value) { TurnLeftButton(value); }

void UIManager::Turn(float amount) {
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::SetSteerDirect(*hub->myCar, amount);
}

void UIManager::ActivateControl() {
    auto& hub = GamePlayManager::gameManager;
    // Marks the accelerator as pressed directly on the car, without the engine start and seat-belt
    // check that Accelerator makes.
    if (hub && hub->myCar) CarLink::SetAccPressed(*hub->myCar, true);
}

void UIManager::DeactivateControl() {
    auto& hub = GamePlayManager::gameManager;
    if (hub && hub->myCar) CarLink::SetAccPressed(*hub->myCar, false);
}

void UIManager::tiltSensitivitySet() {
    if (!testSlider) return;
    VeskGameConstants::tiltSensitivityMultiplierTEMP = testSlider->Value();
    // The label is optional; the multiplier has been updated whether or not there is one to show
    // it.
    if (displaySensitivity) displaySensitivity->SetText(fmt::format("{}", testSlider->Value()));
}

void UIManager::OnFrame() {
    ReadKeys();
    FollowFreeLookDrag();
}

float UIManager::KeySteer() const { return keySteer; }

}  // namespace kerbside
