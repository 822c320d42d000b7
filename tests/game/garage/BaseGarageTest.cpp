/*
 * Drives the garage hub through its public buttons and checks what they leave in the wallet, the
 * unlocks and the stored preferences. Those stores are the shared state: the garage reads the
 * shown index, the current car and the previous car from them, so a test writes them directly to
 * set up a case. The tests cover category announcements, purchases, test drives, video rewards,
 * downloads and a catalogue that changes under an open garage. Opening a category comes first,
 * because indexes count within that category's list.
 */
#include "game/garage/BaseGarage.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped catalogue and a bare garage: its stand and nothing else, so that only the hub's own rules act.
class BaseGarageTest : public SceneTest {
protected:
    // The catalogue and the game manager get a Step of their own before the garage is added, so
    // they are already running when it starts. The category is chosen only after the garage has
    // had its first Step too.
    void Open(std::string_view category) {
        Provide("scenes/Menu", "- {name: MenuStandIn}");
        Build(R"(
- {name: Catalogue, CarDynamicData: {}}
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
        Step();
        Build("- {name: Spawn}\n- {name: Garage, BaseGarage: {carSpawnPoint: /Spawn}}", LoadMode::Additive);
        Step();
        Garage().SetCarCategory(std::string(category), 0);
        Step();
    }
    BaseGarage& Garage() { return *BaseGarage::_inst; }
    // The index has to be stored before Init, which shows the car at the stored position of the
    // open category.
    void ShowCar(int index) {
        VeskGameConstants::Last_Current_Index.Set(index);
        Garage().Init();
    }
};

TEST_F(BaseGarageTest, EveryCategoryStoredWhileTheGarageIsOpenIsAnnouncedOnce) {
    Open("SUV");
    std::vector<VehicleCategory> heard;
    // Attached after Open, so the SUV chosen there is not recorded and the list starts with BUS.
    Garage()._categoryChanged.AddListener(nullptr, [&](VehicleCategory category) { heard.push_back(category); });
    Garage().SetCarCategory("BUS", 0);
    VeskGameConstants::CurrentCarCategory.Set("MUSCLE");  // as the shop's car packs do
    // An unknown name is announced as SUV, yet the stored text stays as written; the last
    // expectation below reads it back.
    VeskGameConstants::CurrentCarCategory.Set("no such kind");
    EXPECT_EQ(heard, (std::vector{VehicleCategory::BUS, VehicleCategory::MUSCLE, VehicleCategory::SUV}));
    EXPECT_EQ(Prefs::GetString("CurrentCarCategory", ""), "no such kind");
}

TEST_F(BaseGarageTest, NothingActsWhileTheIndexIsOutsideTheCategory) {
    Open("CONCEPT");  // the Vesk Prism first, for coins
    ScoreManager::SetCoinBalance(100000);
    ScoreManager::SetBluePrintsBalance(100);
    ScoreManager::SetKeysBalance(100);
    const std::string before = VeskGameConstants::CurrentCar();
    // The two nearest indexes outside the list: one before the first car and one past the last.
    // With five cars that would be -1 and 5. The balances above are ample, so an unchanged wallet
    // comes from the index check and not from a lack of funds.
    for (const int outside : {-1, static_cast<int>(Garage().LocalGarageOrder.size())}) {
        VeskGameConstants::Last_Current_Index.Set(outside);
        Garage().CoinPurchaseButton();
        Garage().BluePrintPurchaseButton();
        Garage().KeyPurchaseButton();
        Garage().UnlockCarbyAds();
        Garage().TestDriveCar();
        Garage().SelectCar();
    }
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100000);
    EXPECT_EQ(ScoreManager::GetBluePrintsBalance(), 100);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 100);
    EXPECT_EQ(VeskGameConstants::CurrentCar(), before);
    EXPECT_FALSE(VeskGameConstants::isTestDriving());
}

TEST_F(BaseGarageTest, AnOwnedCarIsNeverChargedAgain) {
    Open("HATCHBACK");  // the Halmark Pip first, for a key; the Squall Sprout third, for blueprints
    ScoreManager::SetKeysBalance(3);
    // The Sprout costs 7, so 20 leaves 13, which would still pay for a second charge. The keys
    // work the same way: 3 leaves 2. A repeated charge would therefore show in the balance.
    ScoreManager::SetBluePrintsBalance(20);
    ShowCar(0);
    Garage().KeyPurchaseButton();
    Garage().KeyPurchaseButton();
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 2);
    ShowCar(2);
    ASSERT_EQ(Garage().ShownRecord()->_CarName, "sq_hbk_001");
    Garage().BluePrintPurchaseButton();
    Garage().BluePrintPurchaseButton();
    EXPECT_EQ(ScoreManager::GetBluePrintsBalance(), 13);
    EXPECT_TRUE(CarUnlocks::IsCarUnlocked("hm_hbk_003"));
    EXPECT_TRUE(CarUnlocks::IsCarUnlocked("sq_hbk_001"));
}

TEST_F(BaseGarageTest, ATestDriveOnlyEverComesBackToACarThePlayerOwns) {
    // Opened on a featured car the player does not own, as the welcome offer does.
    VeskGameConstants::PreviousSelectedCar.Set("ts_sed_007");
    // The current car is the one not owned and the previous car is the owned one. The test drive
    // must replace only the current car: storing ts_sed_005 as the previous car would bring the
    // player back to a car they do not have.
    VeskGameConstants::CurrentCar.Set("ts_sed_005");
    Open("SPORTS");
    ShowCar(0);
    Garage().TestDriveCar();
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "ts_spt_008");
    EXPECT_EQ(VeskGameConstants::PreviousSelectedCar(), "ts_sed_007");
}

