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

}  // namespace
}  // namespace kerbside
