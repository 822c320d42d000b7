/*
 * Winning the last lesson of a grade is played through to the end screen, where the next grade
 * opens and a dialog hands out keys. FinishNoviceAndEnd prepares levels, prefs and the win flag
 * before it loads GameOver, since that scene reacts to them while it starts. The second test
 * leaves the end screen out and asks ChapterIsUnlocked directly, before and after each half of the
 * unlocking.
 */
#include <fstream>

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/ChapterUnlocks.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

/// The shipped academy with every novice lesson won, and the end screen, which offers the grade's keys.
class ChapterUnlocksTest : public PointingTest {
protected:
    void FinishNoviceAndEnd() {
        VeskGameConstants::Level_win_lose = true;
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
)");
        LevelGameItemManager& levels = GameManager::Instance->Levels();
        // Lesson 25 is the last novice lesson, so selecting it makes the end screen treat this win
        // as the end of the grade.
        levels.SetSelected(25);
        // 0b011 is two stars. A lesson counts as won without all three, so the grade can be
        // completed this way.
        for (int n = 1; n <= 25; ++n) levels.GetItem(n)->SetStarsWon(0b011);
        // The reward has to be stored before GameOver loads, as the dialog takes its text "5 keys"
        // from it.
        Prefs::SetInt("NOVICE_KeysReward", 5);
        Scenes::Load("GameOver", LoadMode::Additive);
        Step(3);
    }
};

TEST_F(ChapterUnlocksTest, FinishingAGradeOpensTheNextAndItsKeysAreCollectedOnce) {
    FinishNoviceAndEnd();
    EXPECT_EQ(Prefs::GetInt("isdifficultyunlocked_SKILLED"), 1);
    ASSERT_TRUE(Named("ChapterReward/Dialog").IsActive());
    EXPECT_EQ(The<Text>("ChapterReward/Dialog/Card/Reward").GetText(), "5 keys");
    EXPECT_EQ(The<Text>("ChapterReward/Dialog/Card/ph_Text").GetText(), "NOVICE GRADE COMPLETE");
    const Picture picture = Draw(1280, 720);
    std::ofstream("/tmp/grade_reward_1280x720.png", std::ios::binary) << picture.EncodePng();
    Tap("ChapterReward/Dialog/Card/OkButton");
    Step(2);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 5);
    EXPECT_EQ(VeskGameConstants::TotalKeysEarned(), 5);
    EXPECT_EQ(Prefs::GetInt("NOVICE_rewarded"), 1);

    // Visits the end screen a second time with NOVICE_rewarded already stored as 1. The dialog
    // stays closed and the balance stays at 5 rather than growing to 10.
    Scenes::Load("GameOver", LoadMode::Single);
    Step(3);
    EXPECT_FALSE(Named("ChapterReward/Dialog").IsActive());
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 5);
}

TEST_F(ChapterUnlocksTest, AChapterNeedsItsWorldAndItsFlag) {
    Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
    EXPECT_FALSE(ChapterIsUnlocked(GameMode::Open_World));
    Prefs::SetInt("isChapterUnlocked_Open_World", 1);
    EXPECT_FALSE(ChapterIsUnlocked(GameMode::Open_World));  // the lesson threshold sets only the flag
    // Setting the pref by hand was not enough. UnlockChapter opens the second world as well, and
    // only with both in place does the same question give true.
    UnlockChapter(GameMode::Open_World);
    EXPECT_TRUE(ChapterIsUnlocked(GameMode::Open_World));
    EXPECT_EQ(Prefs::GetInt("P0.W2.IsU"), 1);
}

}  // namespace
}  // namespace kerbside
