#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

namespace kerbside {

class Collider;
class Rigidbody;

/// Whether a query counts trigger volumes. Left out, it does, as game code expects.
enum class QueryTriggers { Hit, Ignore };

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< metres along the ray; for a sphere cast, how far the centre travelled
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< null for a static collider
};

/// How AddForce and its relatives read their amount.
enum class ForceMode {
    Force,           ///< newtons (newton metres for torque), over one step
    Acceleration,    ///< metres a second squared, whatever the mass
    Impulse,         ///< newton seconds, at once
    VelocityChange,  ///< metres a second, at once, whatever the mass
};

}  // namespace kerbside
