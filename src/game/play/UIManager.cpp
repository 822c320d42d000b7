#include "game/play/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/play/GamePlayManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("onScreenUIPanel", &UIManager::onScreenUIPanel)
        .Field("LHPanel", &UIManager::LHPanel)
        .Field("RHPanel", &UIManager::RHPanel)
        .Field("rewardPenaltyNotification", &UIManager::rewardPenaltyNotification)
        .Field("rewardText", &UIManager::rewardText)
        .Field("coinsRewardText", &UIManager::coinsRewardText)
        .Field("healthCountText", &UIManager::healthCountText)
        .Field("DamageFill", &UIManager::DamageFill)
        .Field("revivePanel", &UIManager::revivePanel)
        .Method("Accelerator", &UIManager::Accelerator)
        .Method("Brake", &UIManager::Brake)
        .Method("SeatBelt", &UIManager::SeatBelt)
        .Method("SwitchGear", &UIManager::SwitchGear)
        .Method("Honk", &UIManager::Honk)
        .Method("HideReward", &UIManager::HideReward)
        .Method("WatchAd", &UIManager::WatchAd)
        .Method("NoThanksOnRevive", &UIManager::NoThanksOnRevive);
}

namespace {
bool RightHand() { return VeskGameConstants::CurrentDrivingType() == static_cast<int>(DrivingType::RIGHTHAND); }
}  // namespace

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

bool UIManager::TutorialDone() { return true; }

void UIManager::OnCreate() {
    ui = this;
    _coinsAddedMessage = CoinsAddedText;
    _coinsLostMessage = CoinsLostText;
}

void UIManager::OnStart() {
    HideOnScreenUI();
    UpdateDrive();
    UpdateDamage();
}

void UIManager::OnFrame() {}
void UIManager::OnDestroy() {}

void UIManager::Accelerator(float) {}
void UIManager::Brake(float) {}
void UIManager::StartEngine() {}
void UIManager::StartEngine(bool isON) { engineStarted = isON; }
void UIManager::SeatBelt() { seatBeltOn = !seatBeltOn; }
void UIManager::SwitchGear() { currentGear = 1 - currentGear; }
void UIManager::ToggleHeadlights() { headlightsOn = !headlightsOn; }
void UIManager::ToggleUpperDipper() {}
void UIManager::Honk() {}
void UIManager::TurnLeftButton(float value) {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->buttonSensitivity = value;
}
void UIManager::TurnRightButton(float value) { TurnLeftButton(value); }
void UIManager::Turn(float) {}
void UIManager::ActivateControl() {}
void UIManager::DeactivateControl() {}
void UIManager::tiltSensitivitySet() {}
void UIManager::BackCam() {}
void UIManager::NormalCam() {}
void UIManager::FreeLookButton() {}

void UIManager::UpdateDrive() {
    if (LHPanel) LHPanel->SetActive(!RightHand());
    if (RHPanel) RHPanel->SetActive(RightHand());
}

void UIManager::ShowOnScreenUI() {
    auto& hub = GamePlayManager::gameManager;
    if (onScreenUIPanel && hub && hub->currentGameState == AllGameStates::INGAME) onScreenUIPanel->SetActive(true);
}

void UIManager::HideOnScreenUI() {
    if (onScreenUIPanel) onScreenUIPanel->SetActive(false);
}

void UIManager::ShowRewardPenaltyNotification(int reward, std::string reason) {
    if (reward < 1) {
        Log::Info("noOfRulesNotFollowed {}", VeskGameConstants::Player_noOfRulesNotFollowed);
        VeskGameConstants::SelectedInstructorMood.Set("Stern");
        return;
    }
    VeskGameConstants::SelectedInstructorMood.Set("Happy");
    CoinsUIMessage = "\n" + std::to_string(reward) + " " + _coinsAddedMessage;
    reason += CoinsUIMessage;
    if (coinsRewardText) coinsRewardText->SetText(ToUpper("+" + std::to_string(reward) + " " + _coinsAddedMessage));
    if (rewardText) rewardText->SetText(ToUpper(reason));
    if (rewardPenaltyNotification) rewardPenaltyNotification->SetActive(true);
}

void UIManager::HideReward() {
    if (rewardPenaltyNotification) rewardPenaltyNotification->SetActive(false);
}

void UIManager::ShowNotificationPanel(const std::string&, bool) {}
void UIManager::HideNotificationPanel() {}

void UIManager::UpdateDamage() {
    auto& hub = GamePlayManager::gameManager;
    if (!hub) return;
    const int m = hub->maxDamage;
    const int h = std::clamp(hub->currentDamage, 0, std::max(m, 0));
    if (healthCountText) healthCountText->SetText(std::to_string(h) + "/" + std::to_string(m));
    if (DamageFill) DamageFill->SetFillAmount(m > 0 ? static_cast<float>(h) / static_cast<float>(m) : 0.f);
}

void UIManager::ShowDamageNotification(const std::string&) {}
void UIManager::ShowBlueprintNotification(const std::string&) {}
void UIManager::ShowBlinkersNotification() {}
void UIManager::HideBlinkersNotification() {}
void UIManager::UpdateHeadlightButton(int) {}
void UIManager::BlinkHeadlightsButton() {}
void UIManager::StopHeadlightBlink() {}

void UIManager::ShowRevivePanel(bool) { NoThanksOnRevive(); }
void UIManager::WatchAd() {}

void UIManager::NoThanksOnRevive() {
    VeskGameConstants::Level_win_lose = false;
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->currentGameState = AllGameStates::GAMELOSE;
}

void UIManager::ReviveVehicle() {
    VeskGameConstants::isWatchReviveVideo = false;
    auto& hub = GamePlayManager::gameManager;
    if (hub) hub->currentDamage = hub->maxDamage;
    UpdateDamage();
}

void UIManager::CloseAd(const std::string&) { NoThanksOnRevive(); }
void UIManager::ShowFeedbackPanel() {}
void UIManager::BuyInvincibility() {}
void UIManager::HideFeedbackPanel() {}
void UIManager::HideFeedbackPanelLater() {}

void UIManager::WinLevel() {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->WinTheGame();
}

void UIManager::LoseLevel() {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->LoseTheGame();
}

void UIManager::UpdateStars() {}
void UIManager::UpdateSpeed(float) {}
void UIManager::_Pause() {}
void UIManager::DismissTutorial() {}
void UIManager::CheckSeatBelt(bool) {}
void UIManager::Recentre() {}
void UIManager::ReadKeys() {}
Task UIManager::RecentreLater() { co_return; }

}  // namespace kerbside
