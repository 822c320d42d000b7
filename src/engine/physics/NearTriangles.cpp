#include "engine/physics/NearTriangles.h"

#include <algorithm>
#include <cmath>

namespace kerbside {
namespace {

/// Metres that the gathered box reaches beyond the convex's bounds; a body moves at most a quarter metre a sub-step.
constexpr float Margin = 1;
/// Metres of slack beyond the margins and Bullet's contact distance before a box and a triangle count as apart.
constexpr float SureGap = 0.01f;

/// Whether some axis parts the box (half sizes `half`, centred in its own axes) from the triangle (in the box's axes)
/// by more than `gap`: the box's three axes, the triangle's normal, and each edge across each box axis.
bool BoxApartFromTriangle(const btVector3& half, float gap, const btVector3 (&corner)[3]) {
    const auto apart = [&](const btVector3& axis) {
        const float a = axis.dot(corner[0]), b = axis.dot(corner[1]), c = axis.dot(corner[2]);
        const float reach = half.x() * std::abs(axis.x()) + half.y() * std::abs(axis.y()) +
                            half.z() * std::abs(axis.z()) + gap * axis.length();
        return std::min({a, b, c}) > reach || std::max({a, b, c}) < -reach;
    };
    const btVector3 boxAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const btVector3& axis : boxAxes) {
        if (apart(axis)) return true;
    }
    const btVector3 edges[3] = {corner[1] - corner[0], corner[2] - corner[1], corner[0] - corner[2]};
    if (apart(edges[0].cross(edges[1]))) return true;
    for (const btVector3& edge : edges) {
        for (const btVector3& axis : boxAxes) {
            if (apart(edge.cross(axis))) return true;
        }
    }
    return false;
}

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
    // A box, as a car's body is, is first tried against each triangle by separating axes, far cheaper than Bullet's.
    const auto* box = convex->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE
                          ? static_cast<const btBoxShape*>(convex->getCollisionShape())
                          : nullptr;
    const btTransform toBox = convex->getWorldTransform().inverse() * mesh->getWorldTransform();
    const float gap = concave.getMargin() + contacts.m_manifoldPtr->getContactBreakingThreshold() +
                      result->m_closestPointDistanceThreshold + SureGap;
    for (const KeptTriangle& triangle : kept) {
        if (!TestAabbAgainstAabb2(near, far, triangle.low, triangle.high)) continue;
        if (box) {
            const btVector3 inBox[3] = {toBox * triangle.corners[0], toBox * triangle.corners[1],
                                        toBox * triangle.corners[2]};
            if (BoxApartFromTriangle(box->getHalfExtentsWithMargin(), gap, inBox)) continue;
        }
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
