#include "engine/physics/Rigidbody.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/races/RaceOpponent.h"
#include "game/state/VeskGameConstants.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/RouteDriver.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The opponent on a straight route north with its stopper, and the zones placed for it: a stop line at 40 m that
/// holds it `delay` seconds, a 30 limit from 80 m to 120 m, and the end point at 200 m, met again at 235 m.
std::string RaceYaml(float delay) {
    std::string car = TestCarYaml("Opponent", 0, 0, 0, true);
    car.insert(car.find("  children:"), "  RouteDriver: {route: /Route, speed: 16}\n");
    car += "    - {name: Stopper, BoxCollider: {size: [2, 2, 4.4], trigger: true}, IKDAI_Stopper: {}}\n";
    return TestGroundYaml() + car +
           fmt::format(R"(
- name: Route
  WaypointContainer: {{waypoints: [./A, ./B]}}
  children:
    - {{name: A, position: [0, 0, 0]}}
    - {{name: B, position: [0, 0, 260]}}
- {{name: StopLine, position: [0, 1, 40], BoxCollider: {{size: [4, 2, 1], trigger: true}},
   MultiplayerAICarFollowSigns: {{delay: {}}}}}
- {{name: Limit, position: [0, 1, 100], BoxCollider: {{size: [4, 2, 40], trigger: true}},
   MultiplayerAICarFollowSpeedLimit: {{speedLimit: 30}}}}
- {{name: End, position: [0, 1, 200], BoxCollider: {{size: [4, 2, 1], trigger: true}},
   MultiplayerAICarFollowSpeedLimit: {{isEndPoint: true, followSign: false}}}}
- {{name: EndAgain, position: [0, 1, 235], BoxCollider: {{size: [4, 2, 1], trigger: true}},
   MultiplayerAICarFollowSpeedLimit: {{isEndPoint: true, followSign: false}}}}
)",
                       delay);
}

class RaceOpponentTest : public SceneTest {
protected:
    RaceOpponentTest() {
        Build("- {name: Scene}");
        CoreUpdateManager::Init();
        VeskGameConstants::AIFinishTime = {};
        VeskGameConstants::AIRulesFollowed = 0;
    }
    float North() { return Named("Opponent").Position().z; }
    float Speed() { return Length(The<Rigidbody>("Opponent").Velocity()); }
    /// Runs until the car is past `z` metres north, at most `limit` seconds; the seconds it took.
    float DriveTo(float z, float limit = 60) {
        float seconds = 0;
        while (North() < z && seconds < limit) {
            StepSeconds(0.1f);
            seconds += 0.1f;
        }
        return seconds;
    }
};

// By real driving: it halts at the stop line for its delay, keeps to the limit inside the speed zone, has its top
// speed back after it, and records its finish at the end point, earning a point for each sign it obeyed.
TEST_F(RaceOpponentTest, StopsAtTheLineKeepsTheLimitAndFinishes) {
    Build(RaceYaml(2));
    const float base = The<RouteDriver>("Opponent").TopSpeed();
    ASSERT_LT(DriveTo(36), 20);
    // Standing at the line (a car's braking length past the zone's edge), then going on: the delay runs from the
    // zone's edge, so part of it goes on braking.
    float stood = 0;
    for (int i = 0; i < 80; ++i) {
        StepSeconds(0.1f);
        if (Speed() >= 0.3f) continue;
        stood += 0.1f;
        EXPECT_LT(North(), 55.f);
    }
    EXPECT_GT(stood, 0.5f);
    EXPECT_LT(stood, 2.f);
    EXPECT_GT(North(), 60.f) << "it never drove on from the stop line";

    ASSERT_LT(DriveTo(95), 30);
    EXPECT_LT(Speed(), 30 / 2.7f + 0.8f);
    EXPECT_NEAR(The<RouteDriver>("Opponent").TopSpeed(), 30 / 2.7f, 0.01f);
    ASSERT_LT(DriveTo(125), 30);
    EXPECT_FLOAT_EQ(The<RouteDriver>("Opponent").TopSpeed(), base);

    EXPECT_EQ(VeskGameConstants::AIFinishTime.TotalSeconds(), 0);
    ASSERT_LT(DriveTo(202), 30);
    StepSeconds(0.2f);
    EXPECT_TRUE(Named("Stopper").Get<IKDAI_Stopper>()->Finished());
    const double finish = VeskGameConstants::AIFinishTime.TotalSeconds();
    EXPECT_GT(finish, 0);
    EXPECT_EQ(VeskGameConstants::AIRulesFollowed, 2);
    ASSERT_LT(DriveTo(238), 30);
    StepSeconds(0.2f);
    EXPECT_EQ(VeskGameConstants::AIFinishTime.TotalSeconds(), finish) << "the first arrival counts, not a later one";
}

// A stop zone without a delay holds the opponent until the zone is switched off.
TEST_F(RaceOpponentTest, AZoneWithoutDelayHoldsUntilSwitchedOff) {
    Build(RaceYaml(0));
    ASSERT_LT(DriveTo(36), 20);
    StepSeconds(8);
    EXPECT_LT(North(), 55.f);
    EXPECT_LT(Speed(), 0.3f);
    Named("StopLine").SetActive(false);
    StepSeconds(5);
    EXPECT_GT(North(), 60.f);
}

}  // namespace
}  // namespace kerbside
