#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

class Object;

/// The ground plan of a vehicle or anything standing on the road: one rectangle in the object's own flat axes round
/// the solid colliders it and its children carry (wheels and trigger zones left out). Without any it is the point
/// where the object stands.
struct Footprint {
    Vec3 centre{0};
    Vec3 forward{Axis::Forward}, right{Axis::Right};  ///< flat unit axes
    float halfLength = 0, halfWidth = 0;              ///< metres

    static Footprint Of(const Object& object);

    /// Metres from the centre to the farthest corner.
    float Radius() const { return std::sqrt(halfLength * halfLength + halfWidth * halfWidth); }
    /// Replaces `points` by points round the outline, corners included, no more than `spacing` metres apart.
    void Outline(float spacing, std::vector<Vec3>& points) const;
};

}  // namespace kerbside
