/*
 * Exercises the development tools for cars: the drop test, the parking collider check, the lesson
 * stepper, the unlock table and the cheats. Most tests build or load a scene, step frames by hand
 * until the tool is done, and compare its public counters with what the scene contains. Scene,
 * stored preferences and static instances are shared state, so the order of building, stepping and
 * reading matters throughout.
 */
#include <fmt/format.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/devtools/CarHarnesses.h"
#include "game/devtools/Cheats.h"
#include "game/devtools/ColliderCheck.h"
#include "game/play/MainParker.h"
#include "game/state/ScoreManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// A square 1000 units on a side at height 0, made of two triangles whose corner order turns their
// normals upward. The Cars object is needed by the drop test even where the street is left out, so
// Drop repeats it for that case.
constexpr std::string_view Ground = R"(
- name: Street
  MeshCollider:
    vertices: [[-500, 0, -500], [-500, 0, 500], [500, 0, 500], [500, 0, -500]]
    indices: [0, 1, 2, 0, 2, 3]
- {name: Cars, AllCarsContainer: {}}
)";

// Starts every test in a development run; DevelopmentGateTest below leaves that out on purpose, as
// it compares both kinds of run.
class HarnessesTest : public SceneTest {
protected:
    HarnessesTest() { RestartForDevelopment(); }

    // Runs a whole drop pass and returns the harness for its counters. The names go into the scene
    // text as they are, so they must form a list such as "[a, b]"; "[]" drops every built-in car.
    // The loop gives up after 36,000 frames, twenty minutes at 30 a second, so callers must check
    // finished before trusting the counts. The next Drop replaces the scene, so an earlier
    // reference must not be used after it.
    CarFallTest& Drop(const std::string& names, bool ground = true) {
        Build(std::string(ground ? Ground : "- {name: Cars, AllCarsContainer: {}}\n") +
              "- {name: Drop, position: [0, 0.5, 0], CarFallTest: {carNames: " + names + "}}");
        CarFallTest& harness = The<CarFallTest>("Drop");
        for (int frame = 0; frame < 30 * 60 * 20 && !harness.finished; ++frame) Step();
        return harness;
    }
};

TEST_F(HarnessesTest, EveryShippedCarComesToRestOnItsWheels) {
    const CarFallTest& harness = Drop("[]");
    ASSERT_TRUE(harness.finished);
    // Every built-in template; the cars that come only as bundles are dropped below, once fetched.
    EXPECT_GE(harness.carsOkay, 55);
    EXPECT_EQ(harness.carsFaulty, 0);
    EXPECT_EQ(harness.carsMissing, 0);
}

TEST_F(HarnessesTest, AMissingCarIsReportedOnceAndACarWithNothingUnderItFails) {
    std::vector<std::string> status;
    // The listener writes into status by reference, so status has to be declared first and outlive
    // it. The prefix with "<" keeps the coloured verdict lines and drops other output of the
    // harness.
    const Log::Listener listener([&](Severity, std::string_view line) {
        if (line.starts_with("CARSTATUS, <")) status.emplace_back(line);
    });
    const CarFallTest& harness = Drop("[no_such_car, ts_sed_007]");
    ASSERT_TRUE(harness.finished);
    EXPECT_EQ(harness.carsMissing, 1);
    EXPECT_EQ(harness.carsOkay, 1);
    EXPECT_EQ(harness.counter, 2);
    // The missing car gets only its "can't find" line, never a verdict of the car before or after it.
    EXPECT_EQ(status, (std::vector<std::string>{
                          "CARSTATUS, <color=red> DEBUG Automation can't find the car </color>CARNAME, no_such_car",
                          "CARSTATUS, <color=green>--- car is Okay! : </color> CARNAME, ts_sed_007"}));

    // Without a street the cars have nothing to land on. The pass must still end, with both
    // counted as faulty rather than waited for without limit.
    const CarFallTest& falling = Drop("[ts_sed_007, hm_911_002]", false);
    ASSERT_TRUE(falling.finished);
    EXPECT_EQ(falling.carsFaulty, 2);
    EXPECT_EQ(falling.carsOkay, 0);
    TakeFaults();
}

