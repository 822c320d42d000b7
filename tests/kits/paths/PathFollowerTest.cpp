/*
 * Drives cars along lanes and waypoint routes and checks their speed, gaps and stopping places.
 * Each test joins pieces of scene text, builds them, and then either hands a LaneNetwork to the
 * PathFollower or lets a RouteDriver or PathPace component in the scene direct it. Lane graphs are
 * shared with the follower, so a test can change a signal while the car is under way. Several
 * tests repeat their run with ray-cast wheels and with a gliding body, and hold both to the same
 * limits.
 */
#include "engine/physics/Rigidbody.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/PathPace.h"
#include "kits/paths/RouteDriver.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr float PhysicsStep = 0.02f;  ///< seconds

/// Straight ahead along +Z for `lead` metres, then a quarter circle of `radius` metres to the right, then straight.
LanePath Bend(float lead, float radius, float tail) {
    // The arc's first point ends the straight and its last begins the tail, so neither corner
    // needs a point of its own. Thirty pieces of 3 degrees keep the corners between them slight.
    // With lead 60 and radius 40 the arc goes from (0, 0, 60) to (40, 0, 100). A lead of 0 would
    // put the first two points on the same spot.
    std::vector<Vec3> points{{0, 0, 0}};
    for (int i = 0; i <= 30; ++i) {
        const float angle = static_cast<float>(i) / 30 * Pi / 2;
        points.push_back({radius - radius * std::cos(angle), 0, lead + radius * std::sin(angle)});
    }
    points.push_back({radius + tail, 0, lead + radius});
    return LanePath(points);
}

LanePath Straight(float length) { return LanePath({{0, 0, 0}, {0, 0, length}}); }

class PathFollowerTest : public SceneTest {
protected:
    // Looks the car up anew on each call, since several tests call Build more than once with the
    // same car names.
    PathFollower& Car(std::string_view name = "Car") { return The<PathFollower>(name); }

    /// Steps physics for `seconds`, calling `watch` after each step.
    template <class Watch>
    void Run(float seconds, Watch watch) {
        for (int frame = 0; frame < CeilToInt(seconds / FrameSeconds); ++frame) {
            Step();
            watch();
        }
    }
};

TEST_F(PathFollowerTest, FollowsACurvedLaneAtItsSpeedWithoutLeavingIt) {
    struct Case {
        bool wheels;
        float laneSpeed;  ///< metres a second
        float bendSpeed;  ///< metres a second expected in the bend
    };
    // A bend of 40 m radius allows about 11 m/s at the follower's lateral limit.
    for (const Case& test : {Case{true, 8, 8}, Case{true, 16, 11}, Case{false, 8, 8}}) {
        Build(TestGroundYaml() + TestCarYaml("Car", 0, 0, 0, test.wheels));
        auto graph = std::make_shared<LaneNetwork>();
        graph->AddLane({.path = Bend(60, 40, 200), .speed = test.laneSpeed});
        Car().SetRoute(graph, 0);
        const LanePath& path = graph->At(0).path;
        float worstOff = 0, bendSpeedSum = 0;
        int bendSamples = 0;
        Run(25, [&] {
            const Vec3 at = Car().Owner().Position();
            worstOff = std::max(worstOff, std::abs(path.Sideways(at)));
            // The arc is 40 * Pi / 2 = 62.8 m long and so spans 60 to 122.8 m. Sampling from 75 to
            // 115 leaves out the stretches where the car may still be changing speed for the bend.
            if (Car().Distance() > 75 && Car().Distance() < 115) bendSpeedSum += Car().Speed(), ++bendSamples;
        });
        const std::string label = fmt::format("wheels {} at {} m/s", test.wheels, test.laneSpeed);
        ASSERT_GT(bendSamples, 0) << label << " never reached the bend";
        EXPECT_LT(worstOff, 0.6f) << label;
        EXPECT_NEAR(bendSpeedSum / static_cast<float>(bendSamples), test.bendSpeed, 1.2f) << label;
        EXPECT_GT(Car().Distance(), 150) << label;
    }
}

