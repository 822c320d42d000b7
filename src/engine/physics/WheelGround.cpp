/*
 * Keeps the static colliders near a wheel's ray between steps and casts the ray against that kept
 * set. Cover decides whether the kept box still serves. If not, it widens the ray's box and has
 * Gather refill both lists through Take, which copies the triangles of a plain mesh and keeps
 * other shapes as pointers. Cast then only reads those lists, so Cover has to come before it with
 * the same ray. The lists hold raw object pointers, and a changed epoch is what gets them
 * replaced.
 */
#include "engine/physics/WheelGround.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace kerbside {
namespace {

// A const object hands out a const proxy, while needsCollision takes a mutable one.
btBroadphaseProxy* ProxyOf(const btCollisionObject& object) {
    return const_cast<btCollisionObject&>(object).getBroadphaseHandle();
}

/// Metres that the gathered box reaches beyond the ray on each side: a car at town speed crosses it in a few steps.
constexpr float Margin = 1.5f;

struct Statics : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // upcast gives null for anything but a rigid body, so just the plain collision objects are
        // kept.
        if (object && !btRigidBody::upcast(object)) found.push_back(object);
        return true;
    }
};

/// Bullet's own triangle test, reporting in world axes as its world ray test does.
struct TriangleRay : btTriangleRaycastCallback {
    TriangleRay(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                btCollisionWorld::RayResultCallback& result)
        : btTriangleRaycastCallback(from, to, result.m_flags), object(object), result(result) {
        // Starts from the nearest hit so far, so a triangle behind something already met on
        // another object is not reported.
        m_hitFraction = result.m_closestHitFraction;
    }
    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int index) override {
        btCollisionWorld::LocalShapeInfo shape;
        shape.m_shapePart = part;
        shape.m_triangleIndex = index;
        // The normal comes in the mesh's axes. Turning it by the basis alone leaves out the
        // position, which a direction must not take on.
        const btVector3 world = object.getWorldTransform().getBasis() * normal;
        btCollisionWorld::LocalRayResult hit(&object, &shape, world, fraction);
        // The returned fraction becomes the limit for this mesh's next triangles.
        return result.addSingleResult(hit, true);
    }
    const btCollisionObject& object;
    btCollisionWorld::RayResultCallback& result;
};

}  // namespace

void WheelGround::Cover(const btCollisionWorld& world, const btVector3& from, const btVector3& to, uint64_t epoch) {
    btVector3 rayLow = from, rayHigh = from;
    rayLow.setMin(to);
    rayHigh.setMax(to);
    // Both tests are needed: the box may still hold the ray after a static has changed, and
    // unchanged statics say nothing about ground outside the box.
    if (epoch == gatheredAt && BoxInside(rayLow, rayHigh, low, high)) return;
    const btVector3 margin(Margin, Margin, Margin);
    // A ray from height 2 down to 1 at x = 10 gathers x from 8.5 to 11.5 and heights from -0.5 to
    // 3.5.
    low = rayLow - margin;
    high = rayHigh + margin;
    gatheredAt = epoch;
    Gather(world);
}

void WheelGround::Gather(const btCollisionWorld& world) {
    meshes.clear();
    others.clear();
    Statics statics;
    const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(low, high, statics);
    for (const btCollisionObject* object : statics.found) Take(*object);
}

void WheelGround::Take(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        others.push_back(&object);
        return;
    }
    btVector3 localLow, localHigh;
    // The box that encloses the turned one is larger, never smaller, so no triangle is lost: a
    // square 3 wide turned by 45 degrees asks for about 4.2.
    btTransformAabb(low, high, 0, object.getWorldTransform().inverse(), localLow, localHigh);
    Mesh& mesh = meshes.emplace_back();
    mesh.object = &object;
    TriangleKeeper corners(mesh.triangles);
    static_cast<const btConcaveShape*>(shape)->processAllTriangles(&corners, localLow, localHigh);
    // The broadphase compares boxes only, so a large mesh can be found without one triangle near
    // the wheel.
    if (mesh.triangles.empty()) meshes.pop_back();
}

void WheelGround::Cast(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) const {
    for (const Mesh& mesh : meshes) {
        // The kept triangles bypass Bullet's world ray test, so the caller's filter has to be
        // asked here.
        if (!result.needsCollision(ProxyOf(*mesh.object))) continue;
        // A rigid move keeps the proportions along the ray, so fractions found in mesh axes
        // compare directly with those of other objects.
        const btTransform toLocal = mesh.object->getWorldTransform().inverse();
        const btVector3 localFrom = toLocal * from, localTo = toLocal * to;
        btVector3 rayLow = localFrom, rayHigh = localFrom;
        rayLow.setMin(localTo);
        rayHigh.setMax(localTo);
        TriangleRay ray(localFrom, localTo, *mesh.object, result);
        for (const KeptTriangle& triangle : mesh.triangles) {
            // Both boxes are in mesh axes. This spares most of the gathered triangles the full
            // test, as the box reaches well beyond the ray.
            if (!TestAabbAgainstAabb2(rayLow, rayHigh, triangle.low, triangle.high)) continue;
            btVector3 corners[3] = {triangle.corners[0], triangle.corners[1], triangle.corners[2]};
            ray.processTriangle(corners, triangle.part, triangle.index);
        }
    }
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    for (const btCollisionObject* object : others) {
        if (!result.needsCollision(ProxyOf(*object))) continue;
        btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), object->getCollisionShape(),
                                        object->getWorldTransform(), result);
    }
}

}  // namespace kerbside
