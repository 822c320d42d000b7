// The HUD's messages: the reward toast every rule reports through, the health bar, hints and the revive offer.
#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/framework/dialogs/PauseWindow.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/play/AdjustPosition.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LowerNotificationSystem.h"
#include "game/play/MainParker.h"
#include "game/play/PauseControl.h"
#include "game/play/RevivePopUp.h"
#include "game/play/UIManager.h"
#include "game/services/FeedbackScript.h"
#include "game/services/GooglePlus.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/Instructors.h"

namespace kerbside {

namespace {
// Shows the player what has just happened in the level and carries the revive offer from panel to
// outcome. Toasts, damage hints and blinker hints are panels switched on with fresh text, some
// hidden again by a named delay. For a revive, ShowRevivePanel opens the offer, WatchAd requests
// the video, and either ReviveVehicle restores the car or NoThanksOnRevive ends the level. These
// steps share the hub's currentGameState and the isWatchReviveVideo flag, which also keeps a loss
// of focus from pausing the level during the video.
void PlayFromStart(Object& panel) {
    panel.SetActive(true);
    if (const Ref<Animation> animation = panel.Get<Animation>()) animation->Play();
}
}  // namespace

std::string UIManager::GlobalText(std::string_view key, std::string_view fallback) {
    if (std::optional<std::string> text = GlobalLocalisation::GetText(key)) return *text;
    // With neither a translation nor a fallback the key itself is shown, so a missing text is
    // visible on screen instead of blank.
    return std::string(fallback.empty() ? key : fallback);
}

void UIManager::ShowRewardPenaltyNotification(int reward, std::string reason) {
    if (const Ref<LowerNotificationSystem>& gate = LowerNotificationSystem::instance;
        gate && gate->isImportantNotificationShowing) {
        // Only the latest toast waits for the important notification to end.
        gate->OnNotificationShown.RemoveAllListeners();
        // The reward and reason are captured by value because the listener runs after this call
        // has returned. It repeats the whole method, so a toast that meets another important
        // notification waits again.
        gate->OnNotificationShown.AddListener(
            this, [this, reward, reason] { ShowRewardPenaltyNotification(reward, reason); });
        return;
    }
    // Zero or a negative reward shows no toast; it only turns the instructor stern.
    if (reward < 1) {
        Log::Info("noOfRulesNotFollowed {}", VeskGameConstants::Player_noOfRulesNotFollowed);
        VeskGameConstants::SelectedInstructorMood.Set("Stern");
        return;
    }
    VeskGameConstants::SelectedInstructorMood.Set("Happy");
    // A reward of 50 adds a second line beginning with "50" to the reason, while the separate coin
    // text begins with "+50".
    CoinsUIMessage = "\n" + std::to_string(reward) + " " + _coinsAddedMessage;
    reason += CoinsUIMessage;
    if (coinsRewardText) {
        coinsRewardText->SetColor(greenCoinsColor);
        coinsRewardText->SetText(ToUpper("+" + std::to_string(reward) + " " + _coinsAddedMessage));
    }
    if (rewardText) rewardText->SetText(ToUpper(reason));
    // Shown afresh, so that its animation starts over; the animation's last event hides it.
    if (rewardPenaltyNotification) PlayFromStart(*rewardPenaltyNotification);
}

void UIManager::HideReward() {
    // Drops a hide still pending under this name, which could otherwise close a later toast early.
    CancelDelayed("HideReward");
    if (rewardPenaltyNotification) rewardPenaltyNotification->SetActive(false);
}

void UIManager::ShowNotificationPanel(const std::string&, bool) {}
void UIManager::HideNotificationPanel() {}

// Redraws the health bar from the hub's figures. It looks at the present values, not at what
// changed, so calling it again at the same health shows the same hint again.
void UIManager::UpdateDamage() {
    const auto& hub = GamePlayManager::gameManager;
    if (!hub) return;
    const int m = hub->maxDamage;
    // The count is kept between 0 and the maximum, so a hit beyond the last point shows 0 and not
    // a negative number.
    const int h = std::clamp(hub->currentDamage, 0, std::max(m, 0));
    if (healthCountText) healthCountText->SetText(std::to_string(h) + "/" + std::to_string(m));
    // A car without a health figure shows an empty bar rather than dividing by nothing.
    const float fill = m > 0 ? static_cast<float>(h) / static_cast<float>(m) : 0.f;
    if (DamageFill) {
        DamageFill->SetFillAmount(fill);
        DamageFill->SetColor(Lerp(NoHealthColor, FullHealthColor, fill));
    }
    // One point below full counts as the first damage: 4 of 5. One point left is the last warning.
    // With a maximum of 2, health 1 fits both, and the first-damage text wins.
    if (m == h + 1)
        ShowDamageNotification(GlobalText(firstDamageKey));
    else if (h == 1)
        ShowDamageNotification(GlobalText(lastDamageKey));
}

void UIManager::ShowDamageNotification(const std::string& message) {
    if (notificationTextCenter) notificationTextCenter->SetText(ToUpper(message));
    if (notificationPanel) PlayFromStart(*notificationPanel);
}

void UIManager::ShowBlueprintNotification(const std::string& message) { ShowDamageNotification(message); }

void UIManager::ShowBlinkersNotification() {
    const Ref<Object> panel = blinkersNotificationPanel();
    if (!panel) return;
    // The panel is still hidden at this point, so the search has to include inactive objects. The
    // mood is set first so that the right face is there when the panel appears.
    if (const Ref<LoadInstructorImage> instructor = panel->GetInChildren<LoadInstructorImage>(Search::IncludeInactive))
        instructor->SetProperInstructorMood();
    panel->SetActive(true);
    Delay("HideBlinkersNotification", 5, [this] { HideBlinkersNotification(); });
}

void UIManager::HideBlinkersNotification() {
    if (const Ref<Object> panel = blinkersNotificationPanel()) panel->SetActive(false);
}

void UIManager::UpdateHeadlightButton(int state) {
    // The camera rig's flag follows the state even when the button has no image. States 0 and 1
    // are both lit, 2 is off, and other values change nothing.
    if (CarCameras::instance && state >= 0 && state <= 2) CarCameras::instance->headlightsOn = state != 2;
    const Ref<Image> image = headlightButtonImage();
    if (!image) return;
    if (state == 0 || state == 1) {
        if (state == 0 && headlightUpper) image->SetSprite(headlightUpper);
        if (state == 1 && headlightDipper) image->SetSprite(headlightDipper);
        image->SetColor(headlightOnColor);
    } else if (state == 2) {
        image->SetColor(headlightOffColor);
    }
}

void UIManager::BlinkHeadlightsButton() {
    // Ends a blink already running, so that two loops do not set the colour against each other.
    headlightBlink.Stop();
    headlightBlink = Start(BlinkHeadlightImage());
    Delay("StopHeadlightBlink", 4, [this] { StopHeadlightBlink(); });
}

Task UIManager::BlinkHeadlightImage() {
    // Two flashes a second between the "on" tint and white, until stopped.
    constexpr float HalfBlink = 0.25f;  // s
    // The loop has no end of its own; it runs until StopHeadlightBlink or a new blink stops the
    // task.
    for (bool lit = true;; lit = !lit) {
        if (const Ref<Image> image = headlightButtonImage()) image->SetColor(lit ? headlightOnColor : Colors::White);
        co_await Seconds(HalfBlink);
    }
}

void UIManager::StopHeadlightBlink() {
    // Stopped before the colour is reset, or the next flash could tint the button again.
    headlightBlink.Stop();
    if (const Ref<Image> image = headlightButtonImage()) image->SetColor(Colors::White);
}

void UIManager::ShowRevivePanel(bool show) {
    if (!revivePanel) return;
    if (!show) {
        // Without a video there is nothing to offer, so the revive counts as declined.
        NoThanksOnRevive();
        return;
    }
    VeskAdHelper::ToggleBanner(false);
    const bool available = VeskAdHelper::IsRewardedVideoAvailable();
    revivePanel->SetActive(available);
    if (!available) NoThanksOnRevive();
    Time::SetScale(0);
    HideOnScreenUI();
}

void UIManager::WatchAd() {
    auto& hub = GamePlayManager::gameManager;
    if (!hub) return;
    // Used when there is no pair of spots to take a direction from, as in free mode or at the last
    // spot.
    Vec3 heading = Axis::Right;
    const int spot = hub->currentParkingNumber;
    const int count = static_cast<int>(hub->allParkings.size());
    // Points from the spot last reported to the one after it, so the revived car faces the way it
    // has to go.
    if (!hub->isFreeMode() && spot >= 0 && spot < count - 1 && hub->allParkings[spot] && hub->allParkings[spot + 1])
        heading = hub->allParkings[spot + 1]->Owner().Position() - hub->allParkings[spot]->Owner().Position();
    // A request that fails at once is a declined revive: the level does not run on at no health.
    bool failed = false;
    // Set before the request, because the video may take the focus and OnApplicationFocus would
    // then pause the level.
    VeskGameConstants::isWatchReviveVideo = true;
    VeskAdHelper::OnRewardedVideoClosed.Add([this] { NoThanksOnRevive(); });
    VeskAdHelper::OnRewardedVideo_NoAds.Add([&failed] { failed = true; });
    VeskAdHelper::OnRewardedVideo_NoInternet.Add([&failed] { failed = true; });
    VeskAdHelper::ShowRewardedVideo();
    // These two handlers refer to the local variable failed, so they must be gone before this
    // method returns. The closed handler stays, since the video can be closed later.
    VeskAdHelper::OnRewardedVideo_NoAds.Drop();
    VeskAdHelper::OnRewardedVideo_NoInternet.Drop();
    if (failed) {
        VeskAdHelper::OnRewardedVideoClosed.Drop();
        VeskGameConstants::isWatchReviveVideo = false;
        NoThanksOnRevive();
        return;
    }
    UpdateDamage();
    // Takes the hub out of REVIVE, so ReviveFrame's countdown check does not end the level during
    // the video.
    hub->currentGameState = AllGameStates::INGAME;
    if (hub->myCar) {
        Object& car = CarLink::ObjectOf(*hub->myCar);
        if (hub->isFreeMode() && AdjustPosition::instance) {
            const Object& point = AdjustPosition::instance->GetRandomSpawnPoint();
            car.SetPosition(point.Position());
            car.SetRotation(point.Rotation());
        } else if (Length(Vec3(heading.x, 0, heading.z)) > 1e-4f) {
            car.SetRotation(LookRotation(Vec3(heading.x, 0, heading.z)));
        }
        CarLink::SetReverseLights(*hub->myCar, false);
    }
    // Reached only when the request did not fail at once.
    VeskGameConstants::NoOFAdsWatched.Set(VeskGameConstants::NoOFAdsWatched() + 1);
}

// Puts the level back into play after the video: full health, normal drag, the HUD on screen and
// no loss cause left set.
void UIManager::ReviveVehicle() {
    VeskGameConstants::isWatchReviveVideo = false;
    RevivePopUp::LogOutcome("revive_video");
    ++VeskGameConstants::reviveVideoWatched;
    if (PauseWindow::Instance && PauseWindow::Instance->Dialog && PauseWindow::Instance->Dialog->IsShown())
        PauseWindow::Instance->Resume();
    auto& hub = GamePlayManager::gameManager;
    if (hub) {
        // Full health means currentDamage equals maxDamage. It is set before UpdateDamage below,
        // which draws the bar from it.
        hub->currentDamage = hub->maxDamage;
        if (hub->myCarRigidbody) {
            // Undoes the heavy drag from ProcessLoss; without this the car could hardly move.
            hub->myCarRigidbody->SetDrag(0);
            hub->myCarRigidbody->SetAngularDrag(0.15f);
        }
    }
    ShowOnScreenUI();
    if (revivePanel) revivePanel->SetActive(false);
    UpdateDamage();
    // Every cause goes, so a revived level that is then won counts as a win.
    VeskGameConstants::gameOverByPedestrian = false;
    VeskGameConstants::gameOverByTrains = false;
    VeskGameConstants::gameOverByBrakefailRunway = false;
    VeskGameConstants::gameOverByDamage = false;
    if (VeskGameConstants::IsInGameBannerOn()) VeskAdHelper::ToggleBanner(true);
    VeskFirebaseHelper::LogFireBaseEvent("display_interim_screen", "content_name", VeskGameConstants::ChapterPlayed(),
                                         false);
    VeskFirebaseHelper::LogFireBaseEvent("watch_rewarded_video", "content_name", VeskGameConstants::ChapterPlayed(),
                                         false);
    VeskFirebaseHelper::LogFireBaseEvent("watch_rewarded_video", "type", "revive_video", false);
    VeskFirebaseHelper::LogFireBaseEvent("watch_rewarded_video", "level", VeskGameConstants::LastPlayedLevelNo(),
                                         false);
    VeskFirebaseHelper::LogFireBaseEvent("watch_rewarded_video", "source", "ingame", true);
    // Lets go of the wheel, so that steering held at the moment of the loss does not carry over.
    if (const Ref<Steering> wheel = steering()) CarLink::ReleaseWheel(*wheel);
    Delay("ReviveAchievement", 3, [] { GooglePlus::Achievement("revived"); });
}

// The common end of a declined revive, reached from a closed video, a failed request or a missing
// offer. It reports the skip, records the loss and loads GameOver.
void UIManager::NoThanksOnRevive() {
    if (revivePanel) {
        // ShowRevivePanel stopped the time, and the scale would otherwise stay at 0 in the next
        // scene.
        Time::SetScale(1);
        ShowOnScreenUI();
        revivePanel->SetActive(false);
    }
    RevivePopUp::LogOutcome("skip");
    VeskGameConstants::Level_win_lose = false;
    // OTHER takes the hub out of REVIVE, so ReviveFrame does not report a second outcome for the
    // same offer.
    if (auto& hub = GamePlayManager::gameManager) hub->currentGameState = AllGameStates::OTHER;
    Scenes::Load("GameOver");
}

void UIManager::CloseAd(const std::string&) { NoThanksOnRevive(); }

void UIManager::ShowFeedbackPanel() {
    if (!Network::IsReachable()) VeskGameConstants::ShowNoInternetPopup();
}

void UIManager::BuyInvincibility() { ShowFeedbackPanel(); }

void UIManager::HideFeedbackPanel() {
    if (const Ref<FeedbackScript> form = FeedbackScript::feedbackScript; form && form->feedbackText)
        form->feedbackText->SetText("");
}

void UIManager::HideFeedbackPanelLater() { HideFeedbackPanel(); }

void UIManager::WinLevel() {
    auto& hub = GamePlayManager::gameManager;
    if (!hub) return;
    hub->currentGameState = AllGameStates::GAMEWIN;
    GamePlayManager::levelEnd = true;
}

void UIManager::LoseLevel() {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->LoseTheGame();
}

void UIManager::UpdateStars() {}

void UIManager::UpdateSpeed(float) {}

void UIManager::_Pause() {
    auto& hub = GamePlayManager::gameManager;
    // The throttle is released first, so a pedal held down when the pause begins does not drive
    // the car on afterwards.
    if (hub && hub->myCar) CarLink::Throttle(*hub->myCar, 0);
    PauseControl::PauseLevel(true, 0);
}

void UIManager::OnApplicationFocus(bool focused) {
    const auto& hub = GamePlayManager::gameManager;
    // Pauses only a level that is running at normal speed; one already paused, at scale 0, is left
    // alone. The revive video is exempt because it takes the focus itself.
    if (!focused && !VeskGameConstants::isWatchReviveVideo && hub && hub->currentGameState == AllGameStates::INGAME &&
        Time::Scale() == 1) {
        PauseControl::PauseLevel(true, 0);
        return;
    }
    // Coming back from the revive video restarts the time that the offer had stopped.
    if (focused && VeskGameConstants::isWatchReviveVideo) Time::SetScale(1);
}

void UIManager::ShowInGameTutorial() {
    const Ref<Object> panel = tutorialPanel();
    if (VeskGameConstants::isNewUser() && !TutorialDone()) {
        if (panel) panel->SetActive(true);
        // Marked done as soon as it is shown, so the next call hides the panel instead of showing
        // it again.
        SetTutorialDone(true);
        return;
    }
    if (panel) panel->SetActive(false);
    if (!VeskGameConstants::isNewUser()) SetTutorialDone(true);
}

void UIManager::InGameTutorialPanel() {
    Log::Info("How to play clicked");
    SetTutorialDone(true);
    if (VeskGameConstants::gameMode() == GameMode::Academy) ShowNotificationPanel(SeatBeltIndicatorText, true);
    // The stored key limits the event to the first tap, across later sessions as well.
    if (!Prefs::Has("ftue_tutorial_tap")) {
        VeskFirebaseHelper::LogFireBaseEvent("tap_ftue_tutorial", "tap", "tap", false);
        Prefs::SetInt("ftue_tutorial_tap", 1);
    }
}

void UIManager::ShowFirstTimeTutorial() { Time::SetScale(0); }

}  // namespace kerbside
