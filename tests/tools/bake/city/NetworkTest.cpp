/*
 * Checks the city baker on one small crossroads, changed where a test needs it. ReadNetwork turns
 * the description into a Network, and a Layout made from that feeds the later steps: BuildGraph
 * for lanes and routes, LoftStreets and PaintRoads for surfaces, BuildStructures and LayTracks for
 * what stands on them. BakeDistrict and BakeLand take descriptions directly. X lies at the origin
 * with x running east and z north, and the checks on positions depend on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "bake/Yaml.h"
#include "bake/city/City.h"
#include "bake/city/Dressing.h"
#include "bake/city/Graph.h"
#include "bake/city/Paint.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

// A crossroads: an avenue with a left-turn lane each way running east and west, a two-way street to the south, a
// one-way street leaving to the north, and a short road that ends to the east of the east arm.
constexpr std::string_view Crossroads = R"(
name: Test
nodes: {X: [0, 0], W: [-80, 0], E: [80, 0], S: [0, -80], N: [0, 80], End: [80, 60]}
profiles:
  Avenue: {lanes: [back drive 3.5, back turn 3, ahead turn 3, ahead drive 3.5], sidewalks: [3, 3]}
  Street: {lanes: [back drive 3.5, ahead drive 3.5], sidewalks: [3, 3]}
streets:
  - {name: Avenue, nodes: [W, X, E], profile: Avenue}
  - {name: South, nodes: [S, X], profile: Street}
  - {name: North, nodes: [X, N], lanes: [ahead drive 3.5, ahead drive 3.5]}
  - {name: Spur, nodes: [E, End], profile: Street}
junctions:
  X: {kind: signalled}
  E: {kind: giveway, priority: [Avenue]}
routes:
  Up: [W, X, N]
)";

// Throws instead of recording a failure, so a mistyped description ends the test. In the test of
// error messages it lands in the catch block and fails there on its text.
Node Parse(std::string_view yaml) {
    Result<Node> node = ParseYaml(yaml);
    if (!node) throw ContentError(node.Error());
    return *node;
}

// The path may name a key that Crossroads lacks, such as blocks, water or seams.
Node WithChange(std::string_view path, std::string_view yaml) {
    Node description = Parse(Crossroads);
    description.Set(path, Parse(yaml));
    return description;
}

// The lanes that follow one into a junction are the connecting lanes across it, and these carry
// the turn. Several connections with the same turn count once, since the result is a set.
std::set<std::string> TurnsFrom(const Graph& graph, const std::string& lane) {
    std::set<std::string> turns;
    for (const std::string& next : graph.Find(lane)->next) turns.insert(graph.Find(next)->turn);
    return turns;
}

TEST(NetworkTest, NamesWhatIsWrongInADescription) {
    // Each case puts a fault under one key and names a part of the message it must give. New
    // streets also take away roads that the route Up needs, so the street's own fault has to be
    // the one reported.
    const struct {
        const char* path;
        const char* yaml;
        const char* error;
    } cases[] = {
        {"streets", "[{name: A, nodes: [W, Q], profile: Street}]", "no node \"Q\""},
        {"streets", "[{name: A, nodes: [W, X], lanes: [sideways drive 3]}]", "\"ahead\" or \"back\""},
        {"streets", "[{name: A, nodes: [W, X], lanes: [ahead tram 3]}]", "no lane kind \"tram\""},
        {"streets", "[{name: A, nodes: [W, X], lanes: [ahead drive 9]}]", "1.5 to 6 m wide"},
        {"streets", "[{name: A, nodes: [W], profile: Street}]", "two nodes or more"},
        {"junctions", "{X: {kind: traffic}}", "no junction kind \"traffic\""},
        {"blocks", "[{name: B, corners: [W, X, N]}]", "no road joins N and W"},
        {"routes", "{Bad: [W, N]}", "no road joins W and N"},
        {"carParks", "[{name: P, block: Nowhere, entrance: End}]", "no block \"Nowhere\""},
        {"structures", "[{name: S, kind: ferry, road: Avenue/0}]", "no structure kind \"ferry\""},
        {"structures", "[{name: S, kind: bridge, road: Avenue/9, from: 0, to: 10}]", "no stretch \"Avenue/9\""},
        {"structures", "[{name: S, kind: bridge, road: Avenue/0, from: 10, to: 200}]", "within its stretch"},
        {"water", "[[[0, 0], [1, 1]]]", "three corners"},
        {"seams", "[X]", "the end of one road"},
    };
    for (const auto& [path, yaml, error] : cases) {
        try {
            // The network is thrown away: what counts is that reading fails, and with which
            // message. A case that reads without a fault is recorded and the loop goes on.
            ReadNetwork(WithChange(path, yaml));
            ADD_FAILURE() << yaml << " was read";
        } catch (const ContentError& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr(error)) << yaml;
        }
    }
}

TEST(NetworkTest, LanesTurnOnlyWhereTheirMarkingsAndOneWayStreetsAllow) {
    const Network network = ReadNetwork(Parse(Crossroads));
    const Layout layout(network);
    const Graph graph = BuildGraph(layout);
    // A lane's id is its street, the stretch of that street and its place in the profile, each
    // counted from 0. Avenue/0 runs from W to X and Avenue/1 from X to E. Lanes 0 and 1 are the
    // `back` ones, westbound, and lanes 2 and 3 the `ahead` ones, eastbound.
    const struct {
        const char* lane;
        std::set<std::string> turns;
    } cases[] = {
        {"Avenue/0/2", {"left"}},               // eastbound turn lane: left into the one-way street
        {"Avenue/0/3", {"straight", "right"}},  // eastbound kerb lane
        {"Avenue/1/1", {"left"}},               // westbound turn lane: left into the south street
        {"Avenue/1/0", {"straight", "right"}},  // westbound kerb lane: right, but not into the one-way street
        {"South/0/1", {"left", "straight", "right"}},
        {"Avenue/1/3", {"left"}},  // eastbound at the T with the spur, where nothing goes straight
    };
    for (const auto& [lane, turns] : cases) EXPECT_EQ(TurnsFrom(graph, lane), turns) << lane;
    for (const Lane& lane : graph.lanes) {
        // The one-way street's lanes run away from the junction, and end where it ends.
        if (lane.road == "North/0") {
            EXPECT_TRUE(lane.next.empty()) << lane.id;
        }
    }
    const JunctionRecord& signals = *std::ranges::find(graph.junctions, std::string("X"), &JunctionRecord::name);
    // Traffic arrives from W, E and S.
    EXPECT_EQ(signals.approaches.size(), 3u) << "none from the one-way street";
    EXPECT_EQ(graph.crossings.size(), 4u) << "a zebra on every arm of the signalled crossroads";
    const JunctionRecord& giveWay = *std::ranges::find(graph.junctions, std::string("E"), &JunctionRecord::name);
    // The junction gives priority to Avenue, so its approach must not yield while the one from
    // Spur must.
    for (const Approach& approach : giveWay.approaches) EXPECT_EQ(approach.yields, approach.road == "Spur/0");
}

TEST(NetworkTest, RoutesFollowLanesThatConnectOrSayWhyNot) {
    const Network network = ReadNetwork(Parse(Crossroads));
    const Layout layout(network);
    const Graph graph = BuildGraph(layout);
    ASSERT_EQ(graph.routes.size(), 1u);
    const RouteRecord& up = graph.routes[0];
    // Going north from W is a left turn, so the route has to start in the turn lane, 2. The middle
    // id is the connecting lane inside X, named after the lanes it joins.
    EXPECT_THAT(up.lanes, testing::ElementsAre("Avenue/0/2", "X:Avenue/0/2>North/0/0", "North/0/0"));
    // A stretch here is 80 long, so a route that left one out would show as a gap well over 31.
    for (size_t i = 1; i < up.points.size(); ++i)
        EXPECT_LT(glm::length(up.points[i] - up.points[i - 1]), 31.f) << "no jumps along the route";

    // N and X are joined by a road, so the description reads without a fault, outside the
    // EXPECT_THROW. The route fails later, because the lanes of North run only away from X.
    const Network wrongWay = ReadNetwork(WithChange("routes", "{Down: [N, X, S]}"));
    EXPECT_THROW(BuildGraph(Layout(wrongWay)), ContentError);
}

TEST(NetworkTest, TrafficCirclesARoundaboutAnticlockwiseAndGivesWayOnTheWayIn) {
    Node description = WithChange("junctions", "{X: {kind: roundabout, radius: 16}}");
    // Round must stay first, since the end of this test takes routes[0] for the left turn.
    description.Set("routes", Parse("{Round: [S, X, W], Up: [W, X, N]}"));
    const Network network = ReadNetwork(description);
    const Layout layout(network);
    const Graph graph = BuildGraph(layout);
    size_t ring = 0;
    for (const Lane& lane : graph.lanes) {
        // Every lane that reaches the roundabout goes on from it.
        if (glm::length(lane.points.back()) < 30) {
            EXPECT_FALSE(lane.next.empty()) << lane.id << " leads nowhere";
        }
        // Lanes that follow each other must meet within 0.01, or traffic would jump between them.
        for (const std::string& next : lane.next)
            EXPECT_LT(glm::length(graph.Find(next)->points.front() - lane.points.back()), 0.01f) << lane.id;
        if (lane.id.starts_with("X:ring/")) {
            ++ring;
            const Vec3 a = lane.points.front(), b = lane.points.back();
            // The cross product of start and end about the centre is positive for an anticlockwise
            // piece shorter than half a turn: from (16, 0) to (0, 16) it is 16 * 16 - 0 * 0 = 256.
            EXPECT_GT(a.x * b.z - a.z * b.x, 0) << lane.id << " runs anticlockwise";
        }
    }
    EXPECT_GE(ring, 4u);
    const JunctionRecord& circle = *std::ranges::find(graph.junctions, std::string("X"), &JunctionRecord::name);
    for (const Approach& approach : circle.approaches) EXPECT_TRUE(approach.yields) << approach.road;
    // A left turn is most of the way round.
    const RouteRecord& round = graph.routes[0];
    // From the south, anticlockwise traffic passes the east and north arms before it leaves to the
    // west, which takes at least three pieces of the ring.
    EXPECT_GE(std::ranges::count_if(round.lanes, [](const std::string& id) { return id.starts_with("X:ring/"); }), 3);
    EXPECT_EQ(round.lanes.back(), "Avenue/0/0");
}

TEST(NetworkTest, StreetSurfacesFaceUpWithGroundMappedTexturesAndPaintFollowsTheLanes) {
    const Network network = ReadNetwork(Parse(Crossroads));
    const Layout layout(network);
    Sink streets;
    // Set before the streets are lofted, because their texture coordinates depend on it. With a
    // repeat of 7, a corner at x = 14, z = 14 gets u = 2 and v = -2.
    streets.SetRepeat("Asphalt", 7);
    LoftStreets(layout, streets);
    size_t asphalt = 0;
    for (const auto& [name, tile] : streets.Tiles()) {
        for (const BakedMesh::Part& part : tile.parts) {
            // Goes by the indices, so a corner is checked once for each triangle that uses it.
            for (const uint32_t index : part.indices) {
                const BakedMesh::Corner& corner = tile.corners[index];
                if (part.slot != "Asphalt") continue;
                ++asphalt;
                ASSERT_GT(corner.normal.y, 0.99f) << "asphalt faces up";
                // One texture runs on across roads and junctions alike.
                ASSERT_NEAR(corner.uv.x, corner.position.x / 7, 1e-4f);
                ASSERT_NEAR(corner.uv.y, -corner.position.z / 7, 1e-4f);
            }
        }
    }
    // Shows that the loop did meet asphalt; with none, the checks inside would pass without
    // testing anything.
    EXPECT_GT(asphalt, 100u);

    const Graph graph = BuildGraph(layout);
    // A sink of its own keeps the paint apart from the street surfaces in the counts below.
    Sink paint;
    PaintRoads(layout, graph, paint);
    size_t white = 0, yellow = 0;
    for (const auto& [name, tile] : paint.Tiles()) {
        // Any slot other than Paint is counted as yellow, with three indices to a triangle.
        for (const BakedMesh::Part& part : tile.parts) {
            (part.slot == "Paint" ? white : yellow) += part.indices.size() / 3;
            for (const uint32_t index : part.indices)
                ASSERT_GT(tile.corners[index].normal.y, 0.99f) << "paint faces up";
        }
    }
    EXPECT_GT(white, 100u) << "lane lines, stop lines, zebras and arrows";
    EXPECT_GT(yellow, 4u) << "centre lines where traffic meets traffic";
}

// Traffic, people and routes keep within their map part: a road out to a seam is drawn and solid, but carries no lanes.
TEST(NetworkTest, RoadsOutToTheNextMapPartCarryNoTraffic) {
    Node description = WithChange("seams", "[N]");
    description.Set("routes", Parse("{}"));  // its route runs north, out of the part
    const std::map<std::string, std::string> files = BakeDistrict(description);
    const std::string& lanes = files.at("city/Test/Lanes.json");
    // The slash makes this match lane ids such as North/0/0 and not the bare street name.
    EXPECT_EQ(lanes.find("North/"), std::string::npos);
    // Lanes elsewhere are still written, so the absence of North is not just that of an empty
    // file.
    EXPECT_NE(lanes.find("Avenue/0/0"), std::string::npos);
    EXPECT_NE(files.at("city/Test.json").find("Test edge N"), std::string::npos) << "the seam is marked";
}

// A drawbridge's middle third is left out of the road and built as a span of its own about its hinge, marked for
// what lifts it; a railway crosses the road on the level, and a tunnel off the land's grid is refused.
TEST(NetworkTest, StructuresLeaveRoomForWhatMovesAndMarkWhereTheyStand) {
    // Avenue/0 starts at x = -80, so the bridge runs from x = -70 to -10. It is 60 long, and its
    // middle third lies between -50 and -30.
    const Node description =
        WithChange("structures",
                   "[{name: Lift, kind: drawbridge, road: Avenue/0, from: 10, to: 70}, {name: Booths, kind: toll, "
                   "road: Avenue/1, at: 40}]");
    Node withTrack = description;
    withTrack.Set("railways", Parse("[{name: Line, from: [40, -100], to: [40, 100]}]"));
    const Network network = ReadNetwork(withTrack);
    const Layout layout(network);
    Sink streets(1000);
    LoftStreets(layout, streets);
    // Checked before BuildStructures and LayTracks run, since both are handed the same sink.
    for (const auto& [name, tile] : streets.Tiles()) {
        for (const BakedMesh::Part& part : tile.parts) {
            for (size_t i = 0; i < part.indices.size(); i += 3) {
                Vec3 middle(0);
                for (size_t k = 0; k < 3; ++k) middle += tile.corners[part.indices[i + k]].position / 3.f;
                // The middle of a triangle must not fall in the gap. The limits lie 0.1 inside -50
                // and -30 to leave room for triangles that end at its edge, and 8 to either side
                // stays within the avenue, which is 19 wide with its sidewalks.
                EXPECT_FALSE(middle.x > -49.9f && middle.x < -30.1f && std::abs(middle.z) < 8)
                    << part.slot << " in the gap at " << middle.x;
            }
        }
    }
    std::vector<Span> spans;
    std::vector<Placement> places;
    BuildStructures(layout, streets, spans, places);
    LayTracks(layout, streets, places);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].name, "Lift span");
    // The hinge is at the western edge of the gap.
    EXPECT_NEAR(spans[0].hinge.x, -50, 0.01f);
    EXPECT_GT(spans[0].sink.TriangleCount(), 20u);
    std::map<std::string, Vec3> marked;
    for (const Placement& place : places) marked[place.name] = place.at;
    // Names must be present before they are looked up below, because operator[] would add a
    // missing one. The avenue has four lanes, hence a mark for lane 4 of the toll.
    ASSERT_TRUE(marked.contains("Lift") && marked.contains("Booths") && marked.contains("Booths lane 4"));
    ASSERT_TRUE(marked.contains("Line crossing Avenue"));
    // The track runs along x = 40 and the avenue along z = 0, so they cross at (40, 0).
    EXPECT_NEAR(marked["Line crossing Avenue"].x, 40, 0.01f);
    EXPECT_NEAR(marked["Line crossing Avenue"].z, 0, 0.01f);

    // Avenue/1 starts at x = 0, so the tunnel would run from x = 10 to 70. The grid in the message
    // allows places such as 15, 45 and 75, and neither end is on it.
    Node offGrid = WithChange("structures", "[{name: Bore, kind: tunnel, road: Avenue/1, from: 10, to: 70}]");
    try {
        BakeLand({offGrid});
        ADD_FAILURE() << "a tunnel off the land's grid was baked";
    } catch (const ContentError& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("30 k + 15"));
    }
}

TEST(NetworkTest, BakesADistrictIntoATemplateThatNamesEveryMeshItMade) {
    const std::map<std::string, std::string> files = BakeDistrict(Parse(Crossroads));
    ASSERT_TRUE(files.contains("city/Test.json"));
    for (const std::string data : {"city/Test/Lanes.json", "city/Test/Footpaths.json", "city/Test/Routes.json"})
        EXPECT_TRUE(files.contains(data)) << data;
    const std::string& template_ = files.at("city/Test.json");
    for (const auto& [name, bytes] : files) {
        if (!name.ends_with(".glb")) continue;
        // The template names meshes without their extension, so the four characters of `.glb` come
        // off.
        const std::string path = name.substr(0, name.size() - 4);
        // The quotes are part of the search, so a path that merely begins a longer one does not
        // count as used.
        EXPECT_NE(template_.find("\"" + path + "\""), std::string::npos) << path << " is made but not used";
    }
}

}  // namespace
}  // namespace kerbside::city
