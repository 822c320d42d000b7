#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "playtest/RoutePlanner.h"

namespace kerbside {

/// Metres driven sideways-on while moving over by a lane.
constexpr float ChangeLength = 14;

/// A point on a lane of the graph.
struct LanePlace {
    int lane = -1;
    float along = 0;                                          ///< metres from the lane's start
    float distance = std::numeric_limits<float>::infinity();  ///< metres from the point looked for
};

/// One lane of a planned chain.
struct LaneStep {
    int lane = -1;
    bool movedOver = false;  ///< reached by a change of lane rather than by driving on
};

/// The lanes that cars drive: not cycle lanes or kerbside parking.
bool Drivable(const CityLane& lane);
/// The nearest drivable lane; with a heading, only one that runs within 60 degrees of it.
LanePlace NearestPlace(const LaneGraph& graph, Vec3 point, std::optional<Vec3> heading);
/// For each lane, the lanes of the same road side by side with it and running the same way, that a car may move
/// over to.
std::vector<std::vector<int>> Neighbours(const LaneGraph& graph);
/// The cheapest chain of lanes from one place to another: on along each lane's way, through the junctions, and over
/// to a neighbour where that gains. Empty when none leads there.
std::vector<LaneStep> SearchLanes(const LaneGraph& graph, const RouteRules& rules, LanePlace start, LanePlace goal);

}  // namespace kerbside
