/*
 * Tests the gift screen: how much a box pays, how often it pays, what the wallet shows meanwhile,
 * and where the back button leads. Open loads the shipped screen over the running game, and most
 * tests then open boxes by calling the screen directly, with the amount and the index of the box.
 * The multiplier depends on the selected lesson and on where the gift was opened from, so both are
 * set before the screen is used. Payment is checked against ScoreManager's balance.
 */
#include "game/rewards/RewardInterface.h"

#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/rewards/RewardButtons.h"
#include "game/rewards/RewardSystem.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped gift screen over an end screen, on the device's clock.
class RewardInterfaceTest : public SceneTest {
protected:
    RewardInterfaceTest() {
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
        GameManager::Instance->Levels().SetSelected(1);
    }
    // The clock override and the origin are set before anything that may read them is created. The
    // gift system and the ads are built only on the first call, so a test can open the screen
    // repeatedly without gathering duplicates. The reference returned ends with the scene, so it
    // has to be taken again after each reload.
    RewardInterface& Open(std::string from = "levelend") {
        Installation::Override("worldClockHost", "");
        VeskGameConstants::rewardsystemClickedFrom = std::move(from);
        if (!RewardSystem::instance)
            Build("- {name: Gift, RewardSystem: {}}\n- {name: Ads, VeskAdHelper: {}}", LoadMode::Additive);
        Step(2);
        Scenes::Load("Rewards", LoadMode::Additive);
        Step(2);
        return *RewardInterface::instance;
    }
    // The amounts the boxes currently hold, in the order of the boxes.
    static std::vector<int> Amounts(const RewardInterface& screen) {
        std::vector<int> amounts;
        for (const Ref<RewardBox>& box : screen.Rboxes) amounts.push_back(box->coins);
        return amounts;
    }
};

TEST_F(RewardInterfaceTest, TheGiftMultiplierComesFromTheLevelOrIsOne) {
    struct Case {
        std::string from;
        std::vector<float> multipliers;
        int lesson;
        float expected;
    };
    // An absent list, or one too short for the current lesson, gives 1, as does the menu.
    for (const Case& check : {Case{"levelend", {1.5f}, 1, 1.5f}, Case{"home", {1.5f}, 1, 1}, Case{"levelend", {}, 1, 1},
                              Case{"levelend", {1.5f}, 3, 1}}) {
        // The list holds one factor per lesson, starting with lesson 1. A list of one entry
        // therefore serves lesson 1 and is too short for lesson 3, which falls back to 1.
        GameManager::Instance->Levels().SetSelected(check.lesson);
        VeskGameConstants::rewardsystemClickedFrom = check.from;
        PrefArrayCodec::SetFloatArray("Academy_gift_multiplier", check.multipliers);
        EXPECT_FLOAT_EQ(RewardInterface::giftMultiplier(), check.expected) << check.from << " lesson " << check.lesson;
    }
}

TEST_F(RewardInterfaceTest, ABoxPaysItsAmountTimesTheMultiplierOnceAndADoublePaysOnce) {
    PrefArrayCodec::SetFloatArray("Academy_gift_multiplier", {1.5f});
    RewardInterface& screen = Open();
    ASSERT_TRUE(RewardInterface::IsRewardAvailable());
    // Reads the pictures anew on each call, so the same check serves before the box is opened and
    // after the screen has shut.
    const auto pictures = [&] {
        std::vector<Asset<Sprite>> shown;
        for (const Ref<RewardBox>& box : screen.Rboxes) shown.push_back(box->picture->GetSprite());
        return shown;
    };
    EXPECT_EQ(pictures(), screen.enableSprites);
    screen.RewardBoxOpened(125, 0);
    // 125 x 1.5 = 187.5, and the fraction is dropped.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 187);
    screen.RewardBoxOpened(125, 1);  // a second tap, as fast as it comes
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 187);

    // Asked for twice, the video still pays once: the 187 coins won are added a second time, which
    // makes 374 and not 561.
    screen.WatchVideoToDoubleCoins();
    screen.WatchVideoToDoubleCoins();
    StepSeconds(6);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 374);
    // Calling the payout directly changes nothing either, since the doubling has already been used
    // up.
    screen.GiveDoubleCoins();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 374);
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForRewardDoubleCoin);
    StepSeconds(5.5f);  // back on the box screen, shut until the interval has passed
    EXPECT_EQ(pictures(), screen.disableSprites);
}

TEST_F(RewardInterfaceTest, TheWalletCountsUpWhileTheCoinBurstPlaysAndShowsTheTotalOnceItEnds) {
    // Opened from the menu, the gift has a multiplier of 1, so a box of 150 pays exactly 150.
    RewardInterface& screen = Open("home");
    ASSERT_TRUE(screen.CoinAnimation && screen.TotalCoinsDisplay);
    screen.RewardBoxOpened(150, 0);
    Step(3);
    EXPECT_TRUE(screen.CoinAnimation->IsPlaying());
    // A few frames in, the text must lie strictly between the old total and the new one, which
    // shows that it counts up instead of jumping.
    const int midway = std::stoi(screen.TotalCoinsDisplay->GetText());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 150);
    StepSeconds(1.5f);
    EXPECT_FALSE(screen.CoinAnimation->IsPlaying());
    EXPECT_EQ(screen.TotalCoinsDisplay->GetText(), "150");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 150);
}

TEST_F(RewardInterfaceTest, EveryBoxGetsAnAmountFromTheListHoweverLongItIs) {
    // The list is static and shared with other tests, so it is put back at the end.
    const std::vector<int> saved = VeskGameConstants::Rewards;
    struct Case {
        std::vector<int> list;
        std::vector<int> allowed;
    };
    // A single amount has to serve every box, an empty list falls back to the five standard
    // amounts, and a longer list may supply any of its entries. Only membership is checked, as the
    // choice for a box is not fixed.
    for (const Case& check : {Case{{300}, {300}}, Case{{}, {100, 125, 150, 175, 200}},
                              Case{{10, 20, 30, 40, 50, 60, 70}, {10, 20, 30, 40, 50, 60, 70}}}) {
        VeskGameConstants::Rewards = check.list;
        RewardInterface& screen = Open("home");
        for (int amount : Amounts(screen))
            EXPECT_THAT(check.allowed, testing::Contains(amount)) << check.list.size() << " amounts";
        // Unloading makes the next round start a new screen, which then fills its boxes from the
        // new list.
        Scenes::Unload("Rewards");
        Step(2);
    }
    VeskGameConstants::Rewards = saved;
}

TEST_F(RewardInterfaceTest, BackOnTheScreenAloneLeavesTheWonPanelThenKeepsTheBoxesWithoutAShopBelow) {
    // Opened once in the usual way to set up the gift system and the ads. The screen it returns is
    // not kept, because the load below replaces it.
    Open("home");
    Scenes::Load("Rewards");  // alone, as when nothing lies below it
    Step(2);
    RewardInterface& screen = *RewardInterface::instance;
    screen.RewardBoxOpened(150, 0);
    ASSERT_TRUE(screen.CoinsWonPanel->IsActive());
    // The same button is pressed twice with different results: first it leaves the won panel, then
    // it tries to close the screen. The button is looked up on each press.
    const auto back = [&] {
        Object::FindOfType<RewardBackButtonFunction>()->GoBack();
        Step(2);
    };
    back();
    EXPECT_FALSE(screen.CoinsWonPanel->IsActive()) << "back on the box screen";
    back();
    EXPECT_TRUE(Scenes::IsLoaded("Rewards")) << "closing needs a shop to return to";
}

}  // namespace
}  // namespace kerbside
