/*
 * Feeds catalogue texts to the CarDynamicData component and checks the lists it builds from them:
 * text order, garage order, one list per category, and the bundle names passed on to
 * LevelPackManager. Parse puts a text into the global that PopulateValues reads, and the tests
 * then look at those lists and at the preferences. Unlocks and test drives are checked through
 * their preference keys. The last test reads the shipped catalogue and holds its data to the rules
 * the garage depends on.
 */
#include "game/catalogue/CarDynamicData.h"

#include <map>
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/services/VeskFirebaseRemoteConfig.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// The fields these tests vary. Since bundle defaults to false, a built-in car can be written with
// three values.
struct ShortCar {
    std::string name;
    int number;
    std::string category;
    bool bundle = false;
};

// Writes IsAB as 1 or 0 because the record reads its flags as numbers and refuses a JSON true or
// false.
std::string CatalogueOf(const std::vector<ShortCar>& cars) {
    Node::List list;
    for (const ShortCar& car : cars) {
        list.push_back(Node::Map{{"Name", car.name},
                                 {"No", car.number},
                                 {"Catgry", car.category},
                                 {"IsAB", car.bundle ? 1 : 0},
                                 {"IsTD", 1}});
    }
    return Json::Write(Node::Map{{"Cardata", std::move(list)}, {"Version", 2}, {"Name", "Test"}});
}

std::vector<std::string> NamesOf(const std::vector<_DynamicCarProperties>& cars) {
    std::vector<std::string> names;
    for (const auto& car : cars) names.push_back(car._CarName);
    return names;
}

class CarDynamicDataTest : public SceneTest {
protected:
    // Both objects are needed: populating the catalogue also fills the packNames that the tests
    // read through LevelPackManager::Instance.
    CarDynamicDataTest() { Build("- {name: Catalogue, CarDynamicData: {}}\n- {name: Packs, LevelPackManager: {}}"); }

    CarDynamicData& Catalogue() { return *CarDynamicData::carDynamicData; }

    // The text travels through the global, so it must be set before PopulateValues runs. The
    // Status tells whether the text was accepted.
    Status Parse(const std::string& text) {
        VeskGameConstants::CarsDynamicData = text;
        return Catalogue().PopulateValues();
    }
};

TEST_F(CarDynamicDataTest, SortsCarsByGarageNumberIntoTheirCategories) {
    ASSERT_TRUE(Parse(CatalogueOf({{"c", 2, "BUS"},
                                   {"a", 1, "SPORTS"},
                                   {"d", 2, "BUS"},
                                   {"t", 0, "Trucks"},
                                   {"b", 1, "BUS", true},
                                   {"e", 5, "HOTROD", true}})));
    EXPECT_EQ(NamesOf(Catalogue().DynamicCars), (std::vector<std::string>{"c", "a", "d", "t", "b", "e"}));
    // Cars with equal numbers stay in text order: a and b both have 1, c and d both have 2.
    EXPECT_EQ(NamesOf(Catalogue().SortedDynamicCars), (std::vector<std::string>{"t", "a", "b", "c", "d", "e"}));

    // "Trucks" is not a category name, so t lands in SUV. A category missing from this map must
    // still have an entry, with an empty list.
    const std::map<VehicleCategory, std::vector<std::string>> expected{
        {VehicleCategory::SUV, {"t"}},
        {VehicleCategory::SPORTS, {"a"}},
        {VehicleCategory::BUS, {"b", "c", "d"}},
        {VehicleCategory::HOTROD, {"e"}},
    };
    // Fatal, because the loop below indexes the list by the category's value.
    ASSERT_EQ(std::ssize(Catalogue().SortedCategoryCars), CarDynamicData::NoOfCategories);
    for (const VehicleCategory category : EnumValues<VehicleCategory>()) {
        const _SortedCarsPerCategory& entry = Catalogue().SortedCategoryCars[static_cast<int>(category)];
        EXPECT_EQ(entry._categoryName, EnumName(category));
        const auto found = expected.find(category);
        EXPECT_EQ(NamesOf(entry._SortedCarsList), found == expected.end() ? std::vector<std::string>() : found->second)
            << EnumName(category);
    }

    EXPECT_EQ(Catalogue().GetCurrentCarNumber("d"), 2);
    EXPECT_EQ(Catalogue().GetCurrentCarCategory("b"), VehicleCategory::BUS);
    // Names are compared with their case, so "D" does not find d and yields a blank record.
    EXPECT_EQ(Catalogue().GetCarProperties("D")._CarName, "");
    EXPECT_EQ(Catalogue().GetCurrentCarType("missing"), VehicleTypes::CAR);
    // Garage order without b and e, the two bundle cars.
    EXPECT_EQ(NamesOf(Catalogue().GetClientCars()), (std::vector<std::string>{"t", "a", "c", "d"}));
    EXPECT_TRUE(VeskGameConstants::isAssetBundleCars);
    EXPECT_EQ(LevelPackManager::Instance->packNames, (std::vector<std::string>{"b", "e"}));
}

