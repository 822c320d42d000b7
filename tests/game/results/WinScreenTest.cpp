/*
 * Plays the win screen from end to end: the earnings shown, the timed offer to multiply them by
 * video, the payout, and the way on to the end screen and the next lesson. WinFirstLesson puts the
 * game in the state a won lesson leaves behind, and the tests then act by taps and by letting time
 * pass. The results are read from the screen's texts, the balances of ScoreManager and the statics
 * of VeskGameConstants. Pictures of the main stages are written out along the way.
 */
#include <fstream>

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/results/CoinFlipper.h"
#include "game/results/GameOverPanel.h"
#include "game/results/InterimScreen.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr int BalanceBefore = 500;  // coins before the lesson
constexpr int LessonCoins = 120;    // what the lesson paid

/// The shipped academy with lesson 1 just won with three stars, two blueprints and 120 coins already paid, as the
/// level hub leaves it, and the win screen loaded over it.
class WinScreenTest : public PointingTest {
protected:
    // Everything the win screen reads is set before InterimScreen loads, since its texts are
    // expected to be right two frames later. Lesson 2 is unlocked here because the Next button
    // leads to it at the end.
    void WinFirstLesson() {
        Provide("scenes/LoadingParts", "- {name: LoadingScreen}");  // the level loader's own screen
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
  VeskAdHelper: {}
)");
        LevelGameItemManager& levels = GameManager::Instance->Levels();
        levels.SetSelected(1);
        Level& first = *levels.GetItem(1);
        // One bit for each star, so 0b111 is all three and agrees with the star counts of 3 set
        // below.
        first.SetStarsWon(0b111);
        levels.GetItem(2)->IsUnlocked = true;
        VeskGameConstants::totalStarCount.Set(3);
        VeskGameConstants::currentStarCount = 3;
        VeskGameConstants::rewardedCoinsEarned = LessonCoins;
        VeskGameConstants::bonusCoinsEarned = 1;
        VeskGameConstants::carbonus = 0;
        VeskGameConstants::BluePrintsEarned = 2;
        VeskGameConstants::Level_win_lose = true;
        // The 120 coins are already in the balance, which starts at 620. The video therefore only
        // has to add the difference: 120 more at 2X for 740, or 240 more at 3X for 860.
        ScoreManager::SetCoinBalance(BalanceBefore + LessonCoins);
        Scenes::Load("InterimScreen", LoadMode::Additive);
        Step(2);
    }
    std::string TextOf(std::string_view path) { return The<Text>(path).GetText(); }
    void Shoot(const std::string& name) {
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
            const Picture picture = Draw(width, height);
            std::ofstream(fmt::format("/tmp/{}_{}x{}.png", name, width, height), std::ios::binary)
                << picture.EncodePng();
        }
        // Returns to the wide size, so the taps that follow do not meet the layout of the narrower
        // picture drawn last.
        Draw(1280, 720);
    }
};

TEST_F(WinScreenTest, AWonLessonPaysItsMultipliedCoinsByVideoAndLeadsToTheEndScreen) {
    WinFirstLesson();
    EXPECT_EQ(TextOf("Screen/Card/Earned/Coins/Value"), "120");
    EXPECT_EQ(TextOf("Screen/Card/Earned/Blueprints/Value"), "02");
    EXPECT_TRUE(Named("Screen/Stars/Star3/Won").IsActive());
    StepSeconds(1);
    // The multiplier may be 2 or 3, so every later amount is computed from the one on offer
    // instead of being fixed.
    const int offered = InterimScreen::instance->CoinMultiplier();
    ASSERT_TRUE(offered == 2 || offered == 3);
    EXPECT_EQ(TextOf("Screen/Card/Offer/Watch/Multiplier"), fmt::format("{}X", offered));
    EXPECT_EQ(TextOf("Screen/Card/Offer/Watch/Preview/Coins/Value"), std::to_string(LessonCoins * offered));
    Shoot("win_screen");

    Tap("Screen/Card/Offer/Watch/Video");
    StepSeconds(6);  // the built-in video plays to its end
    const int paid = LessonCoins * offered;
    EXPECT_EQ(ScoreManager::GetCoinBalance(), BalanceBefore + paid);
    // The setup never puts the two earned blueprints into the balance, so only the video's share
    // shows up here: 2 at 2X, 4 at 3X.
    EXPECT_EQ(ScoreManager::GetBluePrintsBalance(), 2 * (offered - 1));
    EXPECT_EQ(TextOf("Screen/Card/Earned/Coins/Value"), std::to_string(paid));
    EXPECT_EQ(VeskGameConstants::totallevelCoinsEarnedAfterAllBonus, paid);
    EXPECT_TRUE(Named("Screen/Card/Offer/Collected").IsActive());
    EXPECT_FALSE(Named("Screen/Card/Offer/Watch").IsActive());
    // The wallet text is given time to reach the new balance, which is itself already correct
    // above.
    StepSeconds(2);
    EXPECT_EQ(TextOf("Screen/Top/Wallet/Amount"), std::to_string(BalanceBefore + paid));
    Shoot("win_screen_paid");

    Tap("Screen/Buttons/Next");
    Step(3);
    // Both screens have a Next button at the same path, so this makes sure the end screen is up
    // before the path is used again.
    ASSERT_TRUE(GameOverPanel::instance);
    EXPECT_TRUE(Named("Screen/Buttons/Next").IsActive());
    Shoot("end_screen");
    Tap("Screen/Buttons/Next");
    EXPECT_EQ(VeskGameConstants::LevelSceneToLoad, "Level_2");
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 2);
}

TEST_F(WinScreenTest, TheOfferRunsOutAndPaysNothing) {
    WinFirstLesson();
    // Eleven seconds outlast the offer. The balance must then still be 620, as the lesson's own
    // coins are kept and nothing is added.
    StepSeconds(11);
    EXPECT_FALSE(Named("Screen/Card/Offer/Watch/Video").IsActive());
    EXPECT_TRUE(Named("Screen/Card/Offer/Expired").IsActive());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), BalanceBefore + LessonCoins);
    EXPECT_EQ(CoinFlipper::instance->TimeRemaining(), 0);
}

}  // namespace
}  // namespace kerbside
