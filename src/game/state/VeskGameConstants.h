#pragma once

#include "engine/scene/Component.h"
#include "game/state/CarUnlocks.h"
#include "game/state/CurrentChoices.h"
#include "game/state/KeyPrefixes.h"
#include "game/state/PlayerSettings.h"
#include "game/state/ProgressRecords.h"
#include "game/state/RunState.h"
#include "game/state/ServiceValues.h"
#include "game/state/StaticTables.h"
#include "game/state/TunableValues.h"

namespace kerbside {

/// The game's settings, progress and run state, all static: `VeskGameConstants::ABSOn()`,
/// `VeskGameConstants::ABSOn.Set(false)`. Stored properties read the preference store on every use and most save it
/// when set, so a value written by any path is seen at once. The topics live in the headers above; a scene may hold
/// one instance, which reads the advertising id when it starts.
class VeskGameConstants : public Component,
                          public PlayerSettings,
                          public CurrentChoices,
                          public ProgressRecords,
                          public PromptRecords,
                          public AdPacing,
                          public Economy,
                          public UnlockGates,
                          public VideoCounters,
                          public ServiceValues,
                          public StaticTables,
                          public Achievements,
                          public NavigationState,
                          public LevelResults,
                          public VideoRequests,
                          public ContentState,
                          public RaceState,
                          public KeyPrefixes,
                          public SpendLedgers,
                          public CarUnlocks {
public:
    /// "career" for the academy, "freedrive" for free drive: the mode last played, for analytics.
    static std::string ChapterPlayed();
    /// Free drive's video count, or 0 in the academy.
    static int CurrentChapterUnlockVideoCount();
    static int CurrentChapterUnlockVideoCounter();
    /// Changes nothing outside free drive.
    static void SetCurrentChapterUnlockVideoCounter(int videos);

    /// The selected level's number within its world, from 1.
    static int CurrentLevelNumber();
    /// The selected world's number, or "1" without a game manager.
    static std::string GetCurrentChapterName();
    /// "Chapter <world>:<level>"
    static std::string GetCurrentChapterFormattedString();

    /// The category name of the current car in the catalogue; "SUV" for a car it lacks.
    static std::string GetCarCategoryForGarage();
    /// The scenes of the selected level: its map parts (or "Roadsign_City_Common") with its own scene second.
    static std::vector<std::string> CityPartsToLoad();
    static std::string CommonCitySceneToLoad() { return CityPartsToLoad().front(); }
    /// Today's local date in a short, readable form.
    static std::string GetCurrentDate();

    /// Counts a rewarded video for the level last started, and reports it. Never throws.
    static void GetVideoLevelWiseAnalyticsEvent();

    /// The bucket of GamePlayCounter: "10" up to 10, "20" up to 20 and so on to "60", then "61+".
    static std::string GetGameplays();
    /// The application's version as a decimal number.
    static float ApplicationVersion();

    /// Today's calendar day has an uncollected reward.
    static bool DailyRewardAvailable();
    static std::string GetDailyReward(int) { return {}; }
    static std::string GetDailyRewardAlternate(int) { return {}; }

    /// Tells the player that what they tried needs the internet. Needs the scene's DialogManager.
    static void ShowNoInternetPopup();

    /// The memory tier that picks the drawing quality: 0 low, 1 mid, 2 high.
    static int QLevel();
    /// Small memory: the world is drawn at a lower resolution.
    static bool UseLowRes();
    /// The device locale's code, asked once a run: "en_US".
    static const std::string& CurrentLocale();
    /// The device locale as language, "_" and country; "en_US" when it cannot be read.
    static std::string GetLocaleCode();
    /// Reads the advertising id and its limit-tracking flag, which the settings hold (empty by default).
    void Ad_ID();

    bool limitTracking = false;

private:
    void OnStart() override { Ad_ID(); }
    static inline std::string _currentLocale;
};

}  // namespace kerbside
