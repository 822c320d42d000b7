/*
 * Checks Polyline's measuring on one small L-shaped path, and that LaneGraph and Polyline refuse
 * malformed data.
 */
#include "game/city/Polyline.h"

#include <gtest/gtest.h>

#include "game/city/LaneGraph.h"

namespace kerbside {
namespace {

// An L: 10 m along +X, then 5 m along +Z.
const Polyline Ell({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});

TEST(PolylineTest, MeasuresPlacesAndFindsTheNearestPoint) {
    EXPECT_FLOAT_EQ(Ell.Length(), 15);
    // Distances outside the path are clamped: -3 gives the start and 99 the end. At 12 m, 10 are
    // used on the first leg and 2 on the second, giving (10, 0, 2).
    const struct {
        float metres;
        Vec3 point, direction;
    } along[] = {{-3, {0, 0, 0}, {1, 0, 0}},
                 {4, {4, 0, 0}, {1, 0, 0}},
                 {12, {10, 0, 2}, {0, 0, 1}},
                 {99, {10, 0, 5}, {0, 0, 1}}};
    for (const auto& [metres, point, direction] : along) {
        EXPECT_NEAR(glm::length(Ell.PointAt(metres) - point), 0, 1e-5f) << metres;
        EXPECT_NEAR(glm::length(Ell.DirectionAt(metres) - direction), 0, 1e-5f) << metres;
    }
    // Height is ignored: (5, 3, -2) is 2 m away, not 3.6. From (-4, 0, 3) the nearest point is the
    // start, 5 m off by the 3-4-5 triangle.
    const struct {
        Vec3 from;
        float along, distance;
    } nearest[] = {{{5, 3, -2}, 5, 2}, {{12, 0, 3}, 13, 2}, {{-4, 0, 3}, 0, 5}};
    for (const auto& [from, metres, distance] : nearest) {
        const Polyline::Closest closest = Ell.Nearest(from);
        EXPECT_NEAR(closest.along, metres, 1e-4f);
        EXPECT_NEAR(closest.distance, distance, 1e-4f);
    }
}

TEST(PolylineTest, LaneGraphRefusesBrokenData) {
    // Builds a valid lane "A" whose only variable is the lane it leads to. Ids become indices on
    // reading, so "A" leading to itself gives 0.
    const auto lane = [](const char* next) {
        return Node::Map{{"id", "A"},
                         {"kind", "drive"},
                         {"width", 3.5f},
                         {"speed", 10.f},
                         {"points", Node::List{Node::List{0, 0, 0}, Node::List{0, 0, 5}}},
                         {"next", Node::List{next}}};
    };
    EXPECT_EQ(LaneGraph::Read(Node::Map{{"lanes", Node::List{lane("A")}}}).Lanes()[0].next, std::vector<int>{0});
    EXPECT_THROW(LaneGraph::Read(Node::Map{{"lanes", Node::List{lane("B")}}}), ContentError) << "no such lane";
    EXPECT_THROW(LaneGraph::Read(Node::Map{{"lanes", Node::List{lane("A"), lane("A")}}}), ContentError) << "twice";
    EXPECT_THROW(Polyline::Read(Node::List{Node::List{0, 0}}), ContentError);
}

}  // namespace
}  // namespace kerbside
