/*
 * The level manager's counts per grade and its one-time insertion of new lessons are checked on a
 * small academy of 30 made-up levels. The constructor provides a resource for each level and then
 * builds the game that loads them, while Progress lays down how far the player has come.
 * InsertNewLevels acts when the pref InsertLvlsJustOnce is 1 and sets it back to 0, so each
 * insertion test sets it first.
 */
#include "game/levels/LevelDataManager.h"

#include "engine/platform/Prefs.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// Split evenly by the constructor: levels 1 to 15 are NOVICE and 16 to 30 are SKILLED. No level is
// EXPERT, which gives the counts an empty grade to deal with.
constexpr int Lessons = 30;

class LevelDataManagerTest : public SceneTest {
protected:
    LevelDataManagerTest() {
        for (int n = 1; n <= Lessons; ++n) {
            const char* grade = n <= 15 ? "NOVICE" : "SKILLED";
            // The resources must exist before Build, because the level setup FromResources reads
            // them. The doubled braces are how fmt writes a plain brace, and only level 1 starts
            // unlocked.
            Provide("Level/Level_" + std::to_string(n),
                    fmt::format("{{type: AcademyLevel, Difficulty: {}, StartUnlocked: {}, UnlockWithCompletion: true, "
                                "UnlockWithCoins: false, MapParts: [Roadsign_City_Common]}}",
                                grade, n == 1));
        }
        Build(fmt::format(R"(- {{name: Game, GameManager: {{WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 1,
                 LevelSetupMode: FromResources, WorldLevelNumbers: [{{Min: 1, Max: {}}}]}},
                 LevelDataManager: {{}}}})",
                          Lessons));
    }
    Level& At(int number) { return *GameManager::Instance->Levels().GetItem(number); }
    LevelDataManager& Manager() { return *LevelDataManager::instance; }
    /// Levels 1..won won with the given stars, and the next one open.
    void Progress(int won, int stars) {
        for (int n = 1; n <= won; ++n) {
            At(n).IsUnlocked = true;
            At(n).SetStarsWon(stars);
        }
        // Opens the frontier, the level after the last win, without stars. It has to exist, so won
        // must stay below Lessons.
        At(won + 1).IsUnlocked = true;
    }
};

TEST_F(LevelDataManagerTest, CountsEachGradesLevelsStarsAndWins) {
    Progress(16, 3);
    EXPECT_EQ(Manager().GetTotalLevelsForDifficulty(ACADEMYDIFFICULTY::NOVICE), 15);
    // The 3 passed to Progress is the mask 0b011, two stars, so 15 levels give 30 and not 45.
    EXPECT_EQ(Manager().GetTotalStarsWonForDifficulty(ACADEMYDIFFICULTY::NOVICE), 30);
    // Of the 16 levels won, only number 16 lies in the second grade.
    EXPECT_EQ(Manager().GetTotalLevelsWonForDifficulty(ACADEMYDIFFICULTY::SKILLED), 1);
    EXPECT_EQ(Manager().GetLastLevelNumberForDifficulty(ACADEMYDIFFICULTY::SKILLED), 30);
    // For a grade without levels the last number is 0, while the relative frontier does not go
    // below 1.
    EXPECT_EQ(Manager().GetLastLevelNumberForDifficulty(ACADEMYDIFFICULTY::EXPERT), 0);
    EXPECT_EQ(Manager().GetLastUnlockedLevelRelativeForDifficulty(ACADEMYDIFFICULTY::EXPERT), 1);
    EXPECT_EQ(Manager().GetLastUnlockedLevel(GameMode::Academy), 17);
}

TEST_F(LevelDataManagerTest, InsertedLessonsOpenInsideThePlayersWindow) {
    Progress(12, 1);  // 1..12 won, 13 open without stars
    Prefs::SetInt("InsertLvlsJustOnce", 1);
    Manager().InsertNewLevels();
    // Lessons are inserted at 10 and then at 13, and each pass moves the results from there up by
    // one. Old level 12 goes to 13 in the first pass and to 14 in the second, which leaves 13
    // empty.
    EXPECT_EQ(At(10).StarsWon(), 0);
    EXPECT_TRUE(At(10).IsUnlocked);
    EXPECT_EQ(At(11).StarsWon(), 1);  // the old level 10's result
    EXPECT_EQ(At(13).StarsWon(), 0);  // fresh again after the pass for 13
    EXPECT_EQ(At(14).StarsWon(), 1);
    EXPECT_TRUE(At(15).IsUnlocked);  // the frontier had stars, so one more opens
    EXPECT_FALSE(At(16).IsUnlocked);
    EXPECT_EQ(Prefs::GetInt("InsertLvlsJustOnce"), 0);

    // Opening level 20 puts the frontier beyond 16, so a second insertion would have more levels
    // to work on. With the pref at 0 the call does nothing, and 16 stays locked.
    At(20).IsUnlocked = true;
    Manager().InsertNewLevels();  // not due any more
    EXPECT_FALSE(At(16).IsUnlocked);
}

TEST_F(LevelDataManagerTest, AShortWindowTakesNoInsertedLesson) {
    Progress(7, 2);
    Prefs::SetInt("InsertLvlsJustOnce", 1);
    Manager().InsertNewLevels();
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(At(n).StarsWon(), 2) << n;
    // The window ends at the open level 8, short of the first insertion at 10. No result moves and
    // no further level opens.
    EXPECT_FALSE(At(9).IsUnlocked);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

TEST_F(LevelDataManagerTest, APlayedFrontierMovesOnAndTheStoredModeDoesNotWidenTheWindow) {
    Progress(12, 2);
    // One star, unlike the two on levels 1 to 12, so this result can be followed: it goes from 13
    // to 14 in the first pass and to 15 in the second.
    At(13).SetStarsWon(1);  // the frontier was played
    VeskGameConstants::gameMode.Set(GameMode::Open_World);
    Prefs::SetInt("InsertLvlsJustOnce", 1);
    Manager().InsertNewLevels();
    EXPECT_EQ(At(13).StarsWon(), 0);
    EXPECT_EQ(At(14).StarsWon(), 2);
    EXPECT_EQ(At(15).StarsWon(), 1);  // the old frontier's stars, carried
    EXPECT_TRUE(At(16).IsUnlocked);   // which had stars, so one more opens
    // The stored mode is Open_World here, yet the window still ends where the academy progress
    // ends, so levels further up stay locked.
    EXPECT_FALSE(At(18).IsUnlocked);
}

}  // namespace
}  // namespace kerbside
