#pragma once

#include "engine/core/Shapes.h"

namespace kerbside {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) : rows(glm::transpose(worldToClip)) {}

    /// May also say yes to a box just off a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        for (int axis = 0; axis < 3; ++axis) {
            if (IsBehind(box, rows[3] + rows[axis]) || IsBehind(box, rows[3] - rows[axis])) return false;
        }
        return true;
    }

private:
    static bool IsBehind(const Bounds& box, Vec4 plane) {
        return Dot(Vec3(plane), box.Center()) + Dot(glm::abs(Vec3(plane)), box.Size() * 0.5f) + plane.w < 0;
    }

    Mat4 rows;
};

}  // namespace kerbside
