// Sphere casts: Bullet's own sweep, object by object, but a mesh's triangles that the sphere already reaches into
// where it sets out are passed over without Bullet's costly time-of-impact search: it would find them at distance 0,
// and a sweep reports nothing there. A camera's wide sight sphere starts inside much of the road. So are the
// triangles whose plane the sphere keeps clear of all the way, which Bullet would search in vain.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/PhysicsWorld.h"

namespace kerbside {
namespace {

/// Metres by which a triangle must lie inside the sphere to be passed over: well beyond Bullet's own tolerance.
constexpr float SureOverlap = 0.01f;

/// The point of the triangle nearest to `p`.
btVector3 NearestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const float d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const float d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// Bullet's sweep against each triangle, as its world query makes it, less the triangles the sphere starts in.
struct TriangleSweep : btTriangleConvexcastCallback {
    TriangleSweep(const btSphereShape& sphere, const btTransform& from, const btTransform& to,
                  const btCollisionObject& object, const btBvhTriangleMeshShape& mesh,
                  btCollisionWorld::ConvexResultCallback& result)
        : btTriangleConvexcastCallback(&sphere, from, to, object.getWorldTransform(), mesh.getMargin()),
          object(object),
          result(result),
          start(object.getWorldTransform().invXform(from.getOrigin())),
          end(object.getWorldTransform().invXform(to.getOrigin())),
          inside(sphere.getRadius() + mesh.getMargin() - SureOverlap),
          beyond(sphere.getRadius() + mesh.getMargin() + SureOverlap) {
        m_hitFraction = result.m_closestHitFraction;
    }
    void processTriangle(btVector3* triangle, int part, int index) override {
        if (inside > 0 &&
            start.distance2(NearestOnTriangle(start, triangle[0], triangle[1], triangle[2])) < inside * inside) {
            return;
        }
        if (StaysClearOfPlane(triangle)) return;
        btTriangleConvexcastCallback::processTriangle(triangle, part, index);
    }
    /// Whether the sphere stays on one side of the triangle's plane, further from it than it reaches, all the way.
    bool StaysClearOfPlane(const btVector3* triangle) const {
        const btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        const float length = normal.length();
        if (length <= 0) return false;
        const float from = normal.dot(start - triangle[0]) / length, to = normal.dot(end - triangle[0]) / length;
        return (from > beyond && to > beyond) || (from < -beyond && to < -beyond);
    }
    btScalar reportHit(const btVector3& normal, const btVector3& point, btScalar fraction, int part,
                       int index) override {
        if (fraction > result.m_closestHitFraction) return fraction;
        btCollisionWorld::LocalShapeInfo shape;
        shape.m_shapePart = part;
        shape.m_triangleIndex = index;
        btCollisionWorld::LocalConvexResult hit(&object, &shape, normal, point, fraction);
        return result.addSingleResult(hit, true);
    }

    const btCollisionObject& object;
    btCollisionWorld::ConvexResultCallback& result;
    btVector3 start, end;  ///< the sphere's centre where it sets out and where it would end, in the mesh's axes
    float inside;          ///< metres from the start within which a triangle is surely reached into
    float beyond;          ///< metres from a triangle's plane beyond which the sphere surely does not reach it
};

void SweepMesh(const btSphereShape& sphere, const btTransform& from, const btTransform& to,
               const btCollisionObject& object, btCollisionWorld::ConvexResultCallback& result) {
    const auto& mesh = static_cast<const btBvhTriangleMeshShape&>(*object.getCollisionShape());
    const btTransform toMesh = object.getWorldTransform().inverse();
    TriangleSweep sweep(sphere, from, to, object, mesh, result);
    btVector3 low, high;
    sphere.getAabb(btTransform(toMesh.getBasis() * to.getBasis()), low, high);
    // Bullet's walk of its tree changes nothing, though it is not marked so.
    const_cast<btBvhTriangleMeshShape&>(mesh).performConvexcast(&sweep, toMesh * from.getOrigin(),
                                                                toMesh * to.getOrigin(), low, high);
}

/// Visits what the broadphase finds along the sweep, as Bullet's world sweep does.
struct SweepVisitor : btBroadphaseRayCallback {
    SweepVisitor(const btSphereShape& sphere, const btTransform& from, const btTransform& to,
                 btCollisionWorld::ConvexResultCallback& result)
        : sphere(sphere), from(from), to(to), result(result) {
        const btVector3 along = to.getOrigin() - from.getOrigin();
        const btVector3 direction = along.fuzzyZero() ? btVector3(0, 0, 0) : along.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(along);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        if (object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
            SweepMesh(sphere, from, to, *object, result);
        } else {
            btCollisionWorld::objectQuerySingle(&sphere, from, to, object, object->getCollisionShape(),
                                                object->getWorldTransform(), result, 0);
        }
        return true;
    }

    const btSphereShape& sphere;
    const btTransform &from, &to;
    btCollisionWorld::ConvexResultCallback& result;
};

}  // namespace

void PhysicsWorld::SweepSphere(const btSphereShape& sphere, const btVector3& from, const btVector3& to,
                               btCollisionWorld::ConvexResultCallback& result) {
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    btVector3 low, high;
    sphere.getAabb(btTransform::getIdentity(), low, high);
    SweepVisitor visitor(sphere, start, end, result);
    broadphase->rayTest(from, to, visitor, low, high);
}

}  // namespace kerbside
