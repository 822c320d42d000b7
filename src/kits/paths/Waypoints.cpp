/*
 * Collects waypoint positions and builds a LanePath through them, either straight from point to
 * point or along a smooth curve. The curve is sampled into short straight pieces that go through
 * the same clean-up as a plain path.
 */
#include "kits/paths/Waypoints.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {

void WaypointContainer::Describe(Type<WaypointContainer>& type) {
    type.Field("waypoints", &WaypointContainer::waypoints);
}

std::vector<Vec3> WaypointContainer::Points() const {
    std::vector<Vec3> points;
    for (const Ref<Object>& waypoint : waypoints)
        if (waypoint) points.push_back(waypoint->Position());
    return points;
}

LanePath PathThrough(std::vector<Vec3> points, bool closed) {
    // Closed before the clean-up, so a last waypoint already lying on the first adds no
    // zero-length piece.
    if (closed && !points.empty()) points.push_back(points.front());
    std::vector<Vec3> kept;
    for (Vec3 point : points)
        if (kept.empty() || Distance(kept.back(), point) > 0.01f) kept.push_back(point);
    // LanePath needs two distinct points; callers recognise the empty path by its empty Points().
    return kept.size() < 2 ? LanePath() : LanePath(std::move(kept));
}

LanePath CurveThrough(const std::vector<Vec3>& points, bool closed, int steps) {
    const int count = static_cast<int>(points.size());
    if (count < 3) return PathThrough(points, closed);
    const auto at = [&](int i) {
        // `%` keeps the sign in C++, hence the added `count`: with 4 points, -1 gives 3 and 5
        // gives 1.
        if (closed) return points[static_cast<size_t>((i % count + count) % count)];
        return points[static_cast<size_t>(Clamp(i, 0, count - 1))];
    };
    std::vector<Vec3> curve;
    const int pieces = closed ? count : count - 1;
    for (int i = 0; i < pieces; ++i) {
        const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            // A Catmull-Rom spline: t = 0 gives p1 and t = 1 would give p2, so the curve passes
            // through each waypoint.
            curve.push_back(0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                                    (3.f * p1 - p0 - 3.f * p2 + p3) * t3));
        }
    }
    // Steps stop short of t = 1, so the end point is added here, which also closes a loop.
    curve.push_back(closed ? points.front() : points.back());
    return PathThrough(std::move(curve), false);
}

}  // namespace kerbside