TEST_F(HarnessesTest, TheCarsThatComeAsBundlesAreFetchedAndDroppedToo) {
    Build(std::string(Ground) + R"(
- {name: Catalogue, CarDynamicData: {}}
- {name: Game, GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
   WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}}
- {name: Packs, LevelPackManager: {}}
)");
    Step(2);
    std::vector<std::string> bundleOnly;
    for (const _DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        // A car can be marked as a bundle and also have a built-in template; such a car belongs to
        // the built-in pass, so only those without a template are collected.
        if (car._IsAssetBundle &&
            !Resources::LoadTemplate(std::string(LevelPackManager::TemplateFolder) + car._CarName))
            bundleOnly.push_back(car._CarName);
    }
    // An empty list would make the run below mean "every car", as in Drop("[]"), and the test
    // would no longer be about bundles.
    ASSERT_FALSE(bundleOnly.empty());
    Build("- {name: Drop, position: [0, 0.5, 0], CarFallTest: {}}", LoadMode::Additive);
    CarFallTest& harness = The<CarFallTest>("Drop");
    // No names were given in the scene, so the harness filled the list itself, and bundle cars
    // must be part of it.
    for (const std::string& name : bundleOnly) EXPECT_THAT(harness.carNames, testing::Contains(name));
    // A second start, over the bundle cars alone, begins the pass again rather than running beside the first.
    harness.carNames = bundleOnly;
    harness.StartRun();
    for (int frame = 0; frame < 30 * 60 * 5 && !harness.finished; ++frame) {
        Step();
        // Stepped frames pass much faster than real time, while fetching a bundle takes real time.
        // At 200 microseconds a frame, the 9,000 frames allow at least 1.8 seconds for it.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(harness.finished);
    EXPECT_EQ(harness.carsMissing, 0);
    EXPECT_EQ(harness.carsOkay, static_cast<int>(bundleOnly.size()));
    TakeFaults();
}