TEST_F(PathFollowerTest, KeepsItsGapBehindASlowerCar) {
    for (bool wheels : {true, false}) {
        Build(TestGroundYaml() + TestCarYaml("Slow", 0, 40, 0, wheels, "{topSpeed: 5}") +
              TestCarYaml("Car", 0, 0, 0, wheels));
        auto graph = std::make_shared<LaneNetwork>();
        graph->AddLane({.path = Straight(800), .speed = 14});
        Car("Slow").SetRoute(graph, 0);
        Car().SetRoute(graph, 0);
        float closest = INFINITY;
        Run(60, [&] {
            const float gap = Car("Slow").Distance() - Car().Distance();
            // Nothing else here tells the car about the one ahead, so the gap and speed are passed
            // on after every step, for use in the next. The gap is the plain difference of the two
            // distances along the shared lane, with no car length taken off.
            Car().SetLeader(gap, Car("Slow").Speed());
            closest = std::min(closest, gap);
        });
        const float gap = Car("Slow").Distance() - Car().Distance();
        const float minGap = Car().minGap;
        EXPECT_NEAR(Car().Speed(), 5, 0.5f) << "wheels " << wheels;
        EXPECT_GT(gap, minGap) << "wheels " << wheels;
        // At 5 m/s the car should keep minGap plus the metres it covers in timeGap; 4 m more are
        // allowed. Together with the lower bound this shows that it has caught up and not just
        // stayed far back.
        EXPECT_LT(gap, minGap + 5 * Car().timeGap + 4) << "wheels " << wheels;
        EXPECT_GT(closest, minGap - 1) << "wheels " << wheels << ": it never closes in on the car ahead";
    }
}

TEST_F(PathFollowerTest, StopsAtARedStopLineAndGoesOnGreen) {
    for (bool wheels : {true, false}) {
        Build(TestGroundYaml() + TestCarYaml("Car", 0, 0, 0, wheels));
        auto graph = std::make_shared<LaneNetwork>();
        const int signal = graph->AddSignal(Signal::Red);
        graph->AddLane({.path = Straight(400), .speed = 12, .stopAt = 100, .signal = signal});
        Car().SetRoute(graph, 0);
        float furthestNose = 0;
        // Keeps the furthest point the nose ever reached, so a car that crossed the line and
        // rolled back would still fail.
        Run(25, [&] { furthestNose = std::max(furthestNose, Car().Distance() + Car().NoseLength()); });
        EXPECT_LT(furthestNose, 100) << "wheels " << wheels << ": it crossed the red line";
        EXPECT_GT(furthestNose, 98) << "wheels " << wheels << ": it stops at the line, not short of it";
        EXPECT_LT(std::abs(Car().Speed()), 0.1f) << "wheels " << wheels;
        graph->SetSignal(signal, Signal::Green);
        StepSeconds(10);
        EXPECT_GT(Car().Distance(), 150) << "wheels " << wheels;
    }
}

