// A lesson's passenger walks between the pavement and the door of the car stopped beside them; the relay's clock
// shows the time budget left.
#include "engine/ui/Text.h"
#include "game/play/GamePlayManager.h"
#include "game/play/KerbPassenger.h"
#include "game/play/RelayClock.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// A car facing north at the origin, and a passenger on the pavement 4 m to its right, facing the road, with the
/// walk that lessons give them.
class KerbPassengerTest : public SceneTest {
protected:
    // Builds the street first and adds the hub to it afterwards, then gives the hub its car by
    // hand, because the passenger finds the car to walk to through the hub's myCar.
    KerbPassengerTest() {
        Provide("scenes/HUD", "- {name: HudRoot}");
        // A yaw of 270 points along -X, from the passenger at x 4 towards the car at x 0. Root
        // motion is off, so the animation does not move the body on top of the 1.3 m/s walk.
        Build(TestGroundYaml() + R"(
- {name: Car, from: CarsPrefab/ts_sed_007}
- name: Rider
  from: people/Person
  position: [4, 0, 1]
  rotation: [0, 270, 0]
  Animator: {controller: people/PassengerMoves, applyRootMotion: false}
  KerbPassenger: {walkSpeed: 1.3, animator: .}
)");
        Build("- {name: Hub, GamePlayManager: {}}", LoadMode::Additive);
        TakeFaults();
        The<GamePlayManager>("Hub").myCar = &The<VehicleControl>("Car");
    }
    Object& Rider() { return Named("Rider"); }
};

TEST_F(KerbPassengerTest, OnePickedUpWalksToTheCarsKerbSideDoorAndIsGoneIntoIt) {
    const Vec3 car = Named("Car").Position();
    The<KerbPassenger>("Rider").Board();
    StepSeconds(1);
    EXPECT_TRUE(Rider().IsActiveSelf());
    EXPECT_NEAR(Distance(Flat(Rider().Position()), Vec3(4, 0, 1)), 1.3f, 0.1f) << "walking at their pace";
    // One second at 1.3 m/s brings them from x 4 to about 2.7 when the door lies almost straight
    // across.
    EXPECT_LT(Rider().Position().x, 3) << "towards the car";
    StepSeconds(2);
    EXPECT_FALSE(Rider().IsActiveSelf()) << "in the car";
    // The position can still be read after the object is switched off, and it shows where the walk
    // ended.
    EXPECT_GT(Rider().Position().x, car.x + 1) << "stopped at the door on the kerb side, not inside the car";
}

TEST_F(KerbPassengerTest, OneSetDownStepsOutOfTheDoorAndWalksBackToTheirPlaceFacingTheRoad) {
    // Puts the passenger in the state of someone riding: hidden, with their place on the pavement
    // as the position. Alight has to take that place as the goal before it moves them to the door.
    Rider().SetActive(false);
    Rider().SetPosition({4, 0, 1});
    The<KerbPassenger>("Rider").Alight();
    EXPECT_TRUE(Rider().IsActiveSelf());
    // No step lies between the call and this check, so Alight itself must put them at the door.
    EXPECT_LT(Rider().Position().x, 2) << "at the car's door";
    StepSeconds(3);
    EXPECT_NEAR(Rider().Position().x, 4, 0.15f);
    // Walking back to the pavement leads away from the road, so a yaw of 270 is reached only by
    // turning round at the end.
    EXPECT_NEAR(Rider().Euler().y, 270, 1);
}

TEST_F(KerbPassengerTest, WithNoCarToWalkToThePassengerIsSimplyGone) {
    The<GamePlayManager>("Hub").myCar = nullptr;
    The<KerbPassenger>("Rider").Board();
    // Checked without a step: lacking a car, Board hides the passenger within the call.
    EXPECT_FALSE(Rider().IsActiveSelf());
}

class RelayClockTest : public SceneTest {
protected:
    // The clock component sits on Bar, the parent of the panel, so it stays active and can bring
    // up the panel that starts hidden.
    RelayClockTest() {
        Provide("scenes/HUD", "- {name: HudRoot}");
        Build(R"(
- {name: Hub, GamePlayManager: {}}
- name: Bar
  RelayClock: {panel: ./Clock, text: ./Clock/Time}
  children:
    - {name: Clock, active: false, children: [{name: Time, Text: {text: ""}}]}
)");
    }
    GamePlayManager& hub() { return The<GamePlayManager>("Hub"); }
    Object& Clock() { return Named("Bar/Clock"); }
    std::string Shown() { return The<Text>("Bar/Clock/Time").GetText(); }
};

TEST_F(RelayClockTest, ShowsTheBudgetLeftInMinutesAndSecondsOnlyInARelay) {
    hub().timeRemaining = 75;
    Step();
    // 75 seconds are already set here, so a budget alone does not bring the clock up; isTimetrial
    // must be set too.
    EXPECT_FALSE(Clock().IsActiveSelf()) << "no relay";
    hub().isTimetrial = true;
    const struct {
        int seconds;
        // 125 is 2 x 60 + 5 and shows as 2:05, 9 is padded to 0:09, and an overrun of -4 is held
        // at 0:00.
        std::string shown;
    } cases[] = {{75, "1:15"}, {9, "0:09"}, {0, "0:00"}, {-4, "0:00"}, {125, "2:05"}};
    for (const auto& [seconds, shown] : cases) {
        hub().timeRemaining = seconds;
        Step();
        EXPECT_TRUE(Clock().IsActiveSelf());
        EXPECT_EQ(Shown(), shown) << seconds;
    }
}

}  // namespace
}  // namespace kerbside
