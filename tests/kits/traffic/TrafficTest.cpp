#include "engine/physics/Rigidbody.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/TestCar.h"
#include "kits/traffic/Traffic.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

TEST(TrafficLightsTest, EachPhaseShowsGreenThenYellowWhileTheOthersStandAtRed) {
    LaneNetwork graph;
    const int north = graph.AddSignal(), south = graph.AddSignal(), east = graph.AddSignal();
    TrafficLights lights;  // 25 s green, 5 s yellow, 2 s all red: 32 s a phase
    lights.SetPhases({{north, south}, {east}});
    struct Case {
        float at;  ///< seconds since the cycle began
        Signal first, second;
    };
    float clock = 0;
    for (const Case& test : {Case{1, Signal::Green, Signal::Red}, Case{26, Signal::Yellow, Signal::Red},
                             Case{31, Signal::Red, Signal::Red}, Case{33, Signal::Red, Signal::Green},
                             Case{60, Signal::Red, Signal::Yellow}, Case{63.5f, Signal::Red, Signal::Red},
                             Case{65, Signal::Green, Signal::Red}}) {
        lights.Advance(test.at - clock, graph);
        clock = test.at;
        EXPECT_EQ(graph.SignalState(north), test.first) << test.at;
        EXPECT_EQ(graph.SignalState(south), test.first) << test.at;
        EXPECT_EQ(graph.SignalState(east), test.second) << test.at;
    }
}

/// A closed path through `corners` (on the ground, driven in their order) with each corner rounded to `radius`.
std::vector<Vec3> RoundedLoop(const std::vector<Vec3>& corners, float radius) {
    std::vector<Vec3> points;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = corners[(i + count - 1) % count], corner = corners[i], after = corners[(i + 1) % count];
        const Vec3 in = corner + Normalized(before - corner) * radius,
                   out = corner + Normalized(after - corner) * radius;
        for (int step = 0; step <= 8; ++step) {  // a quadratic curve through the corner
            const float t = static_cast<float>(step) / 8;
            points.push_back((1 - t) * (1 - t) * in + 2 * (1 - t) * t * corner + t * t * out);
        }
    }
    points.push_back(points.front());
    return points;
}

/// The part of a closed `loop` from `from` to `to` metres along it, wrapping past its end.
LanePath Slice(const LanePath& loop, float from, float to) {
    if (to < from) to += loop.Length();
    std::vector<Vec3> points;
    for (float at = from; at < to; at += 1) points.push_back(loop.PointAt(std::fmod(at, loop.Length())));
    points.push_back(loop.PointAt(std::fmod(to, loop.Length())));
    return LanePath(points);
}

/// Two one-way loops that cross at two signalled junctions, each loop cut into two lanes that end past a junction.
struct TwoLoops {
    static constexpr float LineBefore = 8;  ///< metres from a stop line to the crossing point
    static constexpr float EndPast = 10;    ///< metres a lane runs past its junction

    std::shared_ptr<LaneNetwork> graph = std::make_shared<LaneNetwork>();
    std::vector<std::vector<int>> junctionPhases;

    TwoLoops() {
        const LanePath first(RoundedLoop({{0, 0, 0}, {0, 0, 100}, {200, 0, 100}, {200, 0, 0}}, 15));
        const LanePath second(RoundedLoop({{100, 0, 50}, {100, 0, 150}, {300, 0, 150}, {300, 0, 50}}, 15));
        const Vec3 junctions[] = {{100, 0, 100}, {200, 0, 50}};
        std::vector<int> signals[2];
        for (const LanePath* loop : {&first, &second}) {
            const float at[] = {loop->Project(junctions[0]), loop->Project(junctions[1])};
            const int base = graph->LaneCount();
            for (int lane = 0; lane < 2; ++lane) {
                // Lane `lane` runs from just past the other junction to just past junction `lane`.
                const float from = at[1 - lane] + EndPast, to = at[lane] + EndPast;
                const LanePath path = Slice(*loop, from, to);
                const int signal = graph->AddSignal();
                signals[lane].push_back(signal);
                graph->AddLane({.path = path,
                                .speed = 11,
                                .next = {base + 1 - lane},
                                .stopAt = path.Length() - EndPast - LineBefore,
                                .signal = signal});
            }
        }
        for (const std::vector<int>& junction : signals)
            for (int signal : junction) junctionPhases.push_back({signal});
    }
};

