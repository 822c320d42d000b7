#include "playtest/RoutePlanner.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace kerbside {
namespace {

// A two-lane northbound road into a junction, whose ways turn right onto an eastbound road or go on north; a
// southbound lane beside it leads nowhere the car is going.
constexpr const char* Town = R"({
  "lanes": [
    {"id": "North/0/0", "road": "North/0", "kind": "drive", "width": 3.4, "speed": 13.9,
     "points": [[1.7, 0, -100], [1.7, 0, -15]], "next": ["J:North/0/0>East/0/0", "J:North/0/0>North/1/0"]},
    {"id": "North/0/1", "road": "North/0", "kind": "drive", "width": 3.4, "speed": 13.9,
     "points": [[5.1, 0, -100], [5.1, 0, -15]], "next": []},
    {"id": "North/0/2", "road": "North/0", "kind": "drive", "width": 3.4, "speed": 13.9,
     "points": [[-1.7, 0, -15], [-1.7, 0, -100]], "next": []},
    {"id": "J:North/0/0>East/0/0", "junction": "J", "kind": "drive", "width": 3.4, "speed": 13.9, "turn": "right",
     "points": [[1.7, 0, -15], [8, 0, -8], [15, 0, -1.7]], "next": ["East/0/0"]},
    {"id": "J:North/0/0>North/1/0", "junction": "J", "kind": "drive", "width": 3.4, "speed": 13.9,
     "turn": "straight", "points": [[1.7, 0, -15], [1.7, 0, 15]], "next": ["North/1/0"]},
    {"id": "East/0/0", "road": "East/0", "kind": "drive", "width": 3.4, "speed": 13.9,
     "points": [[15, 0, -1.7], [100, 0, -1.7]], "next": []},
    {"id": "North/1/0", "road": "North/1", "kind": "drive", "width": 3.4, "speed": 13.9,
     "points": [[1.7, 0, 15], [1.7, 0, 100]], "next": []}
  ],
  "junctions": [{"name": "J", "kind": "plain", "at": [0, 0, 0], "approaches": []}],
  "crossings": [], "bays": []
})";

RouteGoal At(float x, float z) { return {.at = {x, 0, z}}; }

class RoutePlannerTest : public testing::Test {
protected:
    const LaneGraph graph = LaneGraph::Read(*Json::Parse(Town));
    const Vec3 north{0, 0, 1};
};

TEST_F(RoutePlannerTest, MovesOverALaneWithTheIndicatorOnBeforeTheCarDoes) {
    const auto route = PlanRoute(graph, {1.7f, 0, -90}, north, At(5.1f, -40));
    ASSERT_TRUE(route);
    ASSERT_EQ(route->blinks.size(), 1u);
    const Blink& blink = route->blinks[0];
    EXPECT_FALSE(blink.left);
    // The car is still in its own lane while the indicator shows, and over in the other one by the goal.
    EXPECT_NEAR(route->path.PointAt(blink.from + 1).x, 1.7f, 0.05f);
    EXPECT_LT(blink.from + 10, blink.to);
    EXPECT_NEAR(route->path.PointAt(route->goal).x, 5.1f, 0.05f);
    EXPECT_NEAR(route->path.PointAt(route->goal).z, -40, 0.05f);
}

TEST_F(RoutePlannerTest, IndicatesATurnThroughTheJunctionButNotGoingStraightOn) {
    const auto right = PlanRoute(graph, {1.7f, 0, -90}, north, At(50, -1.7f));
    ASSERT_TRUE(right);
    ASSERT_EQ(right->blinks.size(), 1u);
    EXPECT_FALSE(right->blinks[0].left);
    ASSERT_EQ(right->junctions.size(), 1u);
    // On from 30 m before the junction to its far side.
    EXPECT_NEAR(right->junctions[0].at - right->blinks[0].from, 30, 0.5f);
    EXPECT_GT(right->blinks[0].to, right->junctions[0].at + 15);

    const auto straight = PlanRoute(graph, {1.7f, 0, -90}, north, At(1.7f, 60));
    ASSERT_TRUE(straight);
    EXPECT_TRUE(straight->blinks.empty());
    EXPECT_NEAR(straight->goal, 150, 1);
}

TEST_F(RoutePlannerTest, TurnsIntoABayAcrossTheLaneNoseFirstOrBacksInToFaceOut) {
    // A bay 9 m to the right of the eastbound lane, its long axis across the road.
    const Vec3 bay{50, 0, -10.7f}, south{0, 0, -1};
    const auto nose = PlanRoute(graph, {30, 0, -1.7f}, {1, 0, 0}, {.at = bay, .axis = south});
    ASSERT_TRUE(nose);
    EXPECT_FALSE(nose->reverse);
    EXPECT_NEAR(Distance(nose->path.PointAt(nose->goal), bay), 0, 0.05f);
    EXPECT_GT(Dot(nose->path.DirectionAt(nose->goal - 0.5f), south), 0.99f);

    const auto tail = PlanRoute(graph, {30, 0, -1.7f}, {1, 0, 0}, {.at = bay, .axis = -south, .facing = true});
    ASSERT_TRUE(tail && tail->reverse);
    // Forwards past the bay to a stop in the lane, then backwards into it, square at its centre.
    EXPECT_GT(tail->path.PointAt(tail->goal).x, bay.x + 5);
    EXPECT_NEAR(Distance(tail->reverse->PointAt(tail->reverseGoal), bay), 0, 0.05f);
    EXPECT_GT(Dot(tail->reverse->DirectionAt(tail->reverseGoal - 0.5f), south), 0.99f);
    ASSERT_FALSE(tail->blinks.empty());
    EXPECT_FALSE(tail->blinks.back().left);
}

TEST_F(RoutePlannerTest, FindsNoWayAgainstTheTraffic) {
    // The only lane at the goal runs south, away from the junction the car would have to come back through.
    EXPECT_FALSE(PlanRoute(graph, {1.7f, 0, -90}, north, At(-1.7f, -60)));
    // Nor does a car facing south find a lane to start on.
    EXPECT_FALSE(PlanRoute(graph, {50, 0, -1.7f}, -north, At(1.7f, 60)));
}

}  // namespace
}  // namespace kerbside
