#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace kerbside {

/// A path of straight pieces through points, measured in metres along it from its first point.
class Polyline {
public:
    Polyline() = default;
    explicit Polyline(std::vector<Vec3> points);
    /// From a list of [x, y, z]; throws ContentError for anything else or fewer than two points.
    static Polyline Read(const Node& points);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    /// Clamped to the ends.
    Vec3 PointAt(float metres) const;
    /// Unit, along the piece at that distance.
    Vec3 DirectionAt(float metres) const;

    struct Closest {
        float along = 0;     ///< metres from the start
        float distance = 0;  ///< metres from the point, across the ground (height left out)
    };
    Closest Nearest(Vec3 point) const;

private:
    size_t PieceAt(float metres) const;

    std::vector<Vec3> points;
    std::vector<float> lengths;  ///< metres from the start to each point
};

}  // namespace kerbside
