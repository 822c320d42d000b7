/*
 * Tests the screens that present a car outside the garage: an offer popup with a display stand,
 * and a new-car offer with its price, display button and exits. The catalogue and the game manager
 * are started first, then the screen is added and reached through its static instance. Preferences
 * that pick the car must be written before the screen opens. Results are read from the scene's
 * children, the wallet and the unlocks.
 */
#include "game/garage/CarDisplays.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped catalogue, the wallet's game manager, and then the screen under test.
class CarDisplaysTest : public SceneTest {
protected:
    void Open(std::string_view screen) {
        Build(R"(
- {name: Catalogue, CarDynamicData: {}}
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
        Step();
        Build(screen, LoadMode::Additive);
        Step();
    }
};

TEST_F(CarDisplaysTest, TheOfferShowsOneCarAtATime) {
    Open(R"(
- {name: Popup, active: false}
- {name: Stand, InstantiateVehicle: {}}
- {name: Offer, ShowVehiclePopUp: {_popup: /Popup, _vehicleDisplay: /Stand}}
)");
    ShowVehiclePopUp& offer = *ShowVehiclePopUp::instance;
    offer.Show("ts_sed_007");
    // No Step separates the two calls, so the first car has to give way even when it was requested
    // in the same frame.
    offer.Show("hm_hbk_001");
    Step();
    EXPECT_EQ(Object::Find("Stand")->ChildCount(), 1);
    EXPECT_TRUE(Object::Find("Stand")->FindChild("hm_hbk_001(Clone)"));
    EXPECT_TRUE(Object::Find("Popup")->IsActiveSelf());
}

TEST_F(CarDisplaysTest, TheNewCarIsHadForItsPriceOrNotAtAll) {
    VeskGameConstants::CarUnlockPopUpNumber.Set(6);  // the Halmark Nimbus, 1000 coins
    Open("- {name: Spot}\n- {name: Offer, NewCarUnlocked: {CarPos_Ros: /Spot}}");
    NewCarUnlocked& offer = *NewCarUnlocked::instance;
    // One coin short: the refusal must leave both the balance and the lock alone. With exactly
    // 1000 the purchase goes through and leaves nothing, so the price itself is enough.
    ScoreManager::SetCoinBalance(999);
    offer.DriveNow();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 999);
    EXPECT_FALSE(CarUnlocks::IsCarUnlocked("hm_hbk_001"));
    ScoreManager::SetCoinBalance(1000);
    offer.DriveNow();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_TRUE(CarUnlocks::IsCarUnlocked("hm_hbk_001"));
}

TEST_F(CarDisplaysTest, TheDisplayButtonWrapsRoundWithNoEndScreenPresent) {
    Open("- {name: Spot}\n- {name: Offer, NewCarUnlocked: {CarPos_Ros: /Spot}}");
    NewCarUnlocked& offer = *NewCarUnlocked::instance;
    // The 25th press brings the number back to 0 and the 26th moves on to 1, so the counter wraps
    // instead of running past the cars.
    for (int press = 0; press < 25; ++press) offer.ForceDisplayCar();
    EXPECT_EQ(offer.forced_CarNumb, 0);
    offer.ForceDisplayCar();
    EXPECT_EQ(offer.forced_CarNumb, 1);
}

TEST_F(CarDisplaysTest, TheOffersWayHomeAndOnSkipWhatIsNotThere) {
    Open("- {name: Spot}\n- {name: Offer, NewCarUnlocked: {CarPos_Ros: /Spot}}");
    NewCarUnlocked& offer = *NewCarUnlocked::instance;
    offer.Home();                    // no older end screen beneath
    offer.StartLevel("Level_9999");  // no such level
    Step(5);
    // Still finding the offer shows that neither call replaced the scene.
    EXPECT_TRUE(Object::Find("Offer"));
}

}  // namespace
}  // namespace kerbside
