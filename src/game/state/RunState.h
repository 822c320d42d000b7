#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Object;
class AIPlayer;
class RaceMode;

/// Where the run stands: which scenes load next and where the player came from. Never stored. Part of
/// VeskGameConstants.
struct NavigationState {
    static inline std::string LevelSceneToLoad = "Level_1";
    /// Where the current level, the free gift and the garage were opened from, for analytics.
    static inline std::string levelFromSource = "level_select";
    static inline std::string rewardsystemClickedFrom = "home_screen";
    static inline std::string garageSource = "garage";
    static inline StorePreference _storepreference = StorePreference::CARPACKS;
    static inline std::string _previousScene;
    static inline std::string _currentScene;
    static const std::string& PreviousScene() { return _previousScene; }
    static void SetPreviousScene(std::string scene) { _previousScene = std::move(scene); }
    static const std::string& CurrentScene() { return _currentScene; }
    static void SetCurrentScene(std::string scene) { _currentScene = std::move(scene); }
    static inline bool noInternetPopupShown = false;
    static inline bool HasBeenAskedToLogin = false;
    static inline std::string systemLanguage;
    static inline std::string _currentLocale;
    static inline bool comingToGarageFromEnd = false;
    /// The free-drive level's position in its world, counted from 0.
    static inline FreeDriveModes freeDriveMode = FreeDriveModes::Day;
    static inline bool DailyRewardOpen = false;
    static inline bool ShowingDailyRewardsFromFreeGift = false;
    /// A rewarded screen stands over the menu; closing the calendar clears it.
    static inline bool isRewardedScreenOpen = false;
};

/// A level's results, carried from the level to the end screens. Level play resets most of them at the start.
struct LevelResults {
    /// Stars of the level just played, 0..3.
    static inline int currentStarCount = 0;
    static inline int carbonus = 0;
    /// Coins for the stars won, from the level data.
    static inline int rewardedCoinsEarned = 0;
    /// The level's bonus factor, from the level data.
    static inline float bonusCoinsEarned = 0;
    /// Coins from obeyed rules.
    static inline int RoadsignsCoinsEarned = 0;
    static inline int totallevelCoinsDeducted = 0;
    static inline int totallevelCoinsEarnedAfterAllBonus = 0;
    static inline bool isMultiplyCoinsFromInterim = false;
    static inline int interimMultipliedCoinsEarned = 0;
    static inline int rewardSystemCoinsEarned = 0;
    static inline int reviveVideoWatched = 0;
    static inline int XPLevelBonus = 0;
    static inline int BluePrintsEarned = 0;
    static inline bool Level_win_lose = false;
    // Why the level was lost.
    static inline bool gameOverByPedestrian = false;
    static inline bool gameOverByTrains = false;
    static inline bool gameOverByDamage = false;
    static inline bool gameOverByBrakefailRunway = false;
    static inline bool isDoubleFine = false;
    /// Local times when play began and when a level was first tapped.
    static inline DateTime levelStartTime;
    static inline DateTime level_1TapTime;
    static inline int Player_noOfRulesNotFollowed = 0;
    static inline int PlayerRulesFollowed = 0;
    static inline int AIRulesFollowed = 0;
    static inline TimeSpan PlayerFinishTime;
    static inline TimeSpan AIFinishTime;
    static inline bool isIntroXPAnimPlayed = false;
    /// The level lends its own car.
    static inline bool isDrivingLevelSpecific = false;

    /// bonusCoinsEarned x rewardedCoinsEarned + carbonus, rounded half to even.
    static int totallevelCoinsEarned();
    static int totallevelCoinsEarnedMultiplied() { return totallevelCoinsEarned(); }
};

/// Each is set by a screen right before it asks for a rewarded video; the ad manager picks the placement from them.
struct VideoRequests {
    static inline bool isWatchVideoForInterimDoubleCoin = false;
    static inline bool isWatchVideoForRewardDoubleCoin = false;
    static inline bool isWatchVideoForRewardScreen = false;
    static inline bool isWatchReviveVideo = false;
    static inline bool isWatchVideoforFreeDriveUnlock = false;
    static inline bool isWatchVideoForCarUnlockLevelEnd = false;
    static inline bool isWatchVideoForCarUnlockGarage = false;
    static inline bool isWatchVideoForCarColorUnlock = false;
    static inline bool isWatchVideoForTestDrive_Garage = false;
    static inline bool isWatchVideoForTestDrive_LevelEnd = false;
    static inline bool isWatchVideoForRewardMultipleCoin = false;
    static inline bool isWatchVideoForRaceMode = false;
    // The ad manager's interstitial state.
    static inline bool isInterstitialLoaded = false;
    static inline bool isInterstitialRequested = false;
};

/// Content read in this run, and the car downloads.
struct ContentState {
    static inline bool isLevelDynamicDataLoaded = false;
    static inline bool isCarsDynamicDataLoaded = false;
    static inline std::string AcademyLevelData;
    static inline std::string ExtremeLevelData;
    static inline std::string NightLevelData;
    static inline std::string MultiplayerLevelData;
    /// The car catalogue's JSON, remote or built in.
    static inline std::string CarsDynamicData;
    /// Pauses the garage's background car downloads.
    static inline bool stopAutoDownload = false;
    static inline bool isCacheingFromGarage = false;
    /// The catalogue holds downloadable cars.
    static inline bool isAssetBundleCars = false;
};

/// Cars, the race opponent, services and the device.
struct RaceState {
    /// The car to restore when the garage is left after an end-screen visit.
    static inline std::string PreviousUnlockedCar = "ts_sed_007";
    /// The race opponent's car template, chosen by matchmaking.
    static inline Ref<Object> OpponentCarPrefab;
    static inline std::shared_ptr<const AIPlayer> _currentAIPlayer;
    static inline std::shared_ptr<const RaceMode> _currentRaceModeData;
    static inline RaceModes _currentRaceMode = RaceModes::SKILLED;
    /// The push message's link was opened in this run.
    static inline bool isPNSURLOpened = false;
    static inline std::string advertising_ID;
    /// The reference screen size.
    static inline Vec2 ScreenRes{0, 0};
    static inline bool isPhoneX = false;
};

}  // namespace kerbside
