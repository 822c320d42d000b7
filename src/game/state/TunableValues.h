#pragma once

#include "game/state/Stored.h"

namespace kerbside {

/// Ad pacing and banners. The remote configuration may replace most of these at start-up. Part of VeskGameConstants.
struct AdPacing {
    /// 1 lets interstitials show.
    static constexpr Stored<int> isInterstitialOn{"isInterstitialOn", 1};
    /// Seconds of play between interstitials, and the same for the first levels.
    static constexpr Stored<int> InterstitialTimer_Default{"InterstitialTimer", 60};
    static constexpr Stored<int> InterstitialTimer_FTUE{"InterstitialTimer_FTUE", 90};
    static constexpr Stored<int> isDynamicInterstitialTimer{"isDynamicInterstitialTimer", 1};
    /// Seconds.
    static constexpr Stored<int> Pause_Interstitial_Timer{"Pause_Interstitial_Timer", 120};
    static double Pause_Interstital_Timer_Minutes() { return Pause_Interstitial_Timer() / 60.0; }
    static constexpr Stored<int> IsInGameBanner{"IsInGameBanner", 1};
    static int IsInGameBannerOn() { return IsInGameBanner(); }
    static constexpr Stored<int> IsInGameBannerNight{"IsInGameBannerNight", 0};
    static constexpr Stored<int> IsInGameBannerMultiplayer{"IsInGameBannerMultiplayer", 0};

    /// The interval in force: the first-levels timer up to level 3 while the dynamic timer is on.
    static int InterstitialTimer();
};

/// Coins, points, prices and scoring. Part of VeskGameConstants.
struct Economy {
    /// Starting coins for an empty wallet.
    static constexpr Stored<int> AdditionalGiveAwayCoins{"AdditionalGiveAwayCoins", 0};
    static constexpr Stored<int> EngineStartReward{"EngineStartReward", 20};
    static constexpr Stored<int> RoadSignsCoinsReward{"RoadSignsCoinsReward", 20};
    static constexpr Stored<int> BlinkersCoinsReward{"BlinkersCoinsReward", 20};
    static constexpr Stored<int> PutSeatBeltCoinsReward{"PutSeatBeltCoinsReward", 20};
    static constexpr Stored<int> TrafficSignalsCoinsReward{"TrafficSignalsCoinsReward", 20};
    // Race points.
    static constexpr Stored<int> RoadSignsPoints{"RoadSignsPoints", 1};
    static constexpr Stored<int> TrafficSignalPoints{"TrafficSignalPoints", 1};
    static constexpr Stored<int> SeatBeltPoints{"SeatBeltPoints", 1};
    static constexpr Stored<int> HealthPoint{"HealthPoint", 1};
    /// Percentages for two and three stars.
    static constexpr Stored<int> percent2_Star{"percent2", 30};
    static constexpr Stored<int> percent3_Star{"percent3", 55};
    /// 1 halves the damage of collisions.
    static constexpr Stored<int> IsInGameDoubleDamageOn{"IsInGameDoubleDamageOn", 0};
    static constexpr Stored<float> XPBonusMultiplier{"XPBonusMultiplier", 1.25f};
    static constexpr Stored<int> Unlock_Color_Coins{"Unlock_Color_Coins", 200, Unsaved};
    static constexpr Stored<int> Unlock_Color_Ads{"Unlock_Color_Ads", 1, Unsaved};
    static constexpr Stored<int> colorsliderunlock_coins{"colorsliderunlock_coins", 25000};
    static constexpr Stored<int> RewardVideo_Coins{"RewardVideo_Coins", 100};
    /// 1 also unlocks a car's three colours when the car is unlocked.
    static constexpr Stored<int> isUnlockingCarUnlockColors{"isUnlockingCarUnlockColors", 0};
    static constexpr Stored<int> TestDriveLevelBalance{"TestDriveLevelBalance", 2};
    static constexpr Stored<int> isTestDriveVisibleInGarage{"isTestDriveVisibleInGarage", 1};
    static constexpr Stored<int> InterimScreenCarPriceRange{"InterimScreenCarPriceRange", 5000, Unsaved};
    /// Cars that the garage downloads ahead.
    static constexpr Stored<int> AssetBundleDownloadCarCount{"AssetBundleDownloadCarCount", 3};
    /// Seconds of a loading-zone rule.
    static constexpr Stored<float> LoadingZoneDuration{"LoadingDuration", 5.f};

