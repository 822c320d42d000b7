/*
 * Checks how item weights are grouped into distance bands and how an item is then drawn from a
 * band. Both tests start from the same three-item table, which must be prepared before it is
 * queried. The first reads the bands back directly, and the second samples draws and compares the
 * frequencies with the expected odds.
 */
#include "game/gamestructure/weighting/DistanceWeightedItems.h"

#include <gtest/gtest.h>

#include <map>

namespace kerbside {
namespace {

using Weights = std::vector<DistanceWeightValue>;

DistanceWeightedItems<char> WorkedExample() {
    DistanceWeightedItems<char> items;
    items.AddItem('A', std::make_shared<Weights>(Weights{{0, 1}}));
    // B needs an explicit weight of 0 at 100. Without it, its 3 would carry forward as A's 1 does,
    // and the upper band would total 1 + 3 + 5 = 9 instead of 6.
    items.AddItem('B', std::make_shared<Weights>(Weights{{0, 3}, {100, 0}}));
    items.AddItem('C', std::make_shared<Weights>(Weights{{100, 5}}));
    items.PrepareForUse();
    return items;
}

TEST(DistanceWeightedItemsTest, WeightsCarryForwardIntoSharedBands) {
    DistanceWeightedItems<char> items = WorkedExample();
    // An empty weight list is refused, so the count below stays at 3.
    EXPECT_FALSE(items.AddItem('D', std::make_shared<Weights>()));
    EXPECT_EQ(items.ItemCount(), 3);
    EXPECT_EQ(items.GetDistances(), (std::vector<int>{0, 100}));
    EXPECT_EQ(items.GetDistanceTotalWeight(100), 6);
    // Totals are looked up by exact band start, so 50 gives -1, whereas GetAssociatedDistance maps
    // any distance to a band and takes -5 to the lowest one.
    EXPECT_EQ(items.GetDistanceTotalWeight(50), -1);
    EXPECT_EQ(items.GetAssociatedDistance(-5).Distance, 0);
    EXPECT_EQ(items.ToString(), "Distance: 0, Total: 4, Values:1, 3, 0, \nDistance: 100, Total: 6, Values:1, 0, 5, \n");
}

TEST(DistanceWeightedItemsTest, DrawsFollowTheBandWithZeroFavouringTheFirstWeightedItem) {
    const DistanceWeightedItems<char> items = WorkedExample();
    struct Case {
        int distance;
        std::map<char, double> odds;
    };
    // The draw covers 0 up to and including the total. With weights 1, 3, 0 that is five values: 0
    // and 1 fall to A, and 2 to 4 fall to B, hence 2/5 and 3/5. At 150 the weights 1, 0, 5 give
    // seven values, split 2 to 5.
    constexpr int Draws = 7000;
    for (const Case& c :
         std::vector<Case>{{50, {{'A', 2 / 5.}, {'B', 3 / 5.}}}, {150, {{'A', 2 / 7.}, {'C', 5 / 7.}}}}) {
        std::map<char, int> seen;
        for (int i = 0; i < Draws; ++i) ++seen[items.GetItemForDistance(c.distance)];
        for (const auto& [item, odds] : c.odds) {
            EXPECT_NEAR(seen[item] / static_cast<double>(Draws), odds, 0.03) << c.distance << " " << item;
        }
        // Catches an item with no weight in the band, which would add an extra entry to the map.
        EXPECT_EQ(seen.size(), c.odds.size());
    }
    EXPECT_EQ((DistanceWeightedItems<char>::GetIndexFromWeights({0, 0, 0}, 0)), 0);
}

}  // namespace
}  // namespace kerbside
