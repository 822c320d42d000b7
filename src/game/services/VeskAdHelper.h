#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// The one place the game asks for ads. A screen that offers a reward sets its request flag in VeskGameConstants,
/// subscribes one-shot handlers, then calls `ShowRewardedVideo`; each handler list is called once and dropped.
/// Built in, a rewarded video is a five-second driving tip that suspends the game and can be closed early (closing
/// early earns nothing); banners and interstitials have no fill unless the setting "ads" is "house", when they show
/// the game's own cards, and "none" offers no video at all. The banner is made once consent was asked and stays up
/// only over the level's street and the end screens; interstitials are paced by game time.
class VeskAdHelper : public Component {
public:
    static void Describe(Type<VeskAdHelper>& type);

    using Handler = std::function<void()>;
    /// A one-shot subscriber list: called in order, then emptied.
    struct Notification {
        std::vector<Handler> handlers;
        void Add(Handler handler) { handlers.push_back(std::move(handler)); }
        void Drop() { handlers.clear(); }
        void CallAndDrop();
    };

    static inline Ref<VeskAdHelper> instance;
    static inline Notification OnRewardedVideoWatched;
    static inline Notification OnRewardedVideoWatched_Closed;
    static inline Notification OnRewardedVideo_NoAds;
    static inline Notification OnRewardedVideo_NoInternet;
    static inline Notification OnRewardedVideoClosed;
    static inline float interstitialTimer = 0;  // s of game time since the last full-screen ad

    static constexpr float TipSeconds = 5;  // s a built-in rewarded video plays
    static constexpr std::string_view TipTemplate = "play/ads/RewardedTip";

    static inline bool isBannerAdLoaded = false;
    static inline bool isBannerAdCreated = false;  // a banner was loaded once; no further load is asked for
    static inline bool HasAskedForPermission = false;

    static constexpr std::string_view BannerTemplate = "play/ads/HouseBanner";
    static constexpr std::string_view InterstitialTemplate = "play/ads/HouseInterstitial";
    static constexpr float NoFillSeconds = 10;  // s of real time a request without fill takes to fail
    static constexpr std::string_view LocationPermission = "android.permission.ACCESS_COARSE_LOCATION";

    /// The ad-mediation service's application key: the installation's "adMediationKey", 8 hexadecimal digits, or
    /// empty when it is unset or malformed. It is handed to the service's start and never logged.
    static std::string ApplicationKey();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void ClearRewardedVideoSubscribers();
    static void ToggleBanner(bool isOn);
    static void CreateBanner();
    static void DestroyBanner();
    static bool IsGDPRApplicable() { return false; }
    static void ToggleExitBanner(bool isOn);
    void CheckForInterstitial();
    void CheckPermission();
    /// The built-in interstitial's close button.
    void CloseInterstitial();

    /// The built-in video's close button: an early close earns nothing.
    void CloseVideo();
    /// The built-in video's own end, after its five seconds.
    void FinishVideo();

    std::string advertisingID;
    bool limitTracking = false;
    bool isVideoAdRewarded = false;
    bool showing = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    Task PlayTip();
    void Closed();

    // The built-in ad service: what the game's own cards answer.
    Task LoadBanner();
    void BannerLoaded();
    bool BannerWanted() const;
    Task CheckInterstitial();
    Task LoadInterstitial();
    void InterstitialLoadFailed();
    void ShowInterstitial();
    void InterstitialClosed();
    Task AskForPermission();

    static std::string Fill();
    static void ReportFailure(const std::string& event, const std::string& popup);

    Ref<Object> tip;
    Ref<Object> banner;
    Ref<Object> interstitial;
    float timeScaleBefore = 1;
};

/// Switches the banner for a screen: on or off while it shows, and back when it goes. In a level the player's
/// "in-game banner" choice holds it off.
class ShowHideAdbanner : public Component {
public:
    static void Describe(Type<ShowHideAdbanner>& type);

    bool ShowOnStart = true;
    bool HideOnDestroy = true;
    bool isInGame = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    bool BannerAllowed() const;
    bool started = false;  // the first showing waits for the start
};

/// Notes where a screen once asked for its banner.
class CreateBanner : public Component {
public:
    static void Describe(Type<CreateBanner>& type);

private:
    void OnStart() override;
};

}  // namespace kerbside
