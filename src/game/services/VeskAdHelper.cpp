#include "game/services/VeskAdHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Network.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/play/UIManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DeviceSetup.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

namespace {

constexpr float SilentDecibels = -80;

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

/// While an ad is up the game is silent; afterwards it plays at the player's master level again.
void SilenceGame(bool silent) {
    if (!AudioManager::instance || !AudioManager::instance->Mixer) return;
    AudioManager::instance->Mixer->SetFloat(
        "MasterVolume", silent ? SilentDecibels : AudioManager::ToDecibels(VeskGameConstants::MasterVolume()));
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
    type.Method("CloseVideo", &VeskAdHelper::CloseVideo)
        .Method("FinishVideo", &VeskAdHelper::FinishVideo)
        .Method("CloseInterstitial", &VeskAdHelper::CloseInterstitial)
        .Method("CheckPermission", &VeskAdHelper::CheckPermission);
}

void VeskAdHelper::OnCreate() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().MakePersistent();
    const Node& id = Installation::Setting("advertisingId");
    advertisingID = id.IsString() ? id.AsString() : std::string();
    limitTracking = Installation::Setting("limitAdTracking").AsBool(false);
}

void VeskAdHelper::OnStart() {
    Prefs::SetString("adid", advertisingID);
    VeskGameConstants::advertising_ID = advertisingID;
    if (ApplicationKey().empty()) {
        Log::Info("Ads: no application key is set; only the game's own ads are offered");
    } else {
        Log::Info("Ads: consent given, service started");
    }
}

