#pragma once

#include <functional>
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
    float at = 0;       ///< metres along the route where the way through the junction begins
    float line = -1;    ///< metres along the route of the approach's stop line, or -1 for none
    bool stop = false;  ///< a stop line, where every car halts before going on
    int junction = -1;
    bool yields = false;  ///< the way through gives way: a stop or give-way line, or a turn across oncoming traffic
};

/// A way for the car to drive, as the town's lanes run: the line to follow, where to indicate and where it ends.
struct Route {
    Polyline path;  ///< from the car, ending some metres past the goal so that the steering has a point to aim at
    std::vector<Blink> blinks;
    std::vector<JunctionPass> junctions;
    float goal = 0;  ///< metres along `path` at which the car's centre reaches the goal
    /// A bay backed into: driven after the car has stopped at `goal`, backwards, to its own end.
    std::optional<Polyline> reverse;
    float reverseGoal = 0;  ///< metres along `reverse` of the bay's centre
};

/// Where a route ends: a point, or a bay that the car must stand in lengthwise.
struct RouteGoal {
    Vec3 at{0};
    /// The bay's long axis, the way the car's nose points once parked; none for a point.
    std::optional<Vec3> axis;
    /// The nose must point along `axis` itself; otherwise either way along it will do.
    bool facing = false;
};

/// What a route may and may not use.
struct RouteRules {
    bool keepToLanes = true;  ///< no bus or car-share lanes but where nothing else goes
    /// Lanes to use only where nothing else goes, such as those through a lesson's no-entry zones.
    std::function<bool(const CityLane&)> avoid;
};

/// Plans on the lane graph from the car's pose to a goal point: along lanes in their direction of travel, through
/// the junctions' ways, changing to a neighbouring lane of the same road where that is shorter, and off the last lane
/// to the goal. Empty when no lane goes there.
/// A bay across the lane is entered on an arc, forwards, or backwards from a stop past it when the car must face out.
std::optional<Route> PlanRoute(const LaneGraph& graph, Vec3 from, Vec3 heading, const RouteGoal& goal,
                               RouteRules rules = {});

/// Metres from the point to the nearest lane that cars drive.
float DistanceToLanes(const LaneGraph& graph, Vec3 point);

}  // namespace kerbside
