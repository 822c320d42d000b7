#pragma once

#include "engine/core/Math.h"

namespace kerbside {

/// Where a camera stands, where it looks and how wide it sees.
struct CameraPose {
    Vec3 position{0};
    Quat rotation;
    float fieldOfView = 60;  ///< degrees, vertical

    /// Part of the way from one pose to another: `t` is 0..1.
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
        return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                Lerp(from.fieldOfView, to.fieldOfView, t)};
    }
};

}  // namespace kerbside
