#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// A function drawn as straight lines between points, and level beyond the first and last.
struct Curve {
    std::vector<Vec2> points;  ///< (input, value), in rising order of input

    float Evaluate(float input) const {
        if (points.empty()) return 0;
        const auto next = std::ranges::find_if(points, [&](Vec2 point) { return point.x > input; });
        if (next == points.begin()) return next->y;
        const Vec2 previous = *(next - 1);
        if (next == points.end()) return previous.y;
        return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, input));
    }
};

}  // namespace kerbside
