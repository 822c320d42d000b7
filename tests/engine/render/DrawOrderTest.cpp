#include "engine/render/DrawOrder.h"

#include <gtest/gtest.h>

#include "engine/render/WorldPainter.h"

namespace kerbside {
namespace {

TEST(DrawOrderTest, OpaqueDrawsGoByProgramNearestFirstThenNearToFar) {
    const std::vector<Surface> surfaces(7);
    // program, distance, and where it is expected in the painting order
    struct Case {
        unsigned program;
        float distance;
        int place;
    };
    const std::vector<Case> cases{
        {3, 40, 6},                          // a program goes where its nearest draw puts it: this one's is 12 m
        {0, 2, 0},  {3, 12, 4}, {0, 90, 2},  // the unlit program's 2 m takes even its 90 m draw first
        {7, 5, 3},  {0, 9, 1},  {3, 12, 5},  // ties keep the order of collecting
    };
    std::vector<OpaqueDraw> draws;
    for (size_t i = 0; i < cases.size(); ++i) draws.push_back({cases[i].program, cases[i].distance, &surfaces[i]});
    SortFrontToBack(draws);
    ASSERT_EQ(draws.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const size_t placed = std::ranges::find(draws, &surfaces[i], &OpaqueDraw::surface) - draws.begin();
        EXPECT_EQ(placed, static_cast<size_t>(cases[i].place)) << "draw " << i;
    }
}

}  // namespace
}  // namespace kerbside
