#include "game/services/VeskAdHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/play/UIManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

namespace {

/// The request flags in the order a failure clears the first one set, with the label it reports.
struct Request {
    bool* flag;
    const char* label;
};

const std::vector<Request>& FailureOrder() {
    static const std::vector<Request> order{
        {&VeskGameConstants::isWatchVideoForInterimDoubleCoin, "rewards_video"},
        {&VeskGameConstants::isWatchVideoForRewardDoubleCoin, "freegift_rewards_video"},
        {&VeskGameConstants::isWatchVideoForRewardScreen, "freegift_resettimer_video"},
        {&VeskGameConstants::isWatchReviveVideo, "revive_video"},
        {&VeskGameConstants::isWatchVideoforFreeDriveUnlock, "chapter_video_freedrive_home"},
        {&VeskGameConstants::isWatchVideoForCarUnlockLevelEnd, "car_video_levelend"},
        {&VeskGameConstants::isWatchVideoForCarUnlockGarage, "car_video_catalogue"},
        {&VeskGameConstants::isWatchVideoForCarColorUnlock, "color_video"},
    };
    return order;
}

/// Clears the first request flag set and returns its label, or empty when none was set.
std::string ClearFirstRequest() {
    for (const Request& request : FailureOrder()) {
        if (!*request.flag) continue;
        *request.flag = false;
        return request.label;
    }
    if (VeskGameConstants::isWatchVideoForTestDrive_Garage || VeskGameConstants::isWatchVideoForTestDrive_LevelEnd) {
        VeskGameConstants::isWatchVideoForTestDrive_Garage = false;
        VeskGameConstants::isWatchVideoForTestDrive_LevelEnd = false;
        return "test_drive_video";
    }
    return {};
}

/// The text keys of the tips, shown in turn.
const std::vector<std::string>& Tips() {
    static const std::vector<std::string> tips{
        "Results.Tip.1", "Results.Tip.2", "Results.Tip.3", "Results.Tip.4", "Results.Tip.5",
    };
    return tips;
}

}  // namespace

void VeskAdHelper::Notification::CallAndDrop() {
    std::vector<Handler> called;
    called.swap(handlers);
    for (const Handler& handler : called)
        if (handler) handler();
}

void VeskAdHelper::Describe(Type<VeskAdHelper>& type) {
    type.Method("CloseVideo", &VeskAdHelper::CloseVideo).Method("FinishVideo", &VeskAdHelper::FinishVideo);
}

void VeskAdHelper::OnCreate() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().MakePersistent();
}

void VeskAdHelper::OnPhysicsStep() { interstitialTimer += Time::Delta(); }

std::string VeskAdHelper::Fill() {
    const Node& setting = Installation::Setting("ads");
    return setting.IsString() ? setting.AsString() : std::string();
}

bool VeskAdHelper::IsRewardedVideoAvailable() { return Fill() != "none"; }

void VeskAdHelper::ClearRewardedVideoSubscribers() {
    OnRewardedVideoWatched.Drop();
    OnRewardedVideoWatched_Closed.Drop();
}

void VeskAdHelper::ReportFailure(const std::string& event, const std::string& popup) {
    const bool raceMultiplier = VeskGameConstants::isWatchVideoForRewardMultipleCoin;
    const std::string label = ClearFirstRequest();
    if (raceMultiplier && label.empty()) {
        VeskGameConstants::isWatchVideoForRewardMultipleCoin = false;
        VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "popup", popup, false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "source", "race_end", true);
        return;
    }
    if (label.empty()) return;
    VeskFirebaseHelper::LogFireBaseEvent(event, "type", label, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "popup", popup, true);
}

