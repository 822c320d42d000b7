#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/rules/traffic/TrafficCars.h"
#include "game/rules/traffic/TrafficLooks.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

#include <set>

namespace kerbside {
namespace {

/// A saloon on wheels with a traffic driver, turn lamps and a brake lamp, and a trigger that holds it for the player.
std::string TrafficCarYaml(std::string_view extra = "") {
    std::string car = TestCarYaml("Car", 0, 0, 0, true);
    const std::string driver = fmt::format(
        "  TSSimpleCar: {{FrontWheels: [./FrontLeft, ./FrontRight], BackWheels: [./BackLeft, ./BackRight], "
        "enableDisableBrakeLights: true, brakeLigths: [./Brake], turnLeftLight: [./Left], turnRightLight: "
        "[./Right]{}}}\n",
        extra);
    car.insert(car.find("  children:"), driver);
    return TestGroundYaml() + car + R"(    - {name: Left}
    - {name: Right}
    - {name: Brake, MeshRenderer: {mesh: art/test/Ground}}
    - {name: Hold, BoxCollider: {size: [2.4, 1.6, 4.6], trigger: true}, TSAIBehaviour: {}}
)";
}

class TrafficCarsTest : public SceneTest {
protected:
    TrafficCarsTest() {
        Build("- {name: Scene}");
        CoreUpdateManager::Init();
    }
    TSSimpleCar& Driver() { return The<TSSimpleCar>("Car"); }
    WheelCollider& Wheel(std::string_view name) { return The<WheelCollider>(name); }
};

// The driver turns the follower's decisions into the wheels': steering past full lock gives the full 55 degrees
// (and is kept as given), the motor is shared by the driven wheels, and brake lamps light with the brakes and fade.
TEST_F(TrafficCarsTest, TurnsTheFollowersDecisionsIntoSteerTorqueAndBrakeLamps) {
    Build(TrafficCarYaml(", EngineTorque: 600, brakeTorque: 400"));
    Step();
    Driver().OnAIUpdate(2, 0, 1, false);
    EXPECT_FLOAT_EQ(Wheel("FrontLeft").steerAngle, 55);
    EXPECT_FLOAT_EQ(Driver().Steering(), 2);
    EXPECT_FLOAT_EQ(Wheel("BackLeft").motorTorque, 600);  // 600 / (2 wheels x 0.5)
    EXPECT_FLOAT_EQ(Wheel("FrontRight").brakeTorque, 0);
    EXPECT_EQ(Driver().Brake(), 0);
    Driver().OnAIUpdate(-0.5f, 0.5f, 0, false);
    EXPECT_FLOAT_EQ(Wheel("FrontLeft").steerAngle, -27.5f);
    EXPECT_FLOAT_EQ(Wheel("BackRight").brakeTorque, 200);
    EXPECT_EQ(Driver().Brake(), 1);
    Step();
    EXPECT_TRUE(The<MeshRenderer>("Brake").IsEnabled());
    Driver().OnAIUpdate(0, 0, 0, false);
    EXPECT_FLOAT_EQ(Driver().Brake(), 0.95f);
    for (int i = 0; i < 20; ++i) Driver().OnAIUpdate(0, 0, 0, false);
    Step();
    EXPECT_FALSE(The<MeshRenderer>("Brake").IsEnabled());
}

// An impact above `minSpdForCrash` marks the car and its follower crashed: from then on it brakes fully and steers
// straight whatever it is told, until it is switched off and on again; the follower stays crashed.
TEST_F(TrafficCarsTest, AHardImpactCrashesTheCarUntilItsDriverIsEnabledAgain) {
    for (float impact : {6.f, 16.f}) {
        Build(TrafficCarYaml(", carCanCrash: true, brakeTorque: 400") +
              "- {name: Ram, position: [0, 1, -8], Rigidbody: {mass: 3000, useGravity: false}, "
              "BoxCollider: {size: [2, 1, 2]}}\n");
        StepSeconds(0.5f);
        The<Rigidbody>("Ram").SetVelocity({0, 0, impact});
        StepSeconds(1.5f);
        const bool crashed = impact > 10;
        EXPECT_EQ(Driver().crashed, crashed) << impact << " m/s";
        EXPECT_EQ(The<PathFollower>("Car").crashed, crashed) << impact << " m/s";
        if (!crashed) continue;
        Driver().OnAIUpdate(1, 0, 1, false);
        EXPECT_FLOAT_EQ(Wheel("FrontLeft").steerAngle, 0);
        EXPECT_FLOAT_EQ(Wheel("FrontLeft").brakeTorque, 400);
        EXPECT_FLOAT_EQ(Wheel("BackLeft").motorTorque, 0);
        Driver().SetEnabled(false);
        Driver().SetEnabled(true);
        EXPECT_FALSE(Driver().crashed);
        EXPECT_TRUE(The<PathFollower>("Car").crashed);
    }
}

// Both turn lamps share one blinking flag: switching the left off also stops the right at its next blink.
TEST_F(TrafficCarsTest, SwitchingOneBlinkerOffStopsBothAtTheirNextBlink) {
    Build(TrafficCarYaml());
    Step();
    Driver().OnTurnLeft(true);
    Driver().OnTurnRight(true);
    bool leftLit = false, rightLit = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        leftLit = leftLit || Named("Left").IsActiveSelf();
        rightLit = rightLit || Named("Right").IsActiveSelf();
    }
    EXPECT_TRUE(leftLit);
    EXPECT_TRUE(rightLit);
    Driver().OnTurnLeft(false);
    EXPECT_FALSE(Named("Left").IsActiveSelf());
    StepSeconds(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_FALSE(Named("Right").IsActiveSelf());
        EXPECT_FALSE(Named("Left").IsActiveSelf());
    }
}

