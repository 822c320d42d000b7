#pragma once

// Part of the physics device: it brings in Bullet, so only the device's sources include it.

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/KeptTriangles.h"

namespace kerbside {

/// Contacts between a convex shape and a static mesh, as Bullet's own convex-concave algorithm finds them, but with
/// the mesh's triangles around the convex kept from step to step: the town's meshes are large, and walking each one's
/// tree in every sub-step, for every car whose bounds they span, cost more than the contacts themselves. The kept
/// triangles are gathered again once the convex leaves the box they were gathered for.
ATTRIBUTE_ALIGNED16(class) NearTriangles : public btActivatingCollisionAlgorithm {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    NearTriangles(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                  const btCollisionObjectWrapper* second, bool swapped);

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    /// Only for continuous collision, which no body of ours asks for.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*)
        override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray & manifolds) override;

    /// Makes the dispatcher use this algorithm between every convex shape and a triangle mesh.
    static void Register(btCollisionDispatcher & dispatcher);

private:
    void Gather(const btConcaveShape& mesh, const btVector3& low, const btVector3& high);

    btConvexTriangleCallback contacts;
    bool swapped;
    const btCollisionShape* gatheredFrom = nullptr;
    btVector3 low{1, 1, 1}, high{0, 0, 0};  ///< in the mesh's axes: the box the kept triangles were gathered for
    std::vector<KeptTriangle> kept;
};

}  // namespace kerbside
