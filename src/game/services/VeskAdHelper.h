#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// The one place the game asks for ads. A screen that offers a reward sets its request flag in VeskGameConstants,
/// subscribes one-shot handlers, then calls `ShowRewardedVideo`; each handler list is called once and dropped.
/// Built in, a rewarded video is a five-second driving tip that suspends the game and can be closed early (closing
/// early earns nothing); banners and interstitials have no fill unless the setting "ads" is "house", and "none" offers
/// no video at all.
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

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void ClearRewardedVideoSubscribers();
    static void ToggleBanner(bool isOn);
    void CheckForInterstitial();

    /// The built-in video's close button: an early close earns nothing.
    void CloseVideo();
    /// The built-in video's own end, after its five seconds.
    void FinishVideo();

    bool isVideoAdRewarded = false;
    bool showing = false;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    Task PlayTip();
    void Closed();

    static std::string Fill();
    static void ReportFailure(const std::string& event, const std::string& popup);

    Ref<Object> tip;
    float timeScaleBefore = 1;
};

}  // namespace kerbside