    // The four rule penalties are always 0; their setters store keys that nothing reads.
    struct ZeroPenalty {
        std::string_view key;
        constexpr int operator()() const { return 0; }
        void Set(int value) const;
    };
    static constexpr ZeroPenalty RoadSignsCoinsPenalty{"RoadSignsCoinsPenalty"};
    static constexpr ZeroPenalty BlinkersCoinsPenalty{"BlinkersCoinsPenalty"};
    static constexpr ZeroPenalty PutSeatBeltCoinsPenalty{"PutSeatBeltCoinsPenalty"};
    static constexpr ZeroPenalty TrafficSignalsCoinsPenalty{"TrafficSignalsCoinsPenalty"};
};

int FreeDriveUnlockVideoCountNow();
int ExtremeUnlockVideoCountNow();
int NightUnlockVideoCountNow();
int MultiplayerUnlockVideoCountNow();

/// Free drive and the gates that unlock modes. Part of VeskGameConstants.
struct UnlockGates {
    /// Coins of a free-drive star pickup, which also redraws it between the start and end values.
    static constexpr Stored<int> FreeDriveCoinValue{"FreeDriveCoinValue", 5};
    static constexpr Stored<int> freeDriveStartCoins{"freeDriveStartCoins", 5};
    static constexpr Stored<int> freeDriveEndCoins{"freeDriveEndCoins", 75};
    /// Seconds.
    static constexpr Stored<int> starRespawnTime{"starRespawnTime", 4};
    static constexpr Stored<int> starSelfDestructTime{"starSelfDestructTime", 30};
    static constexpr Stored<int> unlockFreeDriveCoins{"unlockFreeDriveCoins", 15000};
    static constexpr Stored<int> OpenWorldUnlockLevelCount{"OpenWorldUnlockLevelCount", 50, Unsaved};
    static constexpr Stored<int> FreeDriveUnlockVideoCount{"FreeDriveUnlockVideoCount", 20};
    static constexpr Stored<int> ExtremeUnlockVideoCount{"ExtremeUnlockVideoCount", 30};
    static constexpr Stored<int> NightUnlockVideoCount{"NightUnlockVideoCount", 20};
    static constexpr Stored<int> MultiplayerUnlockVideoCount{"MultiplayerUnlockVideoCount", 5};
    /// Levels up to this number can be played offline.
    static constexpr Stored<int> Grace_plays{"Grace_plays", 3};
    static constexpr Stored<std::string> Grace_plays_message{"Grace_plays_message",
                                                             "Please switch on your internet to continue playing"};
    static constexpr Stored<int> DynamicRetryCount{"DynamicRetryCount", 1, Unsaved};

    // Videos still needed; until first written each follows its count.
    static constexpr Stored<int> FreeDriveUnlockVideoCounter{"FreeDriveUnlockVideoCounter",
                                                             &FreeDriveUnlockVideoCountNow};
    static constexpr Stored<int> ExtremeUnlockVideoCounter{"ExtremeUnlockVideoCounter", &ExtremeUnlockVideoCountNow};
    static constexpr Stored<int> NightUnlockVideoCounter{"NightUnlockVideoCounter", &NightUnlockVideoCountNow};
    static constexpr Stored<int> MultiplayerUnlockVideoCounter{"MultiplayerUnlockVideoCounter",
                                                               &MultiplayerUnlockVideoCountNow};
};

/// Rewarded-video counters. Part of VeskGameConstants.
struct VideoCounters {
    static constexpr Stored<int> NoOFAdsWatched{"NoOFAdsWatched", 0};
    static constexpr Stored<int> noOfAdsWatchedToDoubleCoins{"noOfAdsWatchedToDoubleCoins", 0};
    /// Videos watched towards a car unlock or test drive.
    static constexpr Stored<int> tempvideocount{"tempvideocount", 0};
    static constexpr Stored<int> rewardSystemResetVideoCounter{"rewardSystemResetVideoCounter", 0};
    static constexpr Stored<int> TempFreeDriveVideoWatched{"TempFreeDriveVideoWatched", 0};
    // Analytics counts of the ad manager.
    static constexpr Stored<int> fb_reardedimpression{"fb_reardedimpression", 0};
    static constexpr Stored<int> fb_watched_video{"fb_watched_video", 0};
    static constexpr Stored<int> fb_interstitial_impression{"fb_interstitial_impression", 0};
};

}  // namespace kerbside