TEST_F(BaseGarageTest, LeavingPutsBackTheCarWhenTheSelectedOneIsNotOwned) {
    VeskGameConstants::PreviousSelectedCar.Set("ts_sed_007");
    VeskGameConstants::CurrentCar.Set("ts_sed_005");
    Open("SEDAN");
    // Restoring the owned car is part of the garage's teardown, so it has to happen when the
    // object is destroyed and not only when a button is pressed.
    Object::Find("Garage")->Destroy();
    Step();
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "ts_sed_007");
}

TEST_F(BaseGarageTest, TheTestDriveVideoRequestNeverOutlivesItsHandler) {
    Open("SPORTS");  // the Tessaro Arrow: a test drive, but no unlock by video
    ShowCar(0);
    Garage().WatchVideoToTestDriveCar();  // no ad manager here: no video
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForTestDrive_Garage);
    // Raised by hand to stand for a video that was requested. The handler must lower it on both
    // paths: here, where it grants the test drive, and below, where the drive is already granted.
    // A flag left up would outlast its request.
    VeskGameConstants::isWatchVideoForTestDrive_Garage = true;
    Garage().TestDriveCarbyAds();
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForTestDrive_Garage);
    EXPECT_EQ(Prefs::GetInt(std::string(KeyPrefixes::KEY_ISCARTESTDRIVEUNLOCKED) + "ts_spt_008"), 1);
    VeskGameConstants::isWatchVideoForTestDrive_Garage = true;
    Garage().TestDriveCarbyAds();  // nothing left to watch for
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForTestDrive_Garage);
}

TEST_F(BaseGarageTest, AColourVideoAlsoCountsTowardsTheLockedCar) {
    Open("HATCHBACK");  // the Halmark Nimbus second, for two videos
    ShowCar(1);
    ASSERT_EQ(Garage().ShownRecord()->_CarName, "hm_hbk_001");
    // Even without a video, this call records which colour was asked for; UnlockCarColor takes no
    // argument and grants that one.
    Garage().WatchVideoToUnlockColor(2);  // no ad manager here: the video is granted by hand below
    Garage().UnlockCarColor();
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_colorUnlocked_2"), 1);
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_NoAdsWatched"), 1);
    EXPECT_FALSE(CarUnlocks::IsCarUnlocked("hm_hbk_001"));
    // The second video brings the car's count to its price of two, so the same call that grants
    // colour 3 also unlocks the car. After the first video the count stood at 1 and the car stayed
    // locked.
    Garage().WatchVideoToUnlockColor(3);
    Garage().UnlockCarColor();
    EXPECT_EQ(Prefs::GetInt("hm_hbk_001_colorUnlocked_3"), 1);
    EXPECT_TRUE(CarUnlocks::IsCarUnlocked("hm_hbk_001"));
    EXPECT_FALSE(VeskGameConstants::isWatchVideoForCarColorUnlock);
}

TEST_F(BaseGarageTest, ACarFetchedAgainByTheLoaderClosesThePanel) {
    Open("BUS");
    Build("- {name: Panel}", LoadMode::Additive);
    Garage().DownloadingPanel = Object::Find("Panel");
    // The loader found a car's file gone, counted one download and opened the panel; the car arrives.
    Garage().ShowDownloadingPanel();
    Garage().tempCarCounter = 1;
    // One pending download goes down to zero, and reaching zero is what closes the panel and stops
    // its animation. The arrival counts here although the second member is null.
    Garage().InstantiateAssetBundleCarDependency({"ts_svg_002", nullptr});
    EXPECT_FALSE(Garage().DownloadingPanel->IsActiveSelf());
    EXPECT_EQ(Garage().tempCarCounter, 0);
    EXPECT_FALSE(Garage().startDownloadAnim);
}

TEST_F(BaseGarageTest, ACatalogueReadAfreshGivesTheShownCategoryItsNewCars) {
    Open("BUS");
    CarDynamicData& catalogue = *CarDynamicData::carDynamicData;
    const size_t buses = Garage().LocalGarageOrder.size();
    // Guards the code below: back() needs a car to read, and at least one bus must remain after
    // the removal.
    ASSERT_GT(buses, 1u);
    // Copied out as a string, since the entry it comes from is dropped when the garage rebuilds
    // its list.
    const std::string gone = Garage().LocalGarageOrder.back()._CarName;
    std::erase_if(catalogue.DynamicCars, [&](const _DynamicCarProperties& car) { return car._CarName == gone; });
    // The garage holds its own list, so erasing from the catalogue does not shorten it. The call
    // only starts a delayed rebuild, which is why the size is checked both before and after the
    // Step.
    Garage().CatalogueLoaded();
    EXPECT_EQ(Garage().LocalGarageOrder.size(), buses) << "not before a moment has passed";
    Step(5);
    ASSERT_EQ(Garage().LocalGarageOrder.size(), buses - 1) << "the buses, though the player's own car is a saloon";
    EXPECT_TRUE(std::ranges::none_of(Garage().LocalGarageOrder,
                                     [&](const _DynamicCarProperties& car) { return car._CarName == gone; }));
}

}  // namespace
}  // namespace kerbside
