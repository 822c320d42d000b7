#include "playtest/RoadUsers.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/city/LaneGraph.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// The car drives north up the middle of its lane at x = 1.7; the next lane north is at x = 5.1, the southbound one at
// x = -1.7. One other car is about, seen over two frames.
class RoadUsersTest : public SceneTest {
protected:
    bool TakenToCross(Vec3 at, Vec3 velocity) {
        Build(R"(
- {name: Me, position: [1.7, 0, 0]}
- {name: Other, Rigidbody: {kinematic: true}}
)");
        Object& other = Named("Other");
        other.SetPosition(at);
        RoadUsers users;
        users.Sense(Named("Me"), FrameSeconds);
        other.SetPosition(at + velocity * FrameSeconds);
        users.Sense(Named("Me"), FrameSeconds);
        std::vector<Limit> limits;
        users.Read(limits, route, graph, 0, 70, 2.25f, true);
        return std::ranges::any_of(limits, [](const Limit& limit) { return limit.why == "someone crossing"; });
    }

    const LaneGraph graph =
        LaneGraph::Read(*Json::Parse(R"({"lanes": [], "junctions": [], "crossings": [], "bays": []})"));
    Route route{.path = Polyline(std::vector<Vec3>{{1.7f, 0, 0}, {1.7f, 0, 100}}), .goal = 90};
};

TEST_F(RoadUsersTest, ACarCrossesOnlyWhenItHeadsOverTheRouteAhead) {
    struct Case {
        const char* what;
        Vec3 at, velocity;
        bool crossing;
    };
    const Case cases[] = {
        // Its way points at the route's line further on, yet it keeps to its own lane.
        {"oncoming down the next lane", {-1.7f, 0, 15}, {0, 0, -8}, false},
        {"keeping pace in the next lane", {5.1f, 0, 8}, {0, 0, 8}, false},
        {"pulling out of a side road ahead", {8, 0, 12}, {-3, 0, 0}, true},
        // Ahead and closing on the line from the side, though it heads away from where the route first comes near.
        {"merging from a slip road ahead", {4.6f, 0, 5}, {-1.5f, 0, 3}, true},
        // Braking could not spare a car that steers into the side or the tail.
        {"changing lanes behind", {5.1f, 0, -3}, {-1, 0, 6}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TakenToCross(c.at, c.velocity), c.crossing) << c.what;
}

}  // namespace
}  // namespace kerbside
