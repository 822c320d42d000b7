#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// A path of straight pieces, measured along its length. Distances beyond either end clamp to that end.
class LanePath {
public:
    LanePath() = default;
    /// At least two points, none repeated.
    explicit LanePath(std::vector<Vec3> points);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }  ///< metres
    Vec3 PointAt(float distance) const;
    /// Unit direction of travel at `distance`.
    Vec3 DirectionAt(float distance) const;
    /// The distance of the point nearest `position` on the flat ground plan.
    float Project(Vec3 position) const;
    /// Metres on the ground plan from the path to `position`, positive to the right of travel.
    float Sideways(Vec3 position) const;

private:
    int PieceAt(float distance) const;

    std::vector<Vec3> points;
    std::vector<float> lengths;  ///< metres from the start to each point
};

}  // namespace kerbside
