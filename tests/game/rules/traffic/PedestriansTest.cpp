#include "engine/physics/Rigidbody.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/traffic/Pedestrians.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

#include <set>

namespace kerbside {
namespace {

/// A walker in a waypoint set: a loop of three points from `at`, 10 m a side.
std::string WalkYaml(std::string_view name, Vec3 at) {
    return fmt::format(R"(
- name: {0}
  position: [{1}, {2}, {3}]
  children:
    - name: Waypoints
      WaypointContainer: {{waypoints: [./W0, ./W1, ./W2]}}
      children:
        - {{name: W0, position: [0, 0, 0]}}
        - {{name: W1, position: [10, 0, 0]}}
        - {{name: W2, position: [10, 0, 10]}}
    - name: Walker
      SmartPedestrian: {{}}
      MoveForward: {{speed: 1.3}}
      children:
        - {{name: Figure, MeshRenderer: {{mesh: people/parts/Torso}}}}
)",
                       name, at.x, at.y, at.z);
}

/// The player's car with its level hub, and a camera that sees the pedestrians.
class PedestriansTest : public SceneTest {
protected:
    PedestriansTest() {
        Provide("scenes/HUD", "- {name: HudRoot}");
        Build(TestGroundYaml() + R"(
- {name: Car, from: CarsPrefab/ts_sed_007}
- {name: Eye, position: [0, 40, -80], rotation: [20, 0, 0], Camera: {far: 1000}}
)");
        Build("- {name: Hub, GamePlayManager: {}}", LoadMode::Additive);
        TakeFaults();
        The<GamePlayManager>("Hub").myCar = &The<VehicleControl>("Car");
        CoreUpdateManager::Init();
        StepSeconds(1);
    }
    Vec3 CarAt() { return Named("Car").Position(); }
    SmartPedestrian& Walker(std::string_view set) { return The<SmartPedestrian>(std::string(set) + "/Walker"); }
};

// Each waypoint set gets one copy of a random template at its first waypoint; of three templates only the first two
// are ever picked.
TEST_F(PedestriansTest, EachSetGetsAPedestrianFromAllButTheLastTemplate) {
    std::string yaml = R"(
- name: Templates
  active: false
  children:
    - {name: T0}
    - {name: T1}
    - {name: T2}
- name: Walks
  SmartPedestrianController: {pedestrianParent: /Walks, pedestrianPrefabs: [/Templates/T0, /Templates/T1, /Templates/T2]}
  children:
)";
    for (int i = 0; i < 30; ++i)
        yaml += fmt::format(
            "    - {{name: Set{0}, children: [{{name: Waypoints, WaypointContainer: {{waypoints: [./P]}}, "
            "children: [{{name: P, position: [{0}, 0, 40]}}]}}]}}\n",
            i);
    Build(yaml, LoadMode::Additive);
    std::set<std::string> picked;
    for (int i = 0; i < 30; ++i) {
        const Object& set = Named(fmt::format("Set{}", i));
        ASSERT_EQ(set.ChildCount(), 2);
        const Object& copy = set.Child(1);
        picked.insert(copy.Name());
        EXPECT_LT(Distance(copy.Position(), Vec3(static_cast<float>(i), 0, 40)), 1e-3f);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"T0(Clone)", "T1(Clone)"}));
    EXPECT_EQ(The<SmartPedestrianController>("Walks").pedestrians.size(), 30u);
}

// Sleeping needs the car more than 100 m away and waking less than 100 m: exactly 100 m does neither.
TEST_F(PedestriansTest, FallsAsleepBeyondAHundredMetresAndNotAtIt) {
    Build(WalkYaml("Near", CarAt() + Vec3(0, 0, 100)) + WalkYaml("Far", CarAt() + Vec3(-30, 0, 100)),
          LoadMode::Additive);
    // The walkers stand still at their first point, facing the next, until they are seen; keep them in place.
    Named("Near/Walker").Get<MoveForward>()->SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(Walker("Near").Asleep()) << "exactly 100 m";
    EXPECT_TRUE(Walker("Far").Asleep()) << "104 m";
    EXPECT_FALSE(Named("Far/Walker/Figure").IsActiveSelf()) << "its figure is switched off";
}

// A sleeper's figure is off, so it is never on screen: it looks for the car all the same, and wakes when the car
// comes within 100 m.
TEST_F(PedestriansTest, ASleeperWakesWhenTheCarComesNearThoughItsFigureIsHidden) {
    Build(WalkYaml("Far", CarAt() + Vec3(0, 0, 150)), LoadMode::Additive);
    StepSeconds(0.5f);
    ASSERT_TRUE(Walker("Far").Asleep());
    Named("Far").SetPosition(CarAt() + Vec3(0, 0, 60));
    StepSeconds(1.5f);
    EXPECT_FALSE(Walker("Far").Asleep());
    EXPECT_TRUE(Named("Far/Walker/Figure").IsActiveSelf());
    EXPECT_TRUE(Named("Far/Walker").Get<MoveForward>()->IsEnabled());
}

// An awake walker seen by the camera walks its loop in order, and round again.
TEST_F(PedestriansTest, WalksItsLoopFromPointToPoint) {
    Build(WalkYaml("Walk", CarAt() + Vec3(0, 0, 40)), LoadMode::Additive);
    SmartPedestrian& walker = Walker("Walk");
    std::vector<int> order{walker.currentWaypoint};
    for (int frame = 0; frame < CeilToInt(40 / FrameSeconds); ++frame) {
        Step();
        if (walker.currentWaypoint != order.back()) order.push_back(walker.currentWaypoint);
    }
    ASSERT_GE(order.size(), 5u) << "a lap of 34 m at 1.3 m a second";
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 3));
}

class PedestrianNewTest : public SceneTest {};

// A numbered marker zone sends the older walker to that waypoint; a number past the end starts it again at 0.
TEST_F(PedestrianNewTest, AMarkerZoneSetsTheNextWaypoint) {
    for (const auto& [marker, expected] : {std::pair{"1", 1}, {"3", 0}}) {
        Build(TestGroundYaml() + fmt::format(R"(
- {{name: A, position: [0, 0, 30]}}
- {{name: B, position: [30, 0, 30]}}
- {{name: C, position: [30, 0, 0]}}
- {{name: "{}", tag: way, position: [0, 1, 4], BoxCollider: {{size: [4, 2, 1], trigger: true}}}}
- {{name: Walker, position: [0, 1, 0], Rigidbody: {{mass: 70, useGravity: false}}, BoxCollider: {{size: [0.5, 1.7, 0.4]}},
    pedestrianNew: {{waypoints: [/A, /B, /C], currentWaypoint: 2}}}}
)",
                                             marker));
        The<pedestrianNew>("Walker").currentWaypoint = 0;
        StepSeconds(4);
        EXPECT_EQ(The<pedestrianNew>("Walker").currentWaypoint, expected) << "marker " << marker;
    }
}

}  // namespace
}  // namespace kerbside
