#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/state/Stored.h"

namespace kerbside {

/// The older holder of shared values, still read by the camera rig, some rule zones, the older end screen and a few
/// menus. The first instance outlives scene loads and is `constants`; a later one removes its own object.
class GameConstants : public Component {
public:
    enum class Scenes { MAIN_MENU, LEVEL_SELECT, CAR_SELECT, MODE_SELECT, FREE, INTRO };
    enum class Modes {
        Licence_test,
        Parking_garage,
        Car_test,
        City_test,
        Snow,
        Rain,
        Road_Signs,
        Free,
        New_City1,
        New_City2,
        New_City3
    };
    enum class Scenario { Night, Day, open, None };

    static void Describe(Type<GameConstants>& type);
    static inline Ref<GameConstants> constants;

    Scenes currentScene = Scenes::MAIN_MENU;
    Modes currentMode = Modes::Licence_test;
    Scenario currentScenario = Scenario::Day;
    /// A seamless level change keeps the car and camera here.
    bool keepPlayerStats = false;
    Vec3 playerPos{0}, playerRot{0}, cameraPos{0}, cameraRot{0};
    Vec3 playerVelocity{0};  ///< metres a second

    static inline int signaldemage = 0;
    static inline int citydamage = 0;
    /// Nothing sets it, so revives through this switch stay off.
    static inline bool isReviveOn = false;
    /// Where the older end screen went: "basement", "parking", "city", "free" or "Home".
    static inline std::string fromScreen;
    static inline bool homeFromLevelEnd = false;
    static inline int restartCount = 0;
    static inline int gamesPlayed = 0, themeNumber = 0, popupNumber = 0, gameplayCount = 0;
    static inline std::string currentNotificationText;
    static inline std::string newCarAvailable = "You have unlocked a new car!";
    static inline std::string newChapterAvailabel = "You have unlocked a new chapter!";

    static constexpr Stored<int> camCounter{"cam", 0};
    static constexpr Stored<int> tempCamCounter{"tempcam", 0};
    static constexpr Stored<int> collectedStars{"coll stars", 0};
    static constexpr Stored<int> OfferwallStars{"offerwall stars", 0};
    static constexpr Stored<int> RewardedStars{"rewardedStars", 5};
    static constexpr Stored<std::string> feedbackstring{"feedbacktext", "LIKE THE GAME?\nTELL US MORE!"};
    static constexpr Stored<bool> dynamic_rateus{"dynamic_rateus", true};
    static constexpr Stored<bool> isBannerOnFromBack{"BannerOnBack", true};
    static constexpr Stored<bool> ShowNewxCarBlip{"ShowNewxCarBlip", false};
    static constexpr Stored<bool> ShowNewChapterBlip{"ShowNewChapterBlip", true};

    /// Marks that the rate prompt has popped up, without saving.
    static void ShowRateUsPopUp();
    void ShowNotification(const std::string& text) { currentNotificationText = text; }
    /// Also lays the "ChapterUnlocked" scene over the current ones.
    void ShowNotificationChapter(const std::string& text);
    /// False, after telling the player in an alert, when there is no connection.
    static bool isNetConnected();
    void OnGameCenter() { isNetConnected(); }
    void playerAuthenticated() { signedIn = true; }

private:
    void OnCreate() override;
    void OnStart() override { signedIn = false; }
    void OnApplicationFocus(bool focused) override { focusTakenByLink = !focused; }

    bool signedIn = false;
    bool focusTakenByLink = false;
};

/// The older level results, all static.
struct GameData {
    static inline bool levelWon = false;
    static inline bool canPark = true;
    static inline int level = 1;
    static inline int checkpoints = 0;
    static inline int mode = 0;
    static inline std::string reasonToLose;
    static constexpr Stored<bool> shouldAttemptLogin{"shouldAttemptLogin", false, Unsaved};

    static void ClearLevelData() {
        levelWon = false;
        canPark = false;
    }
    static void LoadLevelData() {}
};

/// Named switches made in the editor; nothing reads them.
struct PragmaData {
    static void Describe(Type<PragmaData>& type);
    std::string name;
    bool val = false;
};
struct Pragmas {
    static void Describe(Type<Pragmas>& type);
    std::vector<PragmaData> pData;
};

/// Marks a scene's mode for the editor; it does nothing at run time.
class SceneMode : public Component {};

}  // namespace kerbside
