// Sphere casts: Bullet's broadphase finds what lies along the sweep, and Bullet sweeps the sphere against each shape
// but a mesh. Against a mesh's triangles the sweep is worked out in closed form: where the sphere first meets the
// triangle's face, one of its edges or one of its corners. Bullet's own answer, a time-of-impact search by steps
// for each triangle, cost a camera's clear-sight cast more than all else it does. A triangle that the sphere already
// reaches into where it sets out is not reported: a sweep reports nothing at distance 0.

#include <cmath>
#include <optional>

#include "engine/physics/PhysicsWorld.h"

namespace kerbside {
namespace {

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

/// The first share of the way along `path` from `start` at which a point comes within `radius` of `corner`.
std::optional<float> MeetCorner(const btVector3& start, const btVector3& path, const btVector3& corner, float radius) {
    const btVector3 away = start - corner;
    const float a = path.length2(), b = away.dot(path), c = away.length2() - radius * radius;
    const float discriminant = b * b - a * c;
    if (a <= 0 || b >= 0 || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

/// The same for the segment from `p` to `q`, met between its ends; its ends are corners.
std::optional<float> MeetEdge(const btVector3& start, const btVector3& path, const btVector3& p, const btVector3& q,
                              float radius) {
    const btVector3 edge = q - p, away = start - p;
    const float ee = edge.length2(), ed = edge.dot(path), ea = edge.dot(away);
    const float a = ee * path.length2() - ed * ed;
    const float b = ee * away.dot(path) - ed * ea;
    const float c = ee * (away.length2() - radius * radius) - ea * ea;
    const float discriminant = b * b - a * c;
    if (a <= 1e-12f * ee || b >= 0 || discriminant < 0) return std::nullopt;
    const float share = (-b - std::sqrt(discriminant)) / a;
    const float along = (ea + share * ed) / ee;
    if (along < 0 || along > 1) return std::nullopt;
    return share;
}

/// Whether a point in the triangle's plane lies inside it, `facing` being the triangle's own (unit-less) normal.
bool Within(const btVector3* corner, const btVector3& facing, const btVector3& point) {
    for (int i = 0; i < 3; ++i) {
        if ((corner[(i + 1) % 3] - corner[i]).cross(point - corner[i]).dot(facing) < 0) return false;
    }
    return true;
}

/// Where a moving sphere first touches a triangle.
struct Meeting {
    float share = 0;  ///< of the way along
    btVector3 point;  ///< on the triangle
};

/// A sphere of `radius` moving from `start` along `path`, in the mesh's axes.
std::optional<Meeting> MeetTriangle(const btVector3* corner, const btVector3& start, const btVector3& path,
                                    float radius) {
    const btVector3 facing = (corner[1] - corner[0]).cross(corner[2] - corner[0]);
    const float area = facing.length();
    if (area <= 0) return std::nullopt;
    btVector3 normal = facing / area;
    float from = normal.dot(start - corner[0]);
    if (from < 0) {
        normal = -normal;
        from = -from;
    }
    const float approach = -normal.dot(path);
    if (from > radius && approach > 0 && from - radius <= approach) {
        const float share = (from - radius) / approach;
        const btVector3 touch = start + path * share - normal * radius;
        // On the face: nothing of the triangle can be met sooner. A touch on the rim is left to the edges.
        if (Within(corner, facing, touch)) return Meeting{share, touch};
    }
    std::optional<float> first;
    const auto keep = [&](std::optional<float> share) {
        if (share && *share >= 0 && *share <= 1 && (!first || *share < *first)) first = share;
    };
    for (int i = 0; i < 3; ++i) {
        keep(MeetEdge(start, path, corner[i], corner[(i + 1) % 3], radius));
        keep(MeetCorner(start, path, corner[i], radius));
    }
    if (!first) return std::nullopt;
    const btVector3 centre = start + path * *first;
    return Meeting{*first, NearestOnTriangle(centre, corner[0], corner[1], corner[2])};
}

/// The sweep against each triangle that the mesh's tree finds along it.
struct TriangleSweep : btTriangleCallback {
    TriangleSweep(const btSphereShape& sphere, const btTransform& from, const btTransform& to,
                  const btCollisionObject& object, const btBvhTriangleMeshShape& mesh,
                  btCollisionWorld::ConvexResultCallback& result)
        : object(object),
          result(result),
          start(object.getWorldTransform().invXform(from.getOrigin())),
          path(object.getWorldTransform().invXform(to.getOrigin()) - start),
          reach(sphere.getRadius() + mesh.getMargin()) {}

    void processTriangle(btVector3* triangle, int part, int index) override {
        if (start.distance2(NearestOnTriangle(start, triangle[0], triangle[1], triangle[2])) <= reach * reach) return;
        if (StaysClearOfPlane(triangle)) return;
        const std::optional<Meeting> meeting = MeetTriangle(triangle, start, path, reach);
        if (!meeting || meeting->share <= 0 || meeting->share > result.m_closestHitFraction) return;
        const btTransform& toWorld = object.getWorldTransform();
        const btVector3 centre = start + path * meeting->share;
        const btVector3 normal = toWorld.getBasis() * (centre - meeting->point).normalized();
        btCollisionWorld::LocalShapeInfo shape;
        shape.m_shapePart = part;
        shape.m_triangleIndex = index;
        btCollisionWorld::LocalConvexResult hit(&object, &shape, normal, toWorld * meeting->point, meeting->share);
        result.addSingleResult(hit, true);
    }
    /// Whether the sphere stays on one side of the triangle's plane, further from it than it reaches, all the way.
    bool StaysClearOfPlane(const btVector3* triangle) const {
        const btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        const float length = normal.length();
        if (length <= 0) return false;
        const float from = normal.dot(start - triangle[0]) / length;
        const float to = normal.dot(start + path - triangle[0]) / length;
        return (from > reach && to > reach) || (from < -reach && to < -reach);
    }

    const btCollisionObject& object;
    btCollisionWorld::ConvexResultCallback& result;
    btVector3 start, path;  ///< the sphere's centre where it sets out, and the way it goes, in the mesh's axes
    float reach;            ///< metres from a triangle at which the sphere touches it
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