TEST_F(CarDynamicDataTest, AMalformedCatalogueKeepsThePreviousOneWhole) {
    // Text order is a, b and garage order b, a, and just one of them is a bundle, so a catalogue
    // replaced in part would show in one of the lists.
    ASSERT_TRUE(Parse(CatalogueOf({{"a", 2, "SEDAN", true}, {"b", 1, "BUS"}})));
    // The last three start with a good car x before the bad entry. If cars were stored while they
    // were read, x would turn up in the lists.
    const char* broken[] = {
        "",
        "{\"Cardata\": [",
        "[]",
        R"({"Version": 1})",
        R"({"Cardata": {"Name": "x"}})",
        R"({"Cardata": [{"Name": "x", "No": 1}, 7]})",
        R"({"Cardata": [{"Name": "x", "No": 1}, {"Name": "y", "Hlth": "3"}]})",
        R"({"Cardata": [{"Name": "x"}, {"Name": "y", "ColorPal": ["FF80"]}]})",
    };
    for (const char* text : broken) {
        EXPECT_FALSE(Parse(text)) << text;
        EXPECT_EQ(NamesOf(Catalogue().DynamicCars), (std::vector<std::string>{"a", "b"})) << text;
        EXPECT_EQ(NamesOf(Catalogue().SortedDynamicCars), (std::vector<std::string>{"b", "a"})) << text;
        EXPECT_EQ(NamesOf(Catalogue().SortedCategoryCars[static_cast<int>(VehicleCategory::BUS)]._SortedCarsList),
                  std::vector<std::string>{"b"});
        EXPECT_EQ(LevelPackManager::Instance->packNames, std::vector<std::string>{"a"}) << text;
    }

    VeskGameConstants::CarsDynamicData = "not json";
    // Makes LoadGarageData take the global text rather than the shipped catalogue.
    Catalogue().isOnline = true;
    VeskGameConstants::isCarsDynamicDataLoaded = false;
    Catalogue().LoadGarageData();
    Step(2);
    // A text that fails leaves the flag down, and a later LoadGarageData with a good text can
    // still raise it.
    EXPECT_FALSE(VeskGameConstants::isCarsDynamicDataLoaded);
    VeskGameConstants::CarsDynamicData = CatalogueOf({{"c", 1, "VINTAGE"}});
    Catalogue().LoadGarageData();
    Step(2);
    EXPECT_TRUE(VeskGameConstants::isCarsDynamicDataLoaded);
    EXPECT_EQ(NamesOf(Catalogue().DynamicCars), std::vector<std::string>{"c"});
}

