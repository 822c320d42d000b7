#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kits/paths/LanePath.h"

namespace kerbside {

/// An ordered list of waypoints, placed as objects in a level: the route of a waypoint car, the curve of a gliding
/// car or a pedestrian's walk.
class WaypointContainer : public Component {
public:
    static void Describe(Type<WaypointContainer>& type);

    /// Where the waypoints that still exist stand, in order.
    std::vector<Vec3> Points() const;

    std::vector<Ref<Object>> waypoints;
};

/// A path through the points; with `closed` it runs on from the last back to the first. Points closer than 1 cm to
/// the one before are dropped. Empty for fewer than two points.
LanePath PathThrough(std::vector<Vec3> points, bool closed);
/// A smooth curve through the points (a Catmull-Rom spline), `steps` pieces between each pair.
LanePath CurveThrough(const std::vector<Vec3>& points, bool closed, int steps = 8);

}  // namespace kerbside