TEST_F(HarnessesTest, EveryBayOfEveryShippedLessonStandsOverTheGroundAndReachesIt) {
    for (const std::string lesson : {"Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(lesson);
        // This load is not additive, so it clears the lesson before; otherwise the search below
        // would find that lesson's spots as well.
        Scenes::Load("Roadsign_City_Common");
        Scenes::Load(lesson, LoadMode::Additive);
        Step(2);
        const std::vector<Ref<MainParker>> spots = Object::FindAllOfType<MainParker>();
        ASSERT_FALSE(spots.empty());
        for (const Ref<MainParker>& spot : spots) {
            const ColliderCheck check = CheckParkingCollider(*spot);
            SCOPED_TRACE(fmt::format("{} height {} reach {}", spot->Owner().Name(), check.height, check.reach));
            EXPECT_TRUE(check.found);
            EXPECT_TRUE(check.highEnough);
            EXPECT_TRUE(check.reachesGround);
        }
        TakeFaults();
    }
}

TEST_F(HarnessesTest, StepsPastTheLastSpotOrCarAndStoredNumbersOutOfRangeDoNothing) {
    Scenes::Load("Roadsign_City_Common");
    Scenes::Load("Level_1", LoadMode::Additive);
    Step(2);
    Build("- {name: Checker, CarLevelTest: {}}", LoadMode::Additive);
    CarLevelTest& checker = The<CarLevelTest>("Checker");
    const int spots = static_cast<int>(Object::FindAllOfType<MainParker>().size());
    // Three presses more than there are spots: with 4 spots, 7 presses must leave the counter at
    // 4. That is one past the last index, so parking there has no spot to use and must change
    // nothing.
    for (int press = 0; press < spots + 3; ++press) checker.CheckNext();
    EXPECT_EQ(checker.counter, spots) << "key L went on past the list";
    checker.ParkOnCurrent();
    EXPECT_EQ(checker.counter, spots);
    TakeFaults();

    // A stored car number past the list shows no car; a threshold table shorter than the car list is read as far
    // as it goes.
    Prefs::SetInt("Car", 5);
    Prefs::SetInt("min_1", 1);
    Prefs::SetInt("unlock_car_1", 7);
    Build(R"(
- {name: A, active: false}
- {name: B, active: false}
- {name: Changer, CarChanger: {cars: [/A, /B]}}
- {name: Table, CarAndLevelUnlockManager: {minMaxStarForCars: [[0, 0, 0]],
   carStats: [{minPlayerPrefs: min_1, maxPlayerPrefs: max_1, carNumber: 4}, {minPlayerPrefs: min_1, carNumber: 9}]}}
)");
    EXPECT_FALSE(Named("A").IsActiveSelf());
    EXPECT_FALSE(Named("B").IsActiveSelf());
    const CarAndLevelUnlockManager& table = *CarAndLevelUnlockManager::instance;
    ASSERT_EQ(table.minMaxStarForCars.size(), 1u);
    // Stored keys count from 1 and rows from 0: unlock_car_1 fills the first row, turning its 0
    // into 7.
    EXPECT_EQ(table.minMaxStarForCars[0].x, 7);
    // Both entries read min_1, and the answer is the first one's car, 4, not 9.
    EXPECT_EQ(table.GetLatestUnlockedCar(), 4);
}

class DevelopmentGateTest : public SceneTest {};

TEST_F(DevelopmentGateTest, TheTestSceneAndItsTileOpenOnlyInADevelopmentRun) {
    // A stand-alone menu scene, so that being sent back to the menu has something small to load.
    Provide("scenes/Menu", "- {name: MenuRoot}");
    // The player's run has to come first: the development restart is not undone inside the loop.
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development);
        if (development) RestartForDevelopment();
        Build(R"(
- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: Automatic,
   WorldLevelNumbers: [{Min: 1, Max: 3}, {Min: 4, Max: 5}]}}
)");
        Scenes::Load("Setings");
        Step();
        EXPECT_EQ(Named("Setings/Panel/Tiles/Second/Developer").IsActive(), development);
        Scenes::Load("DevTools");
        Step(2);
        EXPECT_EQ(Scenes::IsLoaded("DevTools"), development);
        EXPECT_EQ(Scenes::IsLoaded("Menu"), !development) << "a player is sent back to the menu";
        CheatButton cheat;
        // From a balance of zero, the new balance is exactly what the cheat gave, in both passes.
        ScoreManager::SetCoinBalance(0);
        cheat.GiveCoins();
        EXPECT_EQ(ScoreManager::GetCoinBalance(), development ? cheat.coinstoGive : 0);
        TakeFaults();
    }
}

TEST(CheatsTest, StarThresholdsAndTheIdealTime) {
    CarAndLevelUnlockManager table;
    // 5 lies between the thresholds 3 and 8. Nothing in the table is above 20, so 10000 stands in
    // as the next one; the closing 0 is not taken as a threshold above 12.
    table.carStars = {0, 3, 8, 12, 0};
    EXPECT_EQ(table.GetNextHigherStars(5), 8);
    EXPECT_EQ(table.GetNextLowerStars(5), 3);
    EXPECT_EQ(table.GetNextHigherStars(20), 10000);
    EXPECT_EQ(table.GetLatestUnlockedCar(), 0) << "no entries";
    EXPECT_FLOAT_EQ(Caltime::IdealTime(100, 0, 3), 1);
    EXPECT_FLOAT_EQ(Caltime::IdealTime(0, 10, 3), 0) << "no limit gives no figure";
    EXPECT_FLOAT_EQ(Caltime::IdealTime(100, 25, 2), 0.5f / 1.35f);
}

}  // namespace
}  // namespace kerbside