// At time scale 0 the once-a-frame step has no frame time: it leaves the body's drag alone instead of dividing by 0.
TEST_F(TrafficCarsTest, APausedGameStepsNoDrag) {
    Build(TrafficCarYaml(", superSimplePhysics: true"));
    StepSeconds(0.5f);
    Rigidbody& body = The<Rigidbody>("Car");
    body.SetDrag(0.5f);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(body.Drag(), 0.5f);
    Time::SetScale(1);
}

// The player's car touching the trigger holds the traffic car still; leaving it lets the car go.
TEST_F(TrafficCarsTest, ThePlayersCarInItsZoneHoldsTheTrafficCar) {
    Build(TrafficCarYaml() +
          "- {name: Player, tag: Car, position: [0, 1, 30], Rigidbody: {kinematic: true}, BoxCollider: {size: [2, 1, "
          "4]}}\n");
    StepSeconds(0.5f);
    Named("Player").SetPosition({0, 1, 3});
    StepSeconds(0.2f);
    EXPECT_EQ(The<Rigidbody>("Car").Constraints(), Freeze::Position);
    EXPECT_FALSE(Driver().IsEnabled());
    Named("Player").SetPosition({0, 1, 30});
    StepSeconds(0.2f);
    EXPECT_EQ(The<Rigidbody>("Car").Constraints(), Freeze::None);
    EXPECT_TRUE(Driver().IsEnabled());
}

class TrafficLooksTest : public SceneTest {};

// The paint is picked when the car is switched on, never the list's last: a list of one always gives it.
TEST_F(TrafficLooksTest, RandomPaintNeverPicksTheLastOfSeveral) {
    struct Case {
        std::string paints;
        std::set<int> seen;  ///< places in the list
    };
    for (const Case& test : {Case{"city/materials/CarRed", {0}},
                             Case{"city/materials/CarRed, city/materials/CarBlue, city/materials/CarGreen", {0, 1}}}) {
        Build(
            fmt::format("- {{name: Car, active: false, MeshRenderer: {{mesh: cars/ts_sed_007_far}}, "
                        "AiColorSwitch: {{body: /Car, myMaterials: [{}]}}}}\n",
                        test.paints));
        const AiColorSwitch& paint = The<AiColorSwitch>("Car");
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            Named("Car").SetActive(true);
            const auto shown = The<MeshRenderer>("Car").SharedMaterial("Paint");
            for (size_t m = 0; m < paint.myMaterials.size(); ++m)
                if (paint.myMaterials[m] == shown) seen.insert(static_cast<int>(m));
            Named("Car").SetActive(false);
        }
        EXPECT_EQ(seen, test.seen) << test.paints;
    }
}

// A parking place swaps its placeholder for a copy of one of the parked-car templates, at its own place.
TEST_F(TrafficLooksTest, AParkingPlaceGetsARandomParkedCar) {
    Build(R"(
- name: Parked
  ParkedCarsContainer: {allCars: [./Van, ./Coupe]}
  children:
    - {name: Van, active: false}
    - {name: Coupe, active: false}
- name: Place
  position: [10, 0, 5]
  rotation: [0, 90, 0]
  GenerateRandomCars: {myCar: ./Placeholder}
  children:
    - {name: Placeholder}
)");
    Step();
    Object& place = Named("Place");
    ASSERT_EQ(place.ChildCount(), 1);
    const Object& car = place.Child(0);
    EXPECT_TRUE(car.Name() == "Van(Clone)" || car.Name() == "Coupe(Clone)") << car.Name();
    EXPECT_TRUE(car.IsActive());
    EXPECT_LT(Distance(car.Position(), Vec3(10, 0, 5)), 1e-4f);
    EXPECT_EQ(ParkedCarsContainer::instance.Get(), &The<ParkedCarsContainer>("Parked"));
}

}  // namespace
}  // namespace kerbside
