#pragma once

// Part of the physics device: it brings in Bullet, so only the device's sources include it.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/KeptTriangles.h"

namespace kerbside {

/// The static colliders around one wheel's ray, gathered into a box somewhat larger than the ray and kept while the
/// ray stays inside that box and no static collider has changed. A rolling wheel then meets a handful of triangles
/// a step, instead of walking the broadphase and the tree of each of the town's meshes. Bodies are not kept: they
/// move, and the caller casts against them itself.
class WheelGround {
public:
    /// Gathers again unless the ray lies inside the kept box and the statics are still as they were at `epoch`.
    void Cover(const btCollisionWorld& world, const btVector3& from, const btVector3& to, uint64_t epoch);
    /// Offers `result` each kept static that the ray meets, as Bullet's own ray test would: closest hit fraction,
    /// world normal, and the triangle's part and index for a mesh.
    void Cast(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) const;

private:
    struct Mesh {
        const btCollisionObject* object = nullptr;
        std::vector<KeptTriangle> triangles;
    };
    void Gather(const btCollisionWorld& world);
    void Take(const btCollisionObject& object);

    std::vector<Mesh> meshes;
    std::vector<const btCollisionObject*> others;  ///< statics of any other shape, each cast whole
    btVector3 low{1, 1, 1}, high{0, 0, 0};         ///< the gathered box; empty until the first gathering
    uint64_t gatheredAt = ~uint64_t(0);
};

}  // namespace kerbside
