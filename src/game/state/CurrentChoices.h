#pragma once

#include "game/state/GameEnums.h"
#include "game/state/Stored.h"

namespace kerbside {

/// What the player has chosen and where the menus stand. Part of VeskGameConstants.
struct CurrentChoices {
    static constexpr Stored<std::string> CurrentCar{"CurrentCar", "ts_sed_007", {.log = "Set Current Car "}};
    /// The player's own car, restored after a lent car or a test drive.
    static constexpr Stored<std::string> PreviousSelectedCar{
        "PreviousSelectedCar", "ts_sed_007", {.log = "Set Previous Car "}};
    /// A VehicleCategory name. Setting it while a garage is open announces the category to the garage's listeners.
    struct CarCategory {
        std::string operator()() const { return stored(); }
        void Set(const std::string& category) const;
        constexpr std::string_view Key() const { return stored.Key(); }
        Stored<std::string> stored;
    };
    static constexpr CarCategory CurrentCarCategory{{"CurrentCarCategory", "SUV"}};
    static constexpr Stored<GameMode> gameMode{"CurrentGameMode", GameMode::Academy, Unsaved};
    static constexpr Stored<MENUSTATE> MainMenuState{"MainMenuState", MENUSTATE::Academy_Menu};
    static constexpr Stored<GameMode> gameModePlayed{"gameModePlayed", GameMode::Academy};
    static constexpr Stored<ACADEMYDIFFICULTY> difficultyPlayed{"difficultyPlayed", ACADEMYDIFFICULTY::NOVICE};
    static constexpr Stored<int> LastPlayedLevelNo{"LastPlayedLevelNo", 0};
    static constexpr Stored<int> lastUnlockedLevel{"lastUnlockedLevel", 1, Unsaved};
    /// The garage list's position.
    static constexpr Stored<int> Last_Current_Index{"Last_Current_Index", 30, {.log = "Setting Last Current Index "}};
    /// A test drive of a locked car is running.
    static constexpr Stored<bool> isTestDriving{"isTestDriving", false, {.log = "TEST DRIVING -->  "}};

    /// The race opponent's car: the `AIStats` car name of `OpponentCarPrefab`, else "ts_sed_007".
    static std::string OpponentCar();
    /// The colour number of the race opponent's car, kept per car under "AI_" + car + "_colorNo".
    struct OpponentColour {
        int operator()() const;
        void Set(int colour) const;
    };
    static constexpr OpponentColour OpponentCarColorNo{};
};

}  // namespace kerbside
