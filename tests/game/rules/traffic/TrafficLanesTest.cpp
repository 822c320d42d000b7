/*
 * Builds a traffic network from downtown's lane data, puts cars on it and steps the scene for ten
 * simulated minutes, once for each kind of car. The lane data comes first, since both the cars'
 * starting poses and the network handed to the traffic derive from it. Each frame then compares
 * every car's lane and distance with those of the frame before, which is how red-light crossings
 * and cars making too little way are counted.
 */
#include "game/city/LaneGraph.h"
#include "game/rules/traffic/TrafficLanes.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/TestCar.h"
#include "kits/traffic/Traffic.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class TrafficLanesTest : public SceneTest {
protected:
    // Returns void because the ASSERT macros need it; a failed one ends only the current run, and
    // the other kind of car is still tried.
    void DriveDowntown(bool wheels);
};

// Downtown's lanes as traffic drives them, with gliding cars and with cars on wheels: ten minutes without a car
// standing for good or running a red light.
TEST_F(TrafficLanesTest, DowntownTrafficFlowsForTenMinutesAndStopsAtRed) {
    for (bool wheels : {false, true}) DriveDowntown(wheels);
}

void TrafficLanesTest::DriveDowntown(bool wheels) {
    const auto city = LaneGraph::Load("city/Downtown/Lanes");
    ASSERT_TRUE(city);
    const TrafficLanes lanes = MakeTrafficLanes(*city);
    const LaneNetwork& network = *lanes.network;
    ASSERT_GT(lanes.junctionPhases.size(), 0u);
    int stopLines = 0;
    for (int i = 0; i < network.LaneCount(); ++i) stopLines += network.At(i).stopAt >= 0;
    EXPECT_GT(stopLines, 4);

    // A car on every fifth road lane, half way along it.
    std::string yaml = TestGroundYaml() + "- {name: Traffic, Traffic: {}}\n";
    std::vector<int> starts;
    for (int i = 0; i < network.LaneCount(); i += 5) {
        // A skipped lane is not replaced by its neighbour, so the names carry the lane's index and
        // `starts` lists those really used.
        if (network.At(i).path.Length() < 20 || network.At(i).next.empty()) continue;
        starts.push_back(i);
        const Vec3 at = network.At(i).path.PointAt(network.At(i).path.Length() / 2);
        const Vec3 heading = network.At(i).path.DirectionAt(network.At(i).path.Length() / 2);
        // Yaw is measured from +z towards +x, hence x before z: a heading of (1, 0, 0) gives 90
        // degrees.
        yaml += TestCarYaml(fmt::format("Car{}", i), at.x, at.z, std::atan2(heading.x, heading.z) * RadToDeg, wheels,
                            fmt::format("{{seed: {}}}", i + 1));
    }
    Build(yaml);
    Traffic& traffic = The<Traffic>("Traffic");
    traffic.SetGraph(lanes.network);
    for (const auto& phases : lanes.junctionPhases) traffic.AddJunction(phases).greenSeconds = 15;
    std::vector<PathFollower*> cars;
    for (int lane : starts) {
        PathFollower& car = The<PathFollower>(fmt::format("Car{}", lane));
        // The distance must match the half-way point the car was built at.
        traffic.Adopt(car, lane, network.At(lane).path.Length() / 2);
        cars.push_back(&car);
    }

    std::vector<float> travelled(cars.size(), 0), lastDistance(cars.size()), windowStart(cars.size(), 0);
    std::vector<int> lastLane(cars.size());
    for (size_t i = 0; i < cars.size(); ++i) lastDistance[i] = cars[i]->Distance(), lastLane[i] = cars[i]->LaneIndex();
    int reds = 0, stuck = 0;
    constexpr float Window = 120;  ///< seconds
    for (int frame = 1; frame <= CeilToInt(600 / FrameSeconds); ++frame) {
        Step();
        for (size_t i = 0; i < cars.size(); ++i) {
            const PathFollower& car = *cars[i];
            const Lane& lane = network.At(car.LaneIndex());
            // The distance at which the car's nose meets the stop line: a line at 50 with a nose
            // of 2 gives 48.
            const float line = lane.stopAt - car.NoseLength();
            // On a lane new to the car any distance counts as before the line, so a line passed in
            // the very frame it enters is still checked.
            const float before = lastLane[i] == car.LaneIndex() ? lastDistance[i] : -INFINITY;
            if (lane.stopAt >= 0 && before < line && car.Distance() >= line &&
                network.StopSignal(car.LaneIndex()) == Signal::Red)
                ++reds;
            travelled[i] += lastLane[i] == car.LaneIndex() ? car.Distance() - lastDistance[i] : car.Distance();
            lastDistance[i] = car.Distance(), lastLane[i] = car.LaneIndex();
        }
        if (frame % CeilToInt(Window / FrameSeconds) != 0) continue;
        for (size_t i = 0; i < cars.size(); ++i) {
            // Counts car and window pairs, so one car standing throughout adds five.
            stuck += travelled[i] - windowStart[i] < 50;
            windowStart[i] = travelled[i];
        }
    }
    EXPECT_EQ(reds, 0) << "wheels " << wheels;
    EXPECT_EQ(stuck, 0) << "wheels " << wheels << ": times a car made under 50 m in two minutes";
}

}  // namespace
}  // namespace kerbside