class TrafficTest : public SceneTest {};

TEST_F(TrafficTest, TenMinutesOfTrafficFlowWithoutGridlockLeavingTheRoadOrRunningARed) {
    const TwoLoops town;
    constexpr int CarsPerLane = 3;
    std::string yaml = TestGroundYaml() + "\n- {name: Traffic, Traffic: {}}\n";
    for (int lane = 0; lane < town.graph->LaneCount(); ++lane)
        for (int car = 0; car < CarsPerLane; ++car) {
            const LanePath& path = town.graph->At(lane).path;
            const float at = path.Length() * (0.1f + 0.25f * static_cast<float>(car));
            const Vec3 place = path.PointAt(at), heading = path.DirectionAt(at);
            yaml += TestCarYaml(fmt::format("Car{}_{}", lane, car), place.x, place.z,
                                std::atan2(heading.x, heading.z) * RadToDeg, true,
                                fmt::format("{{seed: {}}}", lane * 10 + car + 1));
        }
    Build(yaml);
    Traffic& traffic = The<Traffic>("Traffic");
    traffic.SetGraph(town.graph);
    // At each junction the two loops take turns.
    traffic.AddJunction({town.junctionPhases[0], town.junctionPhases[1]}).greenSeconds = 20;
    traffic.AddJunction({town.junctionPhases[2], town.junctionPhases[3]});
    std::vector<PathFollower*> cars;
    for (const Ref<PathFollower>& car : Object::FindAllOfType<PathFollower>()) {
        cars.push_back(car.Get());
        traffic.Adopt(*car, town.graph->NearestLane(car->Owner().Position(), 2));
    }
    ASSERT_EQ(cars.size(), static_cast<size_t>(town.graph->LaneCount() * CarsPerLane));

    constexpr float Minutes = 10, Window = 60;  ///< seconds in which every car must get on
    std::vector<float> travelled(cars.size(), 0), windowStart(cars.size(), 0);
    std::vector<float> lastDistance(cars.size()), lastLane(cars.size());
    for (size_t i = 0; i < cars.size(); ++i) lastDistance[i] = cars[i]->Distance(), lastLane[i] = cars[i]->LaneIndex();
    float worstOff = 0, closest = INFINITY, slowestWindow = INFINITY;
    int reds = 0, windows = 0;
    const int frames = CeilToInt(Minutes * 60 / FrameSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        for (size_t i = 0; i < cars.size(); ++i) {
            PathFollower& car = *cars[i];
            const Lane& lane = town.graph->At(car.LaneIndex());
            worstOff = std::max(worstOff, std::abs(lane.path.Sideways(car.Owner().Position())));
            // A nose that crosses its stop line while the lamp shows red runs the light.
            const float before = lastLane[i] == car.LaneIndex() ? lastDistance[i] : -INFINITY;
            const float line = lane.stopAt - car.NoseLength();
            if (before < line && car.Distance() >= line && town.graph->StopSignal(car.LaneIndex()) == Signal::Red)
                ++reds;
            travelled[i] += lastLane[i] == car.LaneIndex() ? car.Distance() - lastDistance[i] : car.Distance();
            lastDistance[i] = car.Distance(), lastLane[i] = static_cast<float>(car.LaneIndex());
            for (size_t j = i + 1; j < cars.size(); ++j)
                closest = std::min(closest, Distance(car.Owner().Position(), cars[j]->Owner().Position()));
        }
        if (frame % CeilToInt(Window / FrameSeconds) == 0) {
            ++windows;
            for (size_t i = 0; i < cars.size(); ++i) {
                slowestWindow = std::min(slowestWindow, travelled[i] - windowStart[i]);
                windowStart[i] = travelled[i];
            }
        }
    }
    EXPECT_EQ(windows, 10);
    EXPECT_EQ(reds, 0);
    EXPECT_LT(worstOff, 1.0f) << "metres off the lane's line";
    EXPECT_GT(closest, 4.5f) << "metres between two cars' centres";
    EXPECT_GT(slowestWindow, 100) << "metres the slowest car made in a minute";
    fmt::print("worst off {:.2f} m, closest {:.2f} m, slowest minute {:.0f} m\n", worstOff, closest, slowestWindow);
}