void VeskAdHelper::ShowRewardedVideo() {
    if (!Network::IsReachable()) {
        VeskGameConstants::isMultiplyCoinsFromInterim = false;
        OnRewardedVideo_NoInternet.CallAndDrop();
        ClearRewardedVideoSubscribers();
        ReportFailure("display_no_internet", "no_internet");
        Alerts::Show({"No Internet", "Please switch on your internet and try again.", {"OK"}, nullptr});
        return;
    }
    if (!IsRewardedVideoAvailable() || !instance || instance->showing) {
        VeskGameConstants::isMultiplyCoinsFromInterim = false;
        OnRewardedVideo_NoAds.CallAndDrop();
        ClearRewardedVideoSubscribers();
        ReportFailure("display_no_ads", "no_ads");
        Alerts::Show({"No Video Available.", "Please Try Again Later.", {"OK"}, nullptr});
        return;
    }
    Prefs::SetInt("fb_reardedimpression", Prefs::GetInt("fb_reardedimpression") + 1);
    Prefs::Save();
    VeskFirebaseHelper::UserProperty("rewarded_impression", std::to_string(Prefs::GetInt("fb_reardedimpression")));
    instance->Start(instance->PlayTip());
}

Task VeskAdHelper::PlayTip() {
    showing = true;
    isVideoAdRewarded = false;
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    if (const Ref<Object> shown = Resources::LoadTemplate(std::string(TipTemplate))) {
        tip = &shown->Instantiate(&Owner());
        const int number = Prefs::GetInt("rewardedTipIndex");
        Prefs::SetInt("rewardedTipIndex", (number + 1) % static_cast<int>(Tips().size()));
        if (const Ref<Object> close = tip->FindDescendant("Close"))
            if (const Ref<Button> button = close->Get<Button>())
                button->OnClick().AddListener(this, [this] { CloseVideo(); });
        if (const Ref<Object> text = tip->FindDescendant("Tip"))
            if (const Ref<Text> label = text->Get<Text>())
                label->SetText(UIManager::GlobalText(Tips()[number % Tips().size()]));
    }
    for (int left = static_cast<int>(TipSeconds); left > 0 && showing; --left) {
        if (tip)
            if (const Ref<Object> count = tip->FindDescendant("Countdown"))
                if (const Ref<Text> label = count->Get<Text>()) label->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    if (showing) FinishVideo();
}

void VeskAdHelper::FinishVideo() {
    if (!showing) return;
    interstitialTimer = 0;
    isVideoAdRewarded = true;
    OnRewardedVideoWatched.CallAndDrop();
    Closed();
}

void VeskAdHelper::CloseVideo() {
    if (showing) Closed();
}

void VeskAdHelper::Closed() {
    showing = false;
    StopTasks();
    if (tip) tip->Destroy();
    tip = nullptr;
    Time::SetScale(timeScaleBefore);
    interstitialTimer = 0;
    Prefs::SetInt("fb_watched_video", Prefs::GetInt("fb_watched_video") + 1);
    Prefs::Save();
    VeskFirebaseHelper::UserProperty("watched_video", std::to_string(Prefs::GetInt("fb_watched_video")));
    if (isVideoAdRewarded) {
        isVideoAdRewarded = false;
        if (VeskGameConstants::isWatchReviveVideo && UIManager::ui) UIManager::ui->ReviveVehicle();
        OnRewardedVideoWatched_Closed.CallAndDrop();
    } else {
        OnRewardedVideoClosed.CallAndDrop();
        ClearRewardedVideoSubscribers();
    }
    // No leftover handler may outlive the request that added it.
    OnRewardedVideoClosed.Drop();
    OnRewardedVideo_NoAds.Drop();
    OnRewardedVideo_NoInternet.Drop();
}

void VeskAdHelper::ToggleBanner(bool isOn) {
    // The built-in provider has no banner fill unless it runs house ads, and house ads have no art yet.
    Log::Info("Banner {}", isOn ? "on" : "off");
}

void VeskAdHelper::CheckForInterstitial() {
    if (Fill() != "house" || !Network::IsReachable()) return;
    Log::Info("Interstitial due after {} s", interstitialTimer);
}

}  // namespace kerbside
