#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kerbside {

class Collider;
class Rigidbody;
class Object;

struct ContactPoint {
    Vec3 point{0};         ///< metres, in the world, halfway between the two surfaces
    Vec3 normal{0};        ///< unit, out of the other collider towards this one
    float separation = 0;  ///< metres; negative while the shapes overlap
};

/// What a component hears of a touch between solid colliders. Each side gets its own copy, with "other" meaning the
/// collider that it touched.
struct Collision {
    Ref<Collider> collider;    ///< the other collider
    Ref<Rigidbody> rigidbody;  ///< the other collider's body; null for a static collider
    Ref<Object> object;        ///< the other collider's object
    Vec3 relativeVelocity{0};  ///< metres a second: this side's velocity at the contact less the other's
    Vec3 impulse{0};           ///< newton seconds that the solver applied to this side in the last step
    std::vector<ContactPoint> contacts;
};

}  // namespace kerbside
