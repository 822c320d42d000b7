// Spots report to the hub in order; bays check the car's heading from their own.
#include "support/SceneTest.h"

#include "engine/physics/Rigidbody.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/TimeTrail.h"
#include "game/vehicle/CarSwap.h"
#include "game/vehicle/ViewAids.h"

namespace kerbside {
namespace {

// Checks how parking reports move a lesson on: which spot opens next, when the lesson is won, and
// when the car changes. SetUp lines up three spots, of which only the first is active, and hands
// the hub a kinematic car and the INGAME state. Most tests call the hub's Parked with a spot's
// index and a flag for the kind of report, while the heading test goes through the spot itself.
class ParkingTest : public SceneTest {
protected:
    void SetUp() override {
        Provide("scenes/HUD", "- {name: HudRoot}");
        Build(R"(
- name: Hub
  GamePlayManager: {allParkings: [/Spots/Spot0, /Spots/Spot1, /Spots/Spot2]}
- name: Spots
  children:
    - {name: Spot0, MainParker: {}}
    - {name: Spot1, active: false, position: [0, 0, 20], MainParker: {}}
    - {name: Spot2, active: false, position: [0, 0, 40], MainParker: {}}
- {name: Car, Rigidbody: {kinematic: true}}
)");
        hub().myCarRigidbody = &The<Rigidbody>("Car");
        hub().currentGameState = AllGameStates::INGAME;
    }
    GamePlayManager& hub() { return The<GamePlayManager>("Hub"); }
    MainParker& spot(int i) { return *hub().allParkings[static_cast<size_t>(i)]; }
};

TEST_F(ParkingTest, SpotsAreDoneOnlyInOrderAndTheLastWinsWithoutClosing) {
    hub().Parked(1, true);
    // The hub records the number of a spot reported too early but leaves the spot enabled, so it
    // can still be done in its turn.
    EXPECT_TRUE(spot(1).IsEnabled()) << "spot 0 is still open";
    EXPECT_EQ(hub().currentParkingNumber, 1);

    hub().Parked(0, true);
    EXPECT_FALSE(spot(0).Owner().IsActiveSelf());
    EXPECT_TRUE(spot(1).Owner().IsActiveSelf());
    EXPECT_EQ(hub().currentParkingspot.Get(), &spot(1).Owner());

    hub().Parked(1, false);  // a stopped car's report
    hub().Parked(2, true);
    EXPECT_EQ(hub().currentGameState, AllGameStates::GAMEWIN);
    EXPECT_TRUE(GamePlayManager::levelEnd);
    EXPECT_TRUE(spot(2).Owner().IsActiveSelf()) << "the last spot stays";
}

TEST_F(ParkingTest, OutsidePlayAReportOnlyRecordsTheSpot) {
    hub().currentGameState = AllGameStates::WAITING;
    hub().Parked(0, true);
    EXPECT_EQ(hub().currentParkingNumber, 0);
    EXPECT_TRUE(spot(0).IsEnabled());
}

TEST_F(ParkingTest, ReverseBaysMeasureTheHeadingFromTheSpotsOwnYawAcrossNorth) {
    struct Case {
        float spotYaw, carYaw;
        bool parks;
    };
    // A reverse bay wants the car 90 degrees on from its own yaw, wrapped at 360: a spot at 300
    // wants 30, and one at 330 wants 60, so a car at 45 is 15 off and parks. Cars 30 or 40 off are
    // refused.
    const Case cases[] = {{0, 90, true},   {0, 0, false},     {0, 60, false},   {0, 120, false},
                          {300, 30, true}, {300, 350, false}, {250, 340, true}, {330, 45, true}};
    for (const Case& c : cases) {
        // A spot that has been parked in is disabled, so every case starts from a new scene.
        SetUp();
        spot(0).reverseDirection = true;
        spot(0).Owner().SetEuler({0, c.spotYaw, 0});
        Named("Car").SetEuler({0, c.carYaw, 0});
        spot(0).SingleColliderPark();
        EXPECT_EQ(!spot(0).IsEnabled(), c.parks) << "spot " << c.spotYaw << ", car " << c.carYaw;
    }
}

TEST_F(ParkingTest, ARelayChangesCarWhicheverWayTheSpotIsDone) {
    hub().isTimetrial = true;
    hub().tt = &Named("Hub").Add<TimeTrail>();
    hub().Parked(0, true);  // a checkpoint or a bay's physics-step report
    EXPECT_EQ(hub().successCount, 1);
    hub().Parked(1, false);  // a stopped car's report
    EXPECT_EQ(hub().successCount, 2);
}

TEST_F(ParkingTest, InALessonOfSeveralCarsEachSpotDoneHandsTheWheelToTheNextCar) {
    hub().multiParkingLevel = true;
    SwitchCar& switcher = Named("Spots").Add<SwitchCar>();
    // The same car fills all three places, as only the counter is checked.
    switcher.cars = {&Named("Car"), &Named("Car"), &Named("Car")};
    hub().Parked(0, true);
    EXPECT_EQ(switcher.counter, 1);
    hub().Parked(1, false);  // a stopped car's report changes no car
    EXPECT_EQ(switcher.counter, 1);
    hub().multiParkingLevel = false;
    // This report has the flag that changed the car for spot 0, so only multiParkingLevel being
    // off can keep the counter at 1.
    hub().Parked(1, true);
    EXPECT_EQ(switcher.counter, 1) << "one car only";
}

TEST_F(ParkingTest, ThePointerArrowsShowTowardAReverseSpotOnlyWhenThereIsACarToCarryThem) {
    spot(1).showReversePointer = true;
    hub().Parked(0, false);  // nobody to point: the spot still advances
    EXPECT_TRUE(spot(1).Owner().IsActiveSelf());

    Object& car = Named("Car");
    Object& arrows = Object::Create("Arrows", &car);
    car.Add<DisplayPointer>().pointingArrows = &arrows;
    Step();
    // The arrows start active and are hidden once DisplayPointer has run, so seeing them later
    // means the hub showed them.
    EXPECT_FALSE(arrows.IsActiveSelf());
    // The hub reaches the arrows through tempObject, which was still empty when spot 0 was
    // reported.
    hub().tempObject = &car;
    spot(2).showReversePointer = true;
    hub().Parked(1, false);
    EXPECT_TRUE(arrows.IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
