#include "engine/physics/Rigidbody.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/rules/traffic/WaypointCars.h"
#include "game/state/ScoreManager.h"
#include "kits/paths/PathPace.h"
#include "kits/paths/RouteDriver.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// A waypoint car on a straight route north from its place, with a wake-up zone and a front detector.
std::string WaypointCarYaml(std::string_view name, float x) {
    std::string car = TestCarYaml(name, x, 0, 0, true);
    car.insert(car.find("  children:"), fmt::format("  tag: ai\n  RouteDriver: {{route: /Route{}}}\n", name));
    car += R"(    - {name: Wake, BoxCollider: {size: [8, 3, 12], trigger: true}, AIBehaviour: {}}
    - {name: Front, position: [0, 0, 4], BoxCollider: {size: [2, 2, 4], trigger: true}, AIBehaviour: {isFrontDetector: true}}
)";
    return car + fmt::format(
                     "- name: Route{0}\n  WaypointContainer: {{waypoints: [./A, ./B]}}\n  children:\n"
                     "    - {{name: A, position: [{1}, 0, 0]}}\n    - {{name: B, position: [{1}, 0, 300]}}\n",
                     name, x);
}

class WaypointCarsTest : public SceneTest {
protected:
    WaypointCarsTest() {
        Build("- {name: Scene}");
        CoreUpdateManager::Init();
    }
    bool Frozen(std::string_view car) { return The<Rigidbody>(car).Constraints() == Freeze::Position; }
    /// The player's car: a body tagged "Car" that the test moves about.
    static std::string PlayerYaml(float x, float z) {
        return fmt::format(
            "- {{name: Player, tag: Car, position: [{}, 1, {}], Rigidbody: {{kinematic: true}}, "
            "BoxCollider: {{size: [1.8, 1.4, 4.4]}}}}\n",
            x, z);
    }
};