std::string VeskAdHelper::ApplicationKey() {
    constexpr size_t KeyDigits = 8;
    const Node& setting = Installation::Setting("adMediationKey");
    if (!setting.IsString()) return {};
    const std::string& key = setting.AsString();
    const bool wellFormed =
        key.size() == KeyDigits && std::ranges::all_of(key, [](unsigned char c) { return std::isxdigit(c) != 0; });
    return wellFormed ? key : std::string();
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
        // The game's own dialog, or the system's where a scene has no dialog manager to show it.
        if (DialogManager::Instance)
            VeskGameConstants::ShowNoInternetPopup();
        else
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
    SilenceGame(true);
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
    SilenceGame(false);
    Prefs::SetInt("fb_watched_video", Prefs::GetInt("fb_watched_video") + 1);
    Prefs::Save();
    VeskFirebaseHelper::UserProperty("watched_video", std::to_string(Prefs::GetInt("fb_watched_video")));
    if (isVideoAdRewarded) {
        isVideoAdRewarded = false;
        VeskGameConstants::GetVideoLevelWiseAnalyticsEvent();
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

void VeskAdHelper::CreateBanner() {
    if (isBannerAdCreated) return;
    Log::Info("Banner Create");
    if (!VeskGameConstants::VeskGDPRPopupShown()) {
        Log::Info("Banner not Created : Consent not given");
        return;
    }
    if (instance) instance->Start(instance->LoadBanner());
}

Task VeskAdHelper::LoadBanner() {
    if (Fill() != "house") {
        co_await RealSeconds(NoFillSeconds);
        isBannerAdLoaded = false;
        co_return;
    }
    co_await NextFrame();
    BannerLoaded();
}

bool VeskAdHelper::BannerWanted() const {
    const std::string scene = Scenes::ActiveName();
    // Held here: a temporary inside the list below would die before the loop reads it.
    const std::string city = VeskGameConstants::CommonCitySceneToLoad();
    for (const std::string_view part :
         {std::string_view(city), std::string_view("Interim"), std::string_view("GameOver"),
          std::string_view("RaceEnd"), std::string_view("RaceResult")})
        if (!part.empty() && scene.find(part) != std::string::npos) return true;
    return false;
}

void VeskAdHelper::BannerLoaded() {
    if (!banner)
        if (const Ref<Object> made = Resources::LoadTemplate(std::string(BannerTemplate)))
            banner = &made->Instantiate(&Owner());
    isBannerAdLoaded = isBannerAdCreated = static_cast<bool>(banner);
    if (banner && !BannerWanted()) ToggleBanner(false);
}

void VeskAdHelper::ToggleBanner(bool isOn) {
    Log::Info("Banner {}", isOn ? "on" : "off");
    if (!isBannerAdCreated && isOn) {
        CreateBanner();
        return;
    }
    if (isBannerAdLoaded && instance && instance->banner) instance->banner->SetActive(isOn);
}

void VeskAdHelper::DestroyBanner() {
    if (instance && instance->banner) instance->banner->Destroy();
    if (instance) instance->banner = nullptr;
    isBannerAdLoaded = false;
}

void VeskAdHelper::ToggleExitBanner(bool) { DeviceSize::isPhone(); }

void VeskAdHelper::CheckForInterstitial() {
    if (!VeskGameConstants::isInterstitialOn() || !Network::IsReachable()) return;
    Start(CheckInterstitial());
}

Task VeskAdHelper::CheckInterstitial() {
    if (VeskGameConstants::isInterstitialLoaded || VeskGameConstants::isInterstitialRequested) {
        if (!VeskGameConstants::isInterstitialLoaded ||
            interstitialTimer < static_cast<float>(VeskGameConstants::InterstitialTimer()))
            co_return;
        Prefs::SetInt("fb_interstitial_impression", Prefs::GetInt("fb_interstitial_impression") + 1);
        Prefs::Save();
        VeskFirebaseHelper::UserProperty("interstitial_impression",
                                         std::to_string(Prefs::GetInt("fb_interstitial_impression")));
        co_await RealSeconds(1);
        ShowInterstitial();
        co_return;
    }
    VeskGameConstants::isInterstitialRequested = true;
    Start(LoadInterstitial());
}

Task VeskAdHelper::LoadInterstitial() {
    if (Fill() != "house") {
        co_await RealSeconds(NoFillSeconds);
        InterstitialLoadFailed();
        co_return;
    }
    co_await NextFrame();
    VeskGameConstants::isInterstitialLoaded = true;
    VeskGameConstants::isInterstitialRequested = false;
}

void VeskAdHelper::InterstitialLoadFailed() {
    VeskGameConstants::isInterstitialLoaded = false;
    VeskGameConstants::isInterstitialRequested = false;
    CheckForInterstitial();
}

void VeskAdHelper::ShowInterstitial() {
    const Ref<Object> made = Resources::LoadTemplate(std::string(InterstitialTemplate));
    if (!made) {
        // A failed show tries again after a while of play.
        VeskGameConstants::isInterstitialLoaded = VeskGameConstants::isInterstitialRequested = false;
        Delay("RetryInterstitial", 10, [this] { CheckForInterstitial(); });
        return;
    }
    interstitial = &made->Instantiate(&Owner());
    if (const Ref<Object> close = interstitial->FindDescendant("Close"))
        if (const Ref<Button> button = close->Get<Button>())
            button->OnClick().AddListener(this, [this] { CloseInterstitial(); });
    SilenceGame(true);
}

void VeskAdHelper::CloseInterstitial() {
    if (!interstitial) return;
    interstitial->Destroy();
    interstitial = nullptr;
    InterstitialClosed();
}

void VeskAdHelper::InterstitialClosed() {
    interstitialTimer = 0;
    SilenceGame(false);
    VeskGameConstants::isInterstitialLoaded = VeskGameConstants::isInterstitialRequested = false;
    CheckForInterstitial();
}

void VeskAdHelper::CheckPermission() { Start(AskForPermission()); }

Task VeskAdHelper::AskForPermission() {
    co_await RealSeconds(1);
    const bool granted = Permissions::IsGranted(LocationPermission);
    if (!granted && !Prefs::Has("LocationPermissionAsked")) {
        Prefs::SetInt("LocationPermissionAsked", 1);
    } else if (granted || HasAskedForPermission) {
        co_return;
    }
    HasAskedForPermission = true;
    VeskFirebaseHelper::LogFireBaseEvent("ftue_location_permission_popup", "action", "shown", false);
    Permissions::Request(LocationPermission, nullptr);
}

void ShowHideAdbanner::Describe(Type<ShowHideAdbanner>& type) {
    type.Field("ShowOnStart", &ShowHideAdbanner::ShowOnStart)
        .Field("HideOnDestroy", &ShowHideAdbanner::HideOnDestroy)
        .Field("isInGame", &ShowHideAdbanner::isInGame);
}

bool ShowHideAdbanner::BannerAllowed() const { return !isInGame || VeskGameConstants::IsInGameBannerOn(); }

void ShowHideAdbanner::OnStart() {
    started = true;
    VeskAdHelper::ToggleBanner(BannerAllowed() && ShowOnStart);
}

void ShowHideAdbanner::OnEnable() {
    if (started) VeskAdHelper::ToggleBanner(BannerAllowed() && ShowOnStart);
}

void ShowHideAdbanner::OnDisable() { VeskAdHelper::ToggleBanner(BannerAllowed() && !HideOnDestroy); }

void CreateBanner::Describe(Type<CreateBanner>&) {}

void CreateBanner::OnStart() { Log::Info("Banner Create"); }

}  // namespace kerbside
