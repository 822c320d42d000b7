#include "game/city/LaneGraph.h"
#include "game/races/RaceRoute.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class RaceRouteTest : public SceneTest {};

// Planned on the town's own lanes: the route keeps to the lanes that run its way and rounds the corners.
TEST_F(RaceRouteTest, ThePlanKeepsToTheLanesAndTheirDirection) {
    const auto graph = LaneGraph::Load("city/Downtown/Lanes");
    ASSERT_TRUE(graph);
    // Up one-way Mill Street, left into Market Street: the corner is rounded, never cut through the block.
    const auto line = RaceRoute::Plan(*graph, {{109.45f, 0, -200}, {80, 0, -108.25f}});
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->back().x, 80, 0.5f);
    for (Vec3 point : *line) EXPECT_LT(graph->Nearest(point).distance, 0.5f);
    float length = 0;
    for (size_t i = 1; i < line->size(); ++i) length += Distance((*line)[i - 1], (*line)[i]);
    EXPECT_GT(length, 110) << "along both streets, round the corner";
    EXPECT_LT(length, 130);
    // Down Mill Street is against its one way: the plan goes round the blocks instead, far longer.
    const auto back = RaceRoute::Plan(*graph, {{109.45f, 0, -130}, {109.45f, 0, -200}});
    ASSERT_TRUE(back);
    EXPECT_GT(back->size(), 60u);
}

// The guide leads round a corner before the car gets there, and a route that comes back past its start does not pull
// the guide back to its end.
TEST_F(RaceRouteTest, TheGuideRunsAheadAlongTheRoute) {
    // North 40 m, east 40 m, then south again 4 m beside the way north.
    std::vector<Vec3> line;
    for (int z = 0; z <= 40; z += 4) line.push_back({0, 0, static_cast<float>(z)});
    for (int x = 4; x <= 40; x += 4) line.push_back({static_cast<float>(x), 0, 40});
    for (int z = 36; z >= 0; z -= 4) line.push_back({44, 0, static_cast<float>(z)});
    size_t reached = 0;
    EXPECT_EQ(RaceGuide::Ahead(line, reached, {0, 0, 0}, 20), Vec3(0, 0, 20));
    EXPECT_EQ(RaceGuide::Ahead(line, reached, {0, 0, 32}, 20), Vec3(12, 0, 40)) << "round the corner";
    size_t start = 0;
    EXPECT_EQ(RaceGuide::Ahead(line, start, {42, 0, 2}, 8), Vec3(0, 0, 8)) << "a car near the far leg at the start";
}

}  // namespace
}  // namespace kerbside
