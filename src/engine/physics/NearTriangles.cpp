#include "engine/physics/NearTriangles.h"

namespace kerbside {
namespace {

/// Metres that the gathered box reaches beyond the convex's bounds; a body moves at most a quarter metre a sub-step.
constexpr float Margin = 1;

template <bool Swapped>
struct Maker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(NearTriangles));
        return new (memory) NearTriangles(info, first, second, Swapped);
    }
};

}  // namespace

NearTriangles::NearTriangles(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                             const btCollisionObjectWrapper* second, bool swapped)
    : btActivatingCollisionAlgorithm(info, first, second),
      contacts(info.m_dispatcher1, first, second, swapped),
      swapped(swapped) {}

void NearTriangles::Register(btCollisionDispatcher& dispatcher) {
    static Maker<false> straight;
    static Maker<true> reversed;
    for (int convex = 0; convex < CONCAVE_SHAPES_START_HERE; ++convex) {
        dispatcher.registerCollisionCreateFunc(convex, TRIANGLE_MESH_SHAPE_PROXYTYPE, &straight);
        dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &reversed);
    }
}

void NearTriangles::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                     const btDispatcherInfo& info, btManifoldResult* result) {
    const btCollisionObjectWrapper* convex = swapped ? second : first;
    const btCollisionObjectWrapper* mesh = swapped ? first : second;
    if (!convex->getCollisionShape()->isConvex()) return;
    const auto& concave = static_cast<const btConcaveShape&>(*mesh->getCollisionShape());
    result->setPersistentManifold(contacts.m_manifoldPtr);
    contacts.setTimeStepAndCounters(concave.getMargin(), info, convex, mesh, result);
    contacts.m_manifoldPtr->setBodies(convex->getCollisionObject(), mesh->getCollisionObject());
    const btVector3& near = contacts.getAabbMin();
    const btVector3& far = contacts.getAabbMax();
    if (&concave != gatheredFrom || !BoxInside(near, far, low, high)) Gather(concave, near, far);
    for (const KeptTriangle& triangle : kept) {
        if (!TestAabbAgainstAabb2(near, far, triangle.low, triangle.high)) continue;
        btVector3 corners[3] = {triangle.corners[0], triangle.corners[1], triangle.corners[2]};
        contacts.processTriangle(corners, triangle.part, triangle.index);
    }
    result->refreshContactPoints();
    contacts.clearWrapperData();
}

void NearTriangles::Gather(const btConcaveShape& mesh, const btVector3& near, const btVector3& far) {
    const btVector3 margin(Margin, Margin, Margin);
    gatheredFrom = &mesh;
    low = near - margin;
    high = far + margin;
    kept.clear();
    TriangleKeeper collector(kept);
    mesh.processAllTriangles(&collector, low, high);
}

void NearTriangles::getAllContactManifolds(btManifoldArray& manifolds) {
    if (contacts.m_manifoldPtr) manifolds.push_back(contacts.m_manifoldPtr);
}

}  // namespace kerbside