// With nobody near, a waypoint car parks a second after the start and stands there for good.
TEST_F(WaypointCarsTest, ACarWithNobodyNearParksAfterASecondForTheWholeLevel) {
    Build(TestGroundYaml() + WaypointCarYaml("Van", 0) + PlayerYaml(50, 0));
    StepSeconds(0.8f);
    EXPECT_FALSE(Frozen("Van"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Frozen("Van"));
    EXPECT_FALSE(The<RouteDriver>("Van").IsEnabled());
    const Vec3 parked = Named("Van").Position();
    StepSeconds(20);
    EXPECT_LT(Distance(Flat(Named("Van").Position()), Flat(parked)), 0.5f);
}

// The player's car before it wakes the car and holds it at once: the wake-up zone does not undo the front detector's
// hold, and the car drives off only when the player's car has left the detector.
TEST_F(WaypointCarsTest, WakingDoesNotUndoTheFrontDetectorsHold) {
    Build(TestGroundYaml() + WaypointCarYaml("Van", 0) + PlayerYaml(50, 0));
    StepSeconds(1.5f);
    ASSERT_TRUE(Frozen("Van"));
    Named("Player").SetPosition({0, 1, 5});  // in the wake-up zone and the front detector
    StepSeconds(3);
    EXPECT_TRUE(Frozen("Van"));
    EXPECT_LT(Named("Van").Position().z, 1.f);
    Named("Player").SetPosition({3.5f, 1, 0});  // beside it: in the wake-up zone only
    StepSeconds(0.3f);
    EXPECT_FALSE(Frozen("Van"));
    StepSeconds(4);
    EXPECT_GT(Named("Van").Position().z, 5.f) << "it drove off";
}

// A car of the town's traffic crossing in front holds it, without a penalty, until it has gone by.
TEST_F(WaypointCarsTest, TheFrontDetectorWaitsForTownTrafficCrossingItsPath) {
    Build(TestGroundYaml() + WaypointCarYaml("Van", 0) + PlayerYaml(3.5f, 0) +
          "- {name: Town, tag: TrafficCar, position: [50, 1, 50], Rigidbody: {kinematic: true}, "
          "BoxCollider: {size: [4.4, 1.4, 1.8]}}\n");
    StepSeconds(1.5f);
    ASSERT_FALSE(Frozen("Van"));
    const int coins = ScoreManager::GetCoinBalance();
    Named("Town").SetPosition({0, 1, Named("Van").Position().z + 5});
    StepSeconds(2);
    EXPECT_TRUE(Frozen("Van"));
    const float held = Named("Van").Position().z;
    Named("Town").SetPosition({50, 1, 50});
    StepSeconds(3);
    EXPECT_FALSE(Frozen("Van"));
    EXPECT_GT(Named("Van").Position().z, held + 2) << "it drove on";
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
}

// Another waypoint car wakes it too; the last waypoint parks it for good.
TEST_F(WaypointCarsTest, AtItsLastWaypointACarParksForGood) {
    Build(TestGroundYaml() + WaypointCarYaml("Van", 0) + PlayerYaml(3.5f, 0));
    StepSeconds(40);
    EXPECT_EQ(The<RouteDriver>("Van").WaypointsPassed(), 2);
    EXPECT_TRUE(Frozen("Van"));
    StepSeconds(2);
    EXPECT_TRUE(Frozen("Van")) << "the player's car far behind cannot wake it";
}

// A sign zone stops each obedient car that comes in from its right side, and lets all of them go when it is switched
// off, not only the last.
TEST_F(WaypointCarsTest, ASignZoneReleasesEveryCarItStopped) {
    Build(TestGroundYaml() + WaypointCarYaml("First", 0) + WaypointCarYaml("Second", 6) + PlayerYaml(3, 0) +
          "- {name: Sign, position: [0, 1, 60], rotation: [0, -90, 0], BoxCollider: {size: [4, 3, 4], trigger: true}, "
          "SmartAICarFollowSigns: {}}\n");
    StepSeconds(1.5f);
    for (std::string_view car : {"First", "Second"}) {
        Named("Sign").SetPosition(Named(car).Position());
        StepSeconds(0.2f);
        EXPECT_TRUE(The<WaypointCarHolds>(car).Holds(WaypointCarHolds::SignZone)) << car;
    }
    Named("Sign").SetActive(false);
    for (std::string_view car : {"First", "Second"}) {
        EXPECT_FALSE(The<WaypointCarHolds>(car).Holds(WaypointCarHolds::SignZone)) << car;
        EXPECT_FALSE(Frozen(car)) << car << ": the player's car keeps it awake";
    }
}

class AIControllerTest : public SceneTest {
protected:
    AIController& Controller() { return The<AIController>("Glider"); }
    void Turn(float yaw) {
        Named("Glider").SetLocalEuler({0, yaw, 0});
        Controller().AIControl();
    }
};

// One control step turns the wheels by the heading change, the short way round: from 359 to 1 degree is 2 to the
// right. A change of exactly 0.8 degrees steers; at 0.2 or less with the wheels nearly straight they straighten.
TEST_F(AIControllerTest, SteersByTheShortestHeadingChange) {
    Build("- {name: Glider, rotation: [0, 359, 0], AIController: {time: 10}}\n");
    Turn(1);
    EXPECT_NEAR(Controller().HeadingDif(), 2, 1e-3f);
    EXPECT_NEAR(Controller().WheelDir(), 2, 1e-3f);
    Turn(1.8f);
    EXPECT_NEAR(Controller().WheelDir(), 2.8f, 1e-3f) << "0.8 degrees is enough";
    Turn(1.9f);
    EXPECT_NEAR(Controller().WheelDir(), 2.8f / 1.5f, 1e-3f) << "a small change eases the wheels back";
    float yaw = 1.9f;
    while (Controller().WheelDir() > 0.3f) {
        const float before = Controller().WheelDir();
        Turn(yaw += 0.5f);
        EXPECT_NEAR(Controller().WheelDir(), before / 1.5f, 1e-3f);
    }
    Turn(yaw += 0.5f);
    EXPECT_GT(Controller().WheelDir(), 0) << "a change over 0.2 degrees keeps a small steer";
    Turn(yaw + 0.15f);
    EXPECT_EQ(Controller().WheelDir(), 0) << "0.2 degrees or less with the wheels nearly straight";
}

// Sixty control steps a second halve the per-step constants, and the pace starts at ten times its slowest cruise
// and eases down to between `time` and three times it.
TEST_F(AIControllerTest, ScalesItsStepsAndEasesThePaceDownFromASlowStart) {
    Build(R"(
- name: Loop
  WaypointContainer: {waypoints: [./A, ./B, ./C, ./D]}
  children:
    - {name: A, position: [0, 0, 0]}
    - {name: B, position: [0, 0, 60]}
    - {name: C, position: [60, 0, 60]}
    - {name: D, position: [60, 0, 0]}
- {name: Glider, PathFollower: {}, PathPace: {path: /Loop}, AIController: {time: 10, timesPerSecond: 60}}
)");
    EXPECT_FLOAT_EQ(Controller().acceleration, 0.2f);
    EXPECT_FLOAT_EQ(Controller().brakePower, 0.2f);
    const PathPace& pace = The<PathPace>("Glider");
    EXPECT_GT(pace.Pace(), 250.f) << "a slow start";
    StepSeconds(12);
    EXPECT_FLOAT_EQ(Controller().HighTime(), 30);
    EXPECT_GE(pace.Pace(), 10.f);
    EXPECT_LE(pace.Pace(), 30.f);
}

// The oncoming car of a lesson glides down the far lane and parks at the far kerb beside where the line begins.
TEST_F(WaypointCarsTest, TheOncomingCarGlidesDownTheFarLaneAndParksAtTheKerb) {
    Build(R"(
- name: Street
  MeshCollider:
    vertices: [[-500, 0, -500], [-500, 0, 500], [500, 0, 500], [500, 0, -500]]
    indices: [0, 1, 2, 0, 2, 3]
- {name: Rule, from: rules/OncomingCar}
)",
          LoadMode::Additive);
    Object& car = *Named("Rule").FindChild("Car");
    ASSERT_TRUE(car.Get<AIController>());
    float furthestOut = 0;
    for (float seconds = 0; seconds < 40; seconds += FrameSeconds) {
        Step();
        if (car.Position().z > 25) furthestOut = std::max(furthestOut, std::abs(car.Position().x + 3.5f));
    }
    EXPECT_LT(furthestOut, 0.3f) << "it keeps to the middle of its lane";
    const Vec3 parked = car.Position();
    EXPECT_LT(parked.x, -5.25f) << "out of the lane";
    EXPECT_NEAR(parked.z, 5, 1.5f);
    StepSeconds(2);
    EXPECT_LT(glm::distance(car.Position(), parked), 0.01f) << "parked for good";
}

}  // namespace
}  // namespace kerbside