TEST_F(TrafficTest, CarsOnMergingLanesTakeTurnsNearestFirst) {
    struct Case {
        float straight, slanted;  ///< metres along each lane at the start
    };
    for (const Case& test : {Case{10, 14}, Case{14, 10}, Case{12, 12}}) {
        auto graph = std::make_shared<LaneNetwork>();
        const int out = 2;
        graph->AddLane({.path = LanePath({{0, 0, -100}, {0, 0, 0}}), .speed = 10, .next = {out}});
        graph->AddLane({.path = LanePath({{-50, 0, -86.6f}, {0, 0, 0}}), .speed = 10, .next = {out}});
        graph->AddLane({.path = LanePath({{0, 0, 0}, {0, 0, 400}}), .speed = 10});
        Build(TestGroundYaml() + "\n- {name: Traffic, Traffic: {}}\n" +
              TestCarYaml("Straight", 0, -100 + test.straight, 0, true) +
              TestCarYaml("Slanted", -50 + 0.5f * test.slanted, -86.6f + 0.866f * test.slanted, 30, true));
        Traffic& traffic = The<Traffic>("Traffic");
        traffic.SetGraph(graph);
        PathFollower &straight = The<PathFollower>("Straight"), &slanted = The<PathFollower>("Slanted");
        traffic.Adopt(straight, 0);
        traffic.Adopt(slanted, 1);
        float closest = INFINITY;
        for (int frame = 0; frame < CeilToInt(30 / FrameSeconds); ++frame) {
            Step();
            closest = std::min(closest, Distance(straight.Owner().Position(), slanted.Owner().Position()));
        }
        const std::string label = fmt::format("from {} and {}", test.straight, test.slanted);
        EXPECT_EQ(straight.LaneIndex(), out) << label;
        EXPECT_EQ(slanted.LaneIndex(), out) << label;
        EXPECT_GT(closest, 6) << label;
        EXPECT_GT(std::abs(straight.Distance() - slanted.Distance()), straight.minGap - 1) << label;
        if (test.straight != test.slanted) {
            EXPECT_EQ(straight.Distance() > slanted.Distance(), test.straight > test.slanted)
                << label << ": the car nearer the merge goes first";
        }
    }
}

TEST_F(TrafficTest, AtACrossingTheCarThatGetsThereFirstGoesAndTheOtherWaits) {
    for (float headStart : {0.f, 6.f, -6.f}) {  ///< metres the car going north starts nearer the crossing
        auto graph = std::make_shared<LaneNetwork>();
        for (Vec3 along : {Vec3(0, 0, 1), Vec3(1, 0, 0)}) {  // north, then east: approach, crossing, way out
            const int base = graph->LaneCount();
            graph->AddLane({.path = LanePath({along * -100.f, along * -10.f}), .speed = 10, .next = {base + 1}});
            graph->AddLane({.path = LanePath({along * -10.f, along * 10.f}), .speed = 10, .next = {base + 2}});
            graph->AddLane({.path = LanePath({along * 10.f, along * 300.f}), .speed = 10});
        }
        graph->FindCrossings();
        ASSERT_EQ(graph->At(1).crossing, std::vector<int>{4});
        Build(TestGroundYaml() + "\n- {name: Traffic, Traffic: {}}\n" +
              TestCarYaml("North", 0, -80 + headStart, 0, true) + TestCarYaml("East", -80, 0, 90, true));
        Traffic& traffic = The<Traffic>("Traffic");
        traffic.SetGraph(graph);
        PathFollower &north = The<PathFollower>("North"), &east = The<PathFollower>("East");
        traffic.Adopt(north, 0);
        traffic.Adopt(east, 3);
        float closest = INFINITY;
        for (int frame = 0; frame < CeilToInt(30 / FrameSeconds); ++frame) {
            Step();
            closest = std::min(closest, Distance(north.Owner().Position(), east.Owner().Position()));
        }
        EXPECT_GT(closest, 5) << "head start " << headStart;
        EXPECT_EQ(north.LaneIndex(), 2) << "head start " << headStart;
        EXPECT_EQ(east.LaneIndex(), 5) << "head start " << headStart;
        if (headStart != 0) {
            EXPECT_EQ(north.Distance() > east.Distance(), headStart > 0) << "head start " << headStart;
        }
    }
}

