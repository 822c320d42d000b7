#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class AcademyLevel;
class Level;
class LevelGameItemManager;

/// Answers progression questions about the academy and free drive: the frontier level of a mode, and the levels,
/// stars and wins of each grade. It also makes room, once, for lessons inserted into the academy for players who
/// started before them. One persistent instance.
class LevelDataManager : public Component {
public:
    static void Describe(Type<LevelDataManager>& type);

    static inline Ref<LevelDataManager> instance;

    /// The Number of the last unlocked level of the mode's world, or 0.
    int GetLastUnlockedLevel(GameMode mode) const;
    int GetLastUnlockedLevelRelative(GameMode mode) const;
    bool IsNextLevelUnlocked() const;

    int GetTotalLevelsForDifficulty(ACADEMYDIFFICULTY difficulty) const;
    int GetTotalStarsWonForDifficulty(ACADEMYDIFFICULTY difficulty) const;
    int GetTotalLevelsWonForDifficulty(ACADEMYDIFFICULTY difficulty) const;
    /// Numbers, or 0 when the grade has no level.
    int GetFirstLevelNumberForDifficulty(ACADEMYDIFFICULTY difficulty) const;
    int GetLastLevelNumberForDifficulty(ACADEMYDIFFICULTY difficulty) const;
    int GetLastUnlockedLevelRelativeForDifficulty(ACADEMYDIFFICULTY difficulty) const;

    /// Level starts. Each passes the grace-play gate first: past the free levels of a world the internet is needed.
    void LoadCurrentSelectedLevel();
    void RestartLevel();
    /// Selects the level after the selected one and loads it; callers know that there is one.
    void LoadNextLevel();
    /// Selects the mode's frontier level, then loads the one after it when that is open, else the frontier again.
    void LoadNextLogicalLevel();
    /// Adds the named scene on top of the loaded ones, a tenth of a second from now.
    void LoadLevelForLoading(const std::string& levelScene);
    /// Whether a level of that number within its world may be loaded now; says why not when it may not.
    static bool PassesGracePlays(int relativeNumber);

    /// Moves results along to make room for the inserted lessons, while "InsertLvlsJustOnce" is set.
    void InsertNewLevels();
    /// For development: wins the first levels with three stars and opens the one after.
    void UnlockLevelOneByOneManually(int targetIndex);

    /// The scene name format of a level, with {0} for its Number.
    std::string LevelScene = "Level_{0}";
    /// Academy positions inserted in a later version.
    const std::vector<int> newlyInsertedLvls{10,  13,  18,  20,  25,  26,  28,  31,  32,  35,  36, 38,  42,
                                             45,  49,  51,  55,  58,  59,  61,  63,  66,  67,  70, 72,  73,
                                             78,  79,  80,  82,  83,  86,  89,  90,  93,  96,  99, 102, 104,
                                             108, 112, 113, 118, 123, 126, 127, 134, 135, 140, 144};

private:
    void OnCreate() override;
    /// The number within its world of a level of the current list.
    static int RelativeNumber(const Level& level);
    /// Stores the level's scene name and hands its scenes to the loading screen.
    void LoadLevel(const Level& level) const;
    /// The academy's lessons of a grade, in order.
    std::vector<AcademyLevel*> LevelsOf(ACADEMYDIFFICULTY difficulty) const;
    void CarryPlayedFrontier(LevelGameItemManager& academy, int window);

    bool swapModeOn = false;
    int tempLvlStarWon = 0;
    bool tempLvlisUnlocked = false;
};

}  // namespace kerbside