TEST_F(PathFollowerTest, OnYellowStopsWhenItCanAndGoesOnWhenTooClose) {
    struct Case {
        float start;  ///< metres along the lane when the lamp turns yellow
        bool stops;
    };
    // From 20 m there are some 80 m left to brake in. From 90 m at 12 m/s, stopping within 10 m
    // would take 12 * 12 / 20 = 7.2 m/s² or more, so that car must go on.
    for (const Case& test : {Case{20, true}, Case{90, false}}) {
        Build(TestGroundYaml() + TestCarYaml("Car", 0, 0, 0, false));
        auto graph = std::make_shared<LaneNetwork>();
        const int signal = graph->AddSignal(Signal::Green);
        graph->AddLane({.path = Straight(400), .speed = 12, .stopAt = 100, .signal = signal});
        Car().SetRoute(graph, 0, 0);
        while (Car().Distance() < test.start) Step();
        graph->SetSignal(signal, Signal::Yellow);
        StepSeconds(3);
        // Three seconds of yellow at 12 m/s are 36 m, enough to carry the second car over the line
        // before red.
        graph->SetSignal(signal, Signal::Red);
        StepSeconds(10);
        EXPECT_EQ(Car().Distance() + Car().NoseLength() < 100, test.stops) << "from " << test.start;
    }
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

// Writes a container that refers to its own children by relative path, as in [./P0, ./P1],
// followed by those children at the given points. The container has no position of its own, so the
// points are also world positions. Doubled braces are fmt's way to print single ones.
std::string WaypointsYaml(std::string_view name, const std::vector<Vec3>& points) {
    std::string yaml = fmt::format("- name: {}\n  WaypointContainer: {{waypoints: [", name);
    for (size_t i = 0; i < points.size(); ++i) yaml += fmt::format("{}./P{}", i ? ", " : "", i);
    yaml += "]}\n  children:\n";
    for (size_t i = 0; i < points.size(); ++i)
        yaml += fmt::format("    - {{name: P{}, position: [{}, {}, {}]}}\n", i, points[i].x, points[i].y, points[i].z);
    return yaml;
}

class RouteDriverTest : public PathFollowerTest {};

// A car on a route of four waypoints counts each as its nose reaches it and stops at the last; switched off it stands
// on its brakes, and switched on again it drives on.
TEST_F(RouteDriverTest, DrivesItsWaypointsInOrderHoldsWhenSwitchedOffAndStopsAtTheLast) {
    // The RouteDriver line is indented by two spaces to become one more key of the car's entry, so
    // the car must come last in the text.
    Build(TestGroundYaml() + WaypointsYaml("Route", {{0, 0, 0}, {0, 0, 40}, {30, 0, 80}, {30, 0, 140}}) +
          TestCarYaml("Car", 0, 0, 0, true) + "  RouteDriver: {route: /Route, speed: 10}\n");
    RouteDriver& driver = The<RouteDriver>("Car");
    PathFollower& car = Car();
    EXPECT_EQ(driver.WaypointCount(), 4);
    // The cap of 600 frames, 20 s, ends the loop even if the car gets stuck; the count below then
    // fails.
    for (int frame = 0; frame < 600 && car.Travelled() + car.NoseLength() < 36; ++frame) Step();
    EXPECT_EQ(driver.WaypointsPassed(), 1) << "the start only, 4 m short of the next";
    for (int frame = 0; frame < 600 && car.Travelled() + car.NoseLength() < 42; ++frame) Step();
    EXPECT_EQ(driver.WaypointsPassed(), 2) << "the start, and the one 40 m on";
    driver.SetEnabled(false);
    StepSeconds(6);
    EXPECT_LT(std::abs(car.Speed()), 0.3f);
    const float heldAt = car.Travelled();
    StepSeconds(2);
    EXPECT_NEAR(car.Travelled(), heldAt, 0.3f);
    driver.SetEnabled(true);
    StepSeconds(25);
    EXPECT_EQ(driver.WaypointsPassed(), 4);
    EXPECT_LT(std::abs(car.Speed()), 0.3f) << "at the end of the route";
    EXPECT_LT(Distance(Flat(car.Owner().Position()), Vec3(30, 0, 140)), 4.f);

    // The race driver's stop: honoured only with can-stop set.
    driver.canStop = false;
    driver.StopDriving();
    EXPECT_FALSE(car.Held());
    driver.canStop = true;
    driver.StopDriving();
    EXPECT_TRUE(car.Held());
    // Stopping and starting need opposite values of canStop, so the flag has to be changed between
    // the two calls. No frame is stepped here: Held must answer to the call itself.
    driver.StartDriving();
    EXPECT_TRUE(car.Held()) << "start driving waits for can-stop to clear";
    driver.canStop = false;
    driver.StartDriving();
    EXPECT_FALSE(car.Held());
}

// A glider on a 200 m loop at a pace of 20 s goes 10 m a second; at a pace of 40 s, half that.
TEST_F(RouteDriverTest, APathPaceSetsTheSecondsOfOneRun) {
    Build(TestGroundYaml() + WaypointsYaml("Loop", {{0, 0, 0}, {0, 0, 50}, {50, 0, 50}, {50, 0, 0}}) +
          "- {name: Glider, position: [0, 0.5, 0], PathFollower: {}, PathPace: {path: /Loop, pace: 20}}\n");
    PathPace& pace = The<PathPace>("Glider");
    PathFollower& glider = The<PathFollower>("Glider");
    EXPECT_GT(pace.Length(), 150.f);
    // The expected speeds come from the measured length, not from a fixed 200 m. The waits of 8 s
    // and 4 s let the glider reach each pace before its mean speed is taken over the next 4 s.
    const float length = pace.Length();
    StepSeconds(8);
    const float from = glider.Travelled();
    StepSeconds(4);
    EXPECT_NEAR((glider.Travelled() - from) / 4, length / 20, 0.3f);
    pace.ChangeSpeed(40);
    StepSeconds(4);
    const float slower = glider.Travelled();
    StepSeconds(4);
    EXPECT_NEAR((glider.Travelled() - slower) / 4, length / 40, 0.3f);
}

}  // namespace
}  // namespace kerbside