TEST_F(TrafficTest, KeepsItsCarsOnTheLanesAroundTheFocus) {
    Build(TestGroundYaml() + TestCarYaml("Template", 0, 0, 0, false) + R"(
- {name: Camera, position: [0, 5, 0]}
- name: Traffic
  Traffic: {carTemplate: /Template, focus: /Camera, carCount: 5, spawnRadius: 150, nearestSpawn: 40,
            removeRadius: 220, spawnClearance: 20}
)");
    Named("Template").SetActive(false);
    auto graph = std::make_shared<LaneNetwork>();
    graph->AddLane({.path = LanePath({{0, 0, -500}, {0, 0, 500}}), .speed = 10});
    Traffic& traffic = The<Traffic>("Traffic");
    traffic.SetGraph(graph);
    StepSeconds(2);
    ASSERT_EQ(traffic.Cars().size(), 5u);
    for (const Ref<PathFollower>& car : traffic.Cars()) {
        const float away = Length(Flat(car->Owner().Position()));
        EXPECT_GE(away, 40 - 20);  // it may have driven on since
        EXPECT_LE(away, 150 + 20);
        EXPECT_GT(car->Speed(), 0);
        for (const Ref<PathFollower>& other : traffic.Cars())
            if (other != car) {
                EXPECT_GE(std::abs(other->Distance() - car->Distance()), 20 - 1);
            }
    }

    // Far from every lane, the cars are taken away and none can be placed.
    Named("Camera").SetPosition({400, 5, 0});
    StepSeconds(1);
    EXPECT_TRUE(traffic.Cars().empty());
    EXPECT_EQ(Object::FindAllOfType<PathFollower>().size(), 0u) << "the copies are destroyed";
    Named("Camera").SetPosition({0, 5, 0});
    StepSeconds(2);
    EXPECT_EQ(traffic.Cars().size(), 5u);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

// Two lanes side by side, one way: a fast car stuck behind a slow one signals left, moves over and passes, without
// touching it, and its blinker goes off once it is across.
TEST_F(TrafficTest, ACarHeldUpBySlowTrafficSignalsAndMovesIntoTheFreeLaneBeside) {
    auto graph = std::make_shared<LaneNetwork>();
    graph->AddLane({.path = LanePath({{0, 0, -300}, {0, 0, 600}}), .speed = 12});
    graph->AddLane({.path = LanePath({{-3.5f, 0, -300}, {-3.5f, 0, 600}}), .speed = 12});
    graph->FindNeighbours();
    ASSERT_EQ(graph->At(0).left, 1);
    ASSERT_EQ(graph->At(1).right, 0);
    Build(TestGroundYaml() + "\n- {name: Traffic, Traffic: {}}\n" +
          TestCarYaml("Slow", 0, -240, 0, true, "{topSpeed: 3}") + TestCarYaml("Fast", 0, -280, 0, true));
    Traffic& traffic = The<Traffic>("Traffic");
    traffic.SetGraph(graph);
    PathFollower &slow = The<PathFollower>("Slow"), &fast = The<PathFollower>("Fast");
    traffic.Adopt(slow, 0);
    traffic.Adopt(fast, 0);
    bool signalledLeft = false, crossedUnsignalled = false;
    float closest = INFINITY, worstOff = 0;
    for (int frame = 0; frame < CeilToInt(40 / FrameSeconds); ++frame) {
        Step();
        signalledLeft = signalledLeft || fast.Blinker() < 0;
        crossedUnsignalled = crossedUnsignalled || (fast.FromLane() >= 0 && fast.Blinker() >= 0);
        closest = std::min(closest, Distance(slow.Owner().Position(), fast.Owner().Position()));
        worstOff = std::max(worstOff, std::min(std::abs(graph->At(0).path.Sideways(fast.Owner().Position())),
                                               std::abs(graph->At(1).path.Sideways(fast.Owner().Position()))));
    }
    EXPECT_EQ(fast.LaneIndex(), 1);
    EXPECT_GT(fast.Owner().Position().z, slow.Owner().Position().z + 10) << "it has passed";
    EXPECT_TRUE(signalledLeft);
    EXPECT_FALSE(crossedUnsignalled);
    EXPECT_EQ(fast.Blinker(), 0);
    EXPECT_EQ(fast.FromLane(), -1);
    EXPECT_GT(closest, 3.f) << "metres between the cars' centres";
    EXPECT_LT(worstOff, 1.8f) << "metres off the nearer lane's line";
}

// Far from the player's car and out of every camera's view, a town car on wheels glides along its lane as a kinematic
// body, at the height its springs held it, and stops at a red light short of the line as it would on its wheels. Once
// the player's car comes near it drives on its wheels again from where it was and at the speed it glided: no jump, no
// drop, no lurch. A car that a camera sees never glides.
TEST_F(TrafficTest, AFarUnseenCarGlidesOnItsLaneAndDrivesOnItsWheelsAgainWhenThePlayersCarComesNear) {
    const auto build = [&](std::string_view camera) {
        auto graph = std::make_shared<LaneNetwork>();
        const int signal = graph->AddSignal(Signal::Red);
        graph->AddLane({.path = LanePath({{0, 0, -300}, {0, 0, 600}}), .speed = 12, .stopAt = 400, .signal = signal});
        Build(TestGroundYaml() + "\n- {name: Traffic, Traffic: {obstacles: [/Player], restBeyond: 50}}\n" +
              "- {name: Player, position: [300, 0.8, 0], BoxCollider: {size: [1.8, 1.4, 4.5]}}\n" +
              TestCarYaml("Car", 0, -280, 0, true) + std::string(camera));
        The<Traffic>("Traffic").SetGraph(graph);
        The<Traffic>("Traffic").Adopt(The<PathFollower>("Car"), 0);
        return graph;
    };
    build("- {name: Camera, position: [0, 5, -320], Camera: {}}\n");
    StepSeconds(6);
    EXPECT_FALSE(The<Traffic>("Traffic").IsResting(The<PathFollower>("Car"))) << "the camera sees it";
    EXPECT_FALSE(The<Rigidbody>("Car").IsKinematic());

    const std::shared_ptr<LaneNetwork> graph = build("");
    Traffic& traffic = The<Traffic>("Traffic");
    PathFollower& car = The<PathFollower>("Car");
    Object& body = Named("Car");
    StepSeconds(1.5f);
    const float height = body.Position().y;  // settled on its springs, still on its wheels
    ASSERT_FALSE(traffic.IsResting(car));
    StepSeconds(3);
    ASSERT_TRUE(traffic.IsResting(car));
    EXPECT_TRUE(The<Rigidbody>("Car").IsKinematic());
    EXPECT_NEAR(body.Position().y, height, 0.01f) << "it glides at its height over the road";
    EXPECT_GT(car.Speed(), 5);

    StepSeconds(40);
    EXPECT_TRUE(traffic.IsResting(car));
    EXPECT_LT(std::abs(car.Speed()), 0.1f) << "it waits at red";
    EXPECT_LT(body.Position().z + car.NoseLength(), 100.1f) << "short of the line";
    EXPECT_GT(body.Position().z + car.NoseLength(), 95.f) << "and up to it";

    graph->SetSignal(0, Signal::Green);
    StepSeconds(3);
    ASSERT_TRUE(traffic.IsResting(car));
    const float glided = car.Speed();
    EXPECT_GT(glided, 3) << "it drives off at green";
    Named("Player").SetPosition({8, 0.8f, body.Position().z + 40});
    const Vec3 was = body.Position();
    Step();
    EXPECT_FALSE(traffic.IsResting(car));
    EXPECT_FALSE(The<Rigidbody>("Car").IsKinematic());
    EXPECT_LT(Distance(Flat(body.Position()), Flat(was)), glided * FrameSeconds + 0.1f) << "no jump";
    float slowest = INFINITY, worstDrop = 0, worstTilt = 0;
    for (int frame = 0; frame < CeilToInt(1 / FrameSeconds); ++frame) {
        Step();
        slowest = std::min(slowest, car.Speed());
        worstDrop = std::max(worstDrop, std::abs(body.Position().y - height));
        worstTilt = std::max(worstTilt, 1 - body.Up().y);
    }
    EXPECT_GT(slowest, glided - 0.5f) << "metres a second: no lurch as its wheels take it";
    EXPECT_LT(worstDrop, 0.02f) << "metres: no sink or bounce";
    EXPECT_LT(worstTilt, 1e-3f);
}

// The player's car stands in the lane: traffic stops behind it, clear of it, and goes on when it has moved away.
TEST_F(TrafficTest, TrafficWaitsBehindAnObstacleInItsLane) {
    auto graph = std::make_shared<LaneNetwork>();
    graph->AddLane({.path = LanePath({{0, 0, -300}, {0, 0, 600}}), .speed = 12});
    Build(TestGroundYaml() + "\n- {name: Traffic, Traffic: {obstacles: [/Player]}}\n" +
          "- {name: Player, position: [0.5, 0.8, 0], BoxCollider: {size: [1.8, 1.4, 4.5]}}\n" +
          TestCarYaml("Car", 0, -100, 0, true));
    Traffic& traffic = The<Traffic>("Traffic");
    traffic.SetGraph(graph);
    PathFollower& car = The<PathFollower>("Car");
    traffic.Adopt(car, 0);
    StepSeconds(25);
    EXPECT_LT(std::abs(car.Speed()), 0.3f);
    EXPECT_LT(car.Owner().Position().z, -car.minGap + 1.5f) << "it stands a gap behind";
    EXPECT_GT(car.Owner().Position().z, -20.f) << "it came up to the obstacle";
    Named("Player").SetPosition({8, 0.8f, 0});
    StepSeconds(10);
    EXPECT_GT(car.Owner().Position().z, 20.f) << "it drove on";
}

}  // namespace
}  // namespace kerbside

