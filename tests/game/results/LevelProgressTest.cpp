/*
 * Drives the side panel of the end screen through the cases that decide what it shows: lessons
 * left in a grade, the free gift, and the popup for missing currency. The constructor sets up the
 * academy and a won lesson, and each test then opens the end screen for a chosen level and asks
 * which side panels are active. Preferences and VeskGameConstants are the switches that change the
 * answer between openings.
 */
#include "game/results/LevelProgrssionPanel.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/rewards/NotEnoughCurrency.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped end screen's side panel, after a won lesson of the shipped academy.
class LevelProgressTest : public SceneTest {
protected:
    LevelProgressTest() {
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
- {name: Gift, RewardSystem: {}}
)");
        VeskGameConstants::Level_win_lose = true;
    }
    // Gives a freshly started panel on every call. A GameOver scene left from an earlier call is
    // unloaded first and a frame is stepped before the new load, so two panels never compete for
    // the static instance. The level must be selected before the load, and a reference from an
    // earlier call must not be used after the next one.
    LevelProgrssionPanel& EndScreenAfter(int level) {
        GameManager::Instance->Levels().SetSelected(level);
        if (Scenes::IsLoaded("GameOver")) Scenes::Unload("GameOver");
        Step();
        Scenes::Load("GameOver", LoadMode::Additive);
        Step(2);
        return *LevelProgrssionPanel::instance;
    }
    bool Shows(std::string_view panel) { return Named(fmt::format("Screen/Row/Side/{}", panel)).IsActive(); }
};

TEST_F(LevelProgressTest, NearTheEndOfAGradeTellsTheLessonsLeftToTheNext) {
    LevelProgrssionPanel& panel = EndScreenAfter(1);
    // The end of the grade is worked out from the panel and not written down, so the test holds if
    // the shipped grades change. With 24 lessons remaining after lesson 1, for example, last would
    // be 25.
    const int last = panel.currentLevelNumber + panel.remainingLevelsForDifficulty;
    EXPECT_FALSE(Shows("Grade"));

    EndScreenAfter(last - 1);
    ASSERT_TRUE(Shows("Grade"));
    EXPECT_EQ(The<Text>("Screen/Row/Side/Grade/Title").GetText(), "SKILLED DRIVER");
    EXPECT_EQ(The<Text>("Screen/Row/Side/Grade/Caption").GetText(), "1 LEVEL TO BECOME A SKILLED DRIVER");

    EndScreenAfter(last);  // the grade's last lesson: nothing left to tell
    EXPECT_FALSE(Shows("Grade"));

    // Once the next grade is marked as unlocked, the countdown stays hidden even with two lessons
    // to go.
    Prefs::SetInt("isdifficultyunlocked_SKILLED", 1);
    EndScreenAfter(last - 2);
    EXPECT_FALSE(Shows("Grade"));
}

// The offer alternates by opening and not by level: the same lesson 1 shows the gift, then hides
// it, then shows it again.
TEST_F(LevelProgressTest, TheFreeGiftTakesEverySecondEndScreenWhenOffered) {
    VeskGameConstants::ShowFreeGiftOnGameOver.Set(1);
    Step(2);
    EndScreenAfter(1);
    EXPECT_TRUE(Shows("Gift"));
    EndScreenAfter(1);
    EXPECT_FALSE(Shows("Gift"));
    EndScreenAfter(1);
    EXPECT_TRUE(Shows("Gift"));
}

TEST_F(LevelProgressTest, TheNotEnoughPopupNamesTheCurrencyAndLeadsToTheShopOverTheEndScreen) {
    EndScreenAfter(1);
    ShowNotEnoughCurrencyPopUp& popup = *ShowNotEnoughCurrencyPopUp::Instance;
    popup.Show(StorePreference::BLUEPRINTS);
    Step(2);
    EXPECT_EQ(The<Text>("NotEnough/Dialog/Content/ph_Title").GetText(), "Not enough blueprints");
    EXPECT_TRUE(Named("NotEnough/Dialog/Content/Blueprints").IsActive());
    EXPECT_FALSE(Named("NotEnough/Dialog/Content/Coins").IsActive());
    popup.OpenShopMenu();
    Step(2);
    EXPECT_TRUE(Scenes::IsLoaded("Shop_Menu"));
    // The shop is laid over the end screen, which has to stay loaded beneath it.
    EXPECT_TRUE(Scenes::IsLoaded("GameOver"));
    EXPECT_EQ(VeskGameConstants::_storepreference, StorePreference::BLUEPRINTS);
}

}  // namespace
}  // namespace kerbside
