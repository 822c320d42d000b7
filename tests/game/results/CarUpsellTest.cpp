/*
 * Checks which car the end screen offers over repeated visits, how a video or coins earn it, and
 * what is paid. A test sets the order counter, the coins or the owned cars, opens the screen with
 * Visit, acts on the offer it returns and closes it with Leave. The counter, the offer state and
 * the interest shown outlive the screen, so one visit decides what the next one offers. Leaving
 * can move the counter too, so a test that wants a certain car sets the counter after Leave and
 * before Visit.
 */
#include "game/results/CarUpsell.h"

#include "engine/platform/Prefs.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Offer = CarUpsell::CarUpsellStatus;

/// The shipped end screen's car offer after a won lesson 1, with the shipped catalogue.
class CarUpsellTest : public SceneTest {
protected:
    CarUpsellTest() {
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
- {name: Catalogue, CarDynamicData: {}}
)");
        GameManager::Instance->Levels().SetSelected(1);
        Step();
    }
    // Closes a screen that is still open first, so two calls in a row are two separate visits. The
    // additive load keeps the game manager and the catalogue that the constructor built. Use the
    // returned offer only until the next Leave, which unloads its scene.
    CarUpsell& Visit() {
        VeskGameConstants::Level_win_lose = true;
        if (Scenes::IsLoaded("GameOver")) Leave();
        Scenes::Load("GameOver", LoadMode::Additive);
        Step(2);
        return *CarUpsell::instance;
    }
    void Leave() {
        Scenes::Unload("GameOver");
        Step(2);
    }
    static void Own(const std::string& car) { VeskGameConstants::UnlockCar(car); }
};

TEST_F(CarUpsellTest, OffersEachCarOfTheOrderInTurnAndSkipsOwnedOnes) {
    CarUpsell& first = Visit();
    EXPECT_EQ(first.CarToShow, "ts_spt_008");
    EXPECT_EQ(CarUpsell::CarUpsellState(), Offer::TEST_DRIVE);
    Leave();
    EXPECT_EQ(CarUpsell::CarUpsellOrderCounter(), 1);
    EXPECT_EQ(CarUpsell::CarUpsellState(), Offer::RESET);

    // Entry 1 is now owned, so the visit passes over it and stops at entry 2.
    Own("hm_hbk_003");
    EXPECT_EQ(Visit().CarToShow, "ts_sed_005");
    EXPECT_EQ(CarUpsell::CarUpsellOrderCounter(), 2);

    // Stepping past the last car starts the order again.
    Leave();
    CarUpsell::SetCarUpsellOrderCounter(48);
    CarUpsell::SetCarUpsellState(Offer::RESET);
    EXPECT_EQ(Visit().CarToShow, "ts_mus_011");
    CarUpsell::instance->SetupRightPanelSimulateNext();
    EXPECT_EQ(CarUpsell::CarUpsellOrderCounter(), 0);
    EXPECT_EQ(CarUpsell::instance->CarToShow, "ts_spt_008");
}

TEST_F(CarUpsellTest, ACarOfInterestIsOfferedAgainByVideoOnTheNextVisit) {
    CarUpsell& offer = Visit();
    offer.TestDriveVideoWatched();  // the one video of its test drive
    EXPECT_TRUE(CarUpsell::isInterestShownInCarUpsell());
    EXPECT_EQ(Prefs::GetInt("CarIsTestDriveUnlock_ts_spt_008"), 1);
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "ts_spt_008");
    Leave();
    // Another car is current again, yet the offer returns to entry 0. Without the interest shown,
    // entry 1, hm_hbk_003, would be next.
    VeskGameConstants::CurrentCar.Set("ts_sed_007");
    EXPECT_EQ(Visit().CarToShow, "ts_spt_008");
    EXPECT_EQ(CarUpsell::CarUpsellState(), Offer::VIDEO);
}

TEST_F(CarUpsellTest, CoinsPayForACarOnceAndNeverForAnOwnedOne) {
    CarUpsell::SetCarUpsellOrderCounter(3);  // 950 coins
    ScoreManager::SetCoinBalance(2000);
    CarUpsell& offer = Visit();
    ASSERT_EQ(offer.CarToShow, "vesk_con_003");
    offer.CoinPurchaseButton();
    // The first press takes 950 of the 2000 coins; this one finds the car owned and takes nothing.
    offer.CoinPurchaseButton();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 1050);
    EXPECT_TRUE(VeskGameConstants::IsCarUnlocked("vesk_con_003"));
    EXPECT_TRUE(Named("Screen/Row/Offer/Unlocked").IsActive());
    EXPECT_FALSE(Named("Screen/Row/Offer/Coins").IsActive());

    // A car owned elsewhere while the offer shows is not sold again either.
    Leave();
    CarUpsell::SetCarUpsellOrderCounter(5);
    CarUpsell::SetCarUpsellState(Offer::RESET);
    CarUpsell& next = Visit();
    ASSERT_EQ(next.CarToShow, "sq_hbk_001");
    // The price of 100 is well within the 1050 coins left, so the unchanged balance comes from
    // ownership being looked up at the press, not from too few coins.
    next.car._UnlockByCoin = true;
    next.car._CoinValue = 100;
    Own("sq_hbk_001");
    next.CoinPurchaseButton();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 1050);
}

TEST_F(CarUpsellTest, ATestDriveVideoAlsoCountsTowardsAnUnlockByVideosButOnceInTheTally) {
    CarUpsell::SetCarUpsellOrderCounter(4);  // two videos unlock it
    CarUpsell& offer = Visit();
    ASSERT_EQ(offer.CarToShow, "hm_hbk_001");
    VeskGameConstants::isWatchVideoForTestDrive_LevelEnd = true;
    offer.TestDriveVideoWatched();
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_NoTestDriveAdsWatched"), 0);
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_NoAdsWatched"), 1);
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_NoAdsWatchedTemp"), 1);
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForTestDrive_LevelEnd);

    // A late reward with nothing left to earn still clears the request, so the next video is not miscounted.
    VeskGameConstants::isWatchVideoForTestDrive_LevelEnd = true;
    offer.TestDriveVideoWatched();
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForTestDrive_LevelEnd);
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_NoAdsWatched"), 1);
}

TEST_F(CarUpsellTest, WithEveryCarOwnedTheOfferSkipsTheCurrentCarAndMovesTwiceAVisit) {
    for (const std::string& car : VeskGameConstants::CarUpsellOrder) Own(car);
    VeskGameConstants::CurrentCar.Set("ts_spt_008");
    CarUpsell& offer = Visit();
    // Entry 0 is the current car, so entry 1 is shown. The counter already stands at 2 while the
    // screen is open and leaving makes it 3, whereas an offer of a locked car keeps the counter on
    // that car until Leave.
    EXPECT_EQ(offer.CarToShow, "hm_hbk_003");
    EXPECT_EQ(CarUpsell::CarUpsellState(), Offer::NONE);
    EXPECT_EQ(CarUpsell::CarUpsellOrderCounter(), 2);
    Leave();
    EXPECT_EQ(CarUpsell::CarUpsellOrderCounter(), 3);
}

}  // namespace
}  // namespace kerbside