TEST_F(CarDynamicDataTest, KeepsUnlocksAndTestDrivesUnderTheCarsKeys) {
    ASSERT_TRUE(Parse(CatalogueOf({{"a", 1, "SEDAN"}, {"b", 2, "BUS"}, {"c", 3, "BUS"}})));
    EXPECT_FALSE(Catalogue().isAllCarUnlocked());
    Catalogue().UnlockAllCategoryCars(static_cast<int>(VehicleCategory::BUS));
    EXPECT_EQ(Prefs::GetInt("CarIsUnlock_b"), 1);
    EXPECT_EQ(Prefs::GetInt("CarIsUnlock_c"), 1);
    EXPECT_EQ(Catalogue().GetUnlockedCarCount(), 2);
    // DynamicCars keeps the order of the text, so index 1 is b, which was just unlocked through
    // its category.
    EXPECT_FALSE(Catalogue().DynamicCars[1]._IsCarUnlocked) << "only the category list's copies change";
    Catalogue().UnlockAllCars();
    EXPECT_TRUE(Catalogue().isAllCarUnlocked());
    // UnlockAllCars, unlike the unlock by category, reaches the records in DynamicCars too.
    EXPECT_TRUE(Catalogue().DynamicCars[0]._IsCarUnlocked);

    // Pairs of level and balance left. Level 7 is charged and leaves 1, playing it again costs
    // nothing, level 8 takes the last drive, and level 9 finds none to take.
    const std::pair<int, int> charges[] = {{7, 1}, {7, 1}, {8, 0}, {9, 0}};
    for (const auto& [level, left] : charges) {
        Catalogue().UpdateTestDriveBalance("b", level);
        EXPECT_EQ(Catalogue().GetTestDriveBalance("b"), left) << "level " << level;
    }
    EXPECT_EQ(Prefs::GetInt("b_TestDriveBalance", -1), 0);
    EXPECT_EQ(Prefs::GetInt("b_TestDriveLevelPlayed_7"), 1);
    // A level started with no balance left is not marked as played.
    EXPECT_EQ(Prefs::GetInt("b_TestDriveLevelPlayed_9"), 0);
    // A stored balance does not count for a name that is not in the catalogue.
    Prefs::SetInt("x_TestDriveBalance", 5);
    EXPECT_EQ(Catalogue().GetTestDriveBalance("x"), 0);
}

TEST_F(CarDynamicDataTest, TheRemoteConfigurationsAnnouncementReloadsTheCatalogue) {
    // Starts from one car, so 60 or more afterwards can only come from the reload.
    ASSERT_TRUE(Parse(CatalogueOf({{"only", 1, "BUS"}})));
    VeskFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched();
    // No frame is stepped in between: the reload is complete when the announcement returns.
    EXPECT_GE(Catalogue().SortedDynamicCars.size(), 60u) << "offline by choice, the reload reads the shipped catalogue";
}

TEST_F(CarDynamicDataTest, ShipsEveryCategoryWithItsFirstCarBuiltIn) {
    ASSERT_TRUE(Catalogue().LoadValuesOffline());
    const auto& cars = Catalogue().SortedDynamicCars;
    ASSERT_GE(cars.size(), 60u);
    const _DynamicCarProperties standard = Catalogue().GetCarProperties(VeskGameConstants::DefaultCar);
    EXPECT_TRUE(standard._IsCarUnlocked);
    EXPECT_FALSE(standard._IsAssetBundle);
    for (const _SortedCarsPerCategory& category : Catalogue().SortedCategoryCars) {
        // Fatal, because front() on the next line needs a list that is not empty.
        ASSERT_GE(category._SortedCarsList.size(), 3u) << category._categoryName;
        EXPECT_FALSE(category._SortedCarsList.front()._IsAssetBundle) << category._categoryName;
    }
    std::set<std::string> names;
    int bundles = 0;
    // Prices must rise strictly along the garage order, starting above 0. Cars not sold for coins
    // are passed over and leave this value as it was.
    int previousCoins = 0;
    for (const _DynamicCarProperties& car : cars) {
        // The second member of insert's result is false when the name is already in the set, which
        // reveals a duplicate.
        EXPECT_TRUE(names.insert(car._CarName).second) << car._CarName;
        EXPECT_GE(car._Health, 3) << car._CarName;
        // One of these is enough.
        const bool otherWay =
            car._IsCarUnlocked || car._UnlockByCoin || car._UnlockByBluePrints || car._UnlockByKeys || car._UnlockByXP;
        EXPECT_TRUE(otherWay) << car._CarName << " can only be had by video";
        if (car._UnlockByCoin) {
            EXPECT_GT(car._CoinValue, previousCoins) << car._CarName;
            previousCoins = car._CoinValue;
        }
        bundles += car._IsAssetBundle ? 1 : 0;
        // A built-in car spawns from its template; a downloadable one arrives in its own bundle.
        const std::string file =
            car._IsAssetBundle ? "bundles/" + car._CarName : "CarsPrefab/" + car._CarName + ".json";
        EXPECT_TRUE(Resources::ReadBytes(file)) << car._CarName << " has no " << file;
    }
    EXPECT_GE(bundles, 4);
    // Compares the flags counted here with the list that LevelPackManager was given.
    EXPECT_EQ(std::ssize(LevelPackManager::Instance->packNames), bundles);
}

}  // namespace
}  // namespace kerbside