#include "kits/traffic/Footprint.h"

namespace kerbside {
namespace {

/// Metres between two outlines on the ground, to within their points' spacing.
float Apart(const Footprint& first, const Footprint& second) {
    std::vector<Vec3> a, b;
    first.Outline(0.25f, a);
    second.Outline(0.25f, b);
    float nearest = INFINITY;
    for (Vec3 p : a)
        for (Vec3 q : b) nearest = std::min(nearest, Distance(p, q));
    return nearest;
}

// A town car heading west turns left into a road south, cutting the corner as cars do, past the mouth of the road
// north where the player's car stands. Wherever the player's car stands in its way, on its lane but off its line or
// with its nose out over the line into the turn, the town car stops short of it, on the road in, never in the
// junction; and it drives on once the player's car has gone.
TEST_F(TrafficTest, ATownCarStopsShortOfThePlayersCarStandingInItsWay) {
    struct Case {
        const char* where;
        float x, z, yaw;  ///< the player's car
    };
    for (const Case& test : {Case{"nose out over the line into the turn", 3.3f, 2.2f, 0},
                             Case{"across the road in, off its line", 30, 13.9f, 80}}) {
        auto graph = std::make_shared<LaneNetwork>();
        std::vector<Vec3> turn;
        for (int step = 0; step <= 12; ++step) {  // a quarter circle of 12 m round (12, 0, 0)
            const float a = static_cast<float>(step) / 12 * Pi / 2;
            turn.emplace_back(12 - 12 * std::sin(a), 0, 12 * std::cos(a));
        }
        graph->AddLane({.path = LanePath({{150, 0, 12}, {12, 0, 12}}), .speed = 10, .next = {1}});
        graph->AddLane({.path = LanePath(turn), .speed = 6, .next = {2}, .turn = -1});
        graph->AddLane({.path = LanePath({{0, 0, 0}, {0, 0, -300}}), .speed = 10});
        Build(TestGroundYaml() + "\n- {name: Traffic, Traffic: {obstacles: [/Player]}}\n" +
              fmt::format("- {{name: Player, position: [{}, 0.8, {}], rotation: [0, {}, 0], "
                          "BoxCollider: {{size: [1.8, 1.4, 4.5]}}}}\n",
                          test.x, test.z, test.yaw) +
              TestCarYaml("Car", 120, 12, -90, true));
        Traffic& traffic = The<Traffic>("Traffic");
        traffic.SetGraph(graph);
        PathFollower& car = The<PathFollower>("Car");
        traffic.Adopt(car, 0);
        float closest = INFINITY;
        for (int frame = 0; frame < CeilToInt(25 / FrameSeconds); ++frame) {
            Step();
            closest = std::min(closest, Apart(Footprint::Of(car.Owner()), Footprint::Of(Named("Player"))));
        }
        EXPECT_GT(closest, 1.f) << test.where << ": metres between the bodies";
        EXPECT_LT(std::abs(car.Speed()), 0.3f) << test.where;
        EXPECT_EQ(car.LaneIndex(), 0) << test.where << ": it waits before the junction";
        Named("Player").SetPosition({-40, 0.8f, 60});
        StepSeconds(20);
        EXPECT_EQ(car.LaneIndex(), 2) << test.where << ": it drove on";
    }
}

}  // namespace
}  // namespace kerbside
