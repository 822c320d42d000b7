#pragma once

#include <optional>
#include <vector>

#include "game/city/LaneGraph.h"

namespace kerbside {

/// An indicator to show while the car covers a stretch of its route.
struct Blink {
    float from = 0, to = 0;  ///< metres along the route
    bool left = false;
};

/// Where a route passes through a junction, for giving way there.
struct JunctionPass {
    float at = 0;  ///< metres along the route where the way through the junction begins
    int junction = -1;
    bool yields = false;  ///< the lane through gives way to the junction's other traffic
};

/// A way for the car to drive, as the town's lanes run: the line to follow, where to indicate and where it ends.
struct Route {
    Polyline path;  ///< from the car, ending some metres past the goal so that the steering has a point to aim at
    std::vector<Blink> blinks;
    std::vector<JunctionPass> junctions;
    float goal = 0;  ///< metres along `path` at which the car's centre reaches the goal
};

/// What a route may and may not use.
struct RouteRules {
    bool keepToLanes = true;  ///< no bus or car-share lanes but where nothing else goes
};

/// Plans on the lane graph from the car's pose to a goal point: along lanes in their direction of travel, through
/// the junctions' ways, changing to a neighbouring lane of the same road where that is shorter, and off the last lane
/// to the goal. Empty when no lane goes there.
std::optional<Route> PlanRoute(const LaneGraph& graph, Vec3 from, Vec3 heading, Vec3 goal, RouteRules rules = {});

/// Metres from the point to the nearest lane that cars drive.
float DistanceToLanes(const LaneGraph& graph, Vec3 point);

}  // namespace kerbside
