// Ray, sphere and volume queries: Bullet for solid colliders, the device's own volumes for triggers.

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace kerbside {
namespace {

/// Beyond this a ray is as good as endless.
constexpr float LongestCast = 100000;

// Takes null, so callers can pass on a lookup that found no collider.
bool Wanted(const Collider* collider, LayerMask layers) { return collider && layers.Has(collider->Owner().Layer()); }

// The rigidbody stays null for a collider that belongs to no body.
RaycastHit HitOn(Collider& collider, Vec3 point, Vec3 normal, float distance) {
    RaycastHit hit{point, normal, distance, collider, nullptr};
    if (collider.Core().body) hit.rigidbody = collider.Core().body->owner;
    return hit;
}

/// Keeps the nearest hit on each collider.
class HitList {
public:
    // A mesh can report many triangles on one ray, and they arrive in no set order, so a later hit
    // replaces the kept one only if it is nearer.
    void Take(Collider& collider, Vec3 point, Vec3 normal, float distance) {
        for (RaycastHit& hit : hits) {
            if (hit.collider.Get() != &collider) continue;
            if (distance < hit.distance) hit = HitOn(collider, point, normal, distance);
            return;
        }
        hits.push_back(HitOn(collider, point, normal, distance));
    }
    // Moves the hits out, so it is meant to be called once, at the end. Hits at equal distance
    // stay in the order they came, and without all only the nearest remains.
    std::vector<RaycastHit> Sorted(bool all) {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        if (!all && hits.size() > 1) hits.resize(1);
        return std::move(hits);
    }

private:
    std::vector<RaycastHit> hits;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(HitList& hits, Ray ray, float length, LayerMask layers, bool all)
        : hits(hits), ray(ray), length(length), layers(layers), all(all) {
        // Every filter bit is set, because layers are tested on the collider found for each hit
        // and not on the Bullet object.
        m_collisionFilterGroup = m_collisionFilterMask = ~0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = PhysicsWorld::ColliderOf(result.m_collisionObject, child);
        // The unchanged fraction lets the ray go on, so a collider on an unwanted layer hides
        // nothing behind it.
        if (!Wanted(collider, layers)) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        // A fraction of 0.25 on a ray of length 40 is 10 metres.
        const float distance = result.m_hitFraction * length;
        hits.Take(*collider, ray.At(distance), Normalized(FromBullet(normal)), distance);
        m_collisionObject = result.m_collisionObject;
        // Shortening the ray drops everything farther away. When all hits are wanted the fraction
        // stays as it was, so colliders behind this one are still reported.
        if (!all) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    HitList& hits;
    Ray ray;
    float length;
    LayerMask layers;
    bool all;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(HitList& hits, Ray ray, float length, LayerMask layers, bool all)
        : hits(hits), ray(ray), length(length), layers(layers), all(all) {
        m_collisionFilterGroup = m_collisionFilterMask = ~0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A sphere that already touches something at its start gives fraction 0; such a collider
        // is passed over, and the sweep can still find what lies ahead.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = PhysicsWorld::ColliderOf(result.m_hitCollisionObject, child);
        if (!Wanted(collider, layers)) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        // The distance is how far the sphere's centre has travelled, not how far the touched point
        // lies from the origin.
        hits.Take(*collider, FromBullet(result.m_hitPointLocal), Normalized(FromBullet(normal)),
                  result.m_hitFraction * length);
        if (!all) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    HitList& hits;
    Ray ray;
    float length;
    LayerMask layers;
    bool all;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& probe, LayerMask layers) : probe(probe), layers(layers) {
        m_collisionFilterGroup = m_collisionFilterMask = ~0;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int childA,
                             const btCollisionObjectWrapper* b, int, int childB) override {
        // Bullet also reports near pairs with a gap between them; a positive distance means they
        // do not touch.
        if (point.getDistance() > 0) return 0;
        // The probe can come as either of the two objects, so the other one and its child index
        // are picked to match.
        const bool probeFirst = a->getCollisionObject() == &probe;
        Collider* collider =
            PhysicsWorld::ColliderOf((probeFirst ? b : a)->getCollisionObject(), probeFirst ? childB : childA);
        // One pair of shapes can give several contact points, but the collider is listed once.
        if (Wanted(collider, layers) && std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0;
    }

    const btCollisionObject& probe;
    LayerMask layers;
    std::vector<Collider*> found;
};

}  // namespace

// The probe holds only a raw pointer to the shape, so the caller must keep the returned shape for
// as long as the probe is used.
std::unique_ptr<btConvexShape> ProbeShape(const ShapeVolume& volume, btCollisionObject& probe) {
    std::unique_ptr<btConvexShape> shape;
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin(ToBullet(volume.center));
    switch (volume.kind) {
        case ShapeVolume::Kind::Box: {
            shape = std::make_unique<btBoxShape>(ToBullet(volume.half));
            // The box's axes become the columns of a rotation, so they have to be perpendicular
            // and of unit length.
            const glm::mat3 basis(volume.axes[0], volume.axes[1], volume.axes[2]);
            pose.setRotation(ToBullet(glm::quat_cast(basis)));
            break;
        }
        case ShapeVolume::Kind::Sphere: shape = std::make_unique<btSphereShape>(volume.radius); break;
        case ShapeVolume::Kind::Capsule: {
            const Vec3 along = volume.b - volume.a;
            // Bullet's capsule stands along its Y axis, and its height runs between the centres of
            // the two end spheres, which is the distance from a to b.
            shape = std::make_unique<btCapsuleShape>(volume.radius, Length(along));
            // With both ends in one place there is no direction to turn to, and dividing by the
            // length would fail; the capsule is then a sphere.
            if (Length(along) > 0) pose.setRotation(ToBullet(FromToRotation(Axis::Up, along / Length(along))));
            break;
        }
    }
    // A box's margin would reach beyond its faces.
    shape->setMargin(0);
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(pose);
    return shape;
}

void PhysicsWorld::CastWheel(WheelGround& ground, const btVector3& from, const btVector3& to,
                             const std::vector<btRigidBody*>& nearby, btCollisionWorld::RayResultCallback& result) {
    // Cover has to run first, as Cast sees only what was gathered. The statics and the bodies
    // below share one result, so the nearest hit of both wins.
    ground.Cover(*dynamics, from, to, staticEpoch);
    ground.Cast(from, to, result);
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    for (btRigidBody* body : nearby) {
        btBroadphaseProxy* proxy = body->getBroadphaseHandle();
        // The bodies were found for all the wheels' rays together, so each is tested again against
        // the box of this single ray.
        if (!result.needsCollision(proxy) || !TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax))
            continue;
        btCollisionWorld::rayTestSingle(start, end, body, body->getCollisionShape(), body->getWorldTransform(), result);
    }
}

std::vector<btRigidBody*> PhysicsWorld::BodiesWithin(const btVector3& low, const btVector3& high) const {
    std::vector<btRigidBody*> found;
    // Goes through the device's own list, so statics never appear. Bodies out of the world or
    // without a proxy have no bounds to compare.
    for (BodyCore* core : bodies) {
        const btBroadphaseProxy* proxy = core->body->getBroadphaseHandle();
        if (core->inWorld && proxy && TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax))
            found.push_back(core->body.get());
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::Cast(Ray ray, float radius, float maxDistance, LayerMask layers,
                                           QueryTriggers triggers, bool all) {
    // Brings the colliders and their volumes up to date first, since both the Bullet query and the
    // trigger tests below depend on them.
    Sync();
    RefreshVolumes();
    ray.direction = Normalized(ray.direction);
    // Written as a negated comparison so that a distance that is not a number is turned away along
    // with negative ones.
    if (ray.direction == Vec3(0) || !(maxDistance >= 0)) return {};
    // An infinite distance becomes a finite length, as the ray's end and the fractions times
    // length would otherwise be meaningless.
    const float length = std::min(maxDistance, LongestCast);
    HitList hits;
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.At(length));
    if (radius <= 0) {
        RayCollector collector(hits, ray, length, layers, all);
        dynamics->rayTest(from, to, collector);
    } else {
        const btSphereShape sphere(radius);
        SweepCollector collector(hits, ray, length, layers, all);
        SweepSphere(sphere, from, to, collector);
    }
    if (triggers == QueryTriggers::Hit) {
        // Triggers are tested one by one against their volumes. One behind a solid hit is still
        // taken, and Sorted then settles which is nearest.
        for (Collider* collider : colliders) {
            if (!collider || !collider->IsTrigger() || !Wanted(collider, layers)) continue;
            const ColliderCore& core = collider->Core();
            if (!core.hasVolume) continue;
            const std::optional<float> distance = CastAgainst(core.volume, ray, length, std::max(radius, 0.f));
            if (!distance) continue;
            // For a sphere this is its centre at the moment of touching. Going back by the radius
            // gives the touched point: with radius 0.5 and an upward normal, a centre at height 2
            // touches at 1.5.
            const Vec3 centre = ray.At(*distance);
            const Vec3 normal = SurfaceNormal(core.volume, centre);
            hits.Take(*collider, centre - normal * std::max(radius, 0.f), normal, *distance);
        }
    }
    return hits.Sorted(all);
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const ShapeVolume& volume, LayerMask layers, QueryTriggers triggers) {
    Sync();
    RefreshVolumes();
    btCollisionObject probe;
    const std::unique_ptr<btConvexShape> shape = ProbeShape(volume, probe);
    OverlapCollector collector(probe, layers);
    // The probe is never added to the world; it serves this one test, while its shape is still
    // alive.
    dynamics->contactTest(&probe, collector);
    std::vector<Ref<Collider>> found(collector.found.begin(), collector.found.end());
    // Bullet's test has supplied the solid colliders by now, so without triggers the answer is
    // complete.
    if (triggers == QueryTriggers::Ignore) return found;
    for (Collider* collider : colliders) {
        if (!collider || !collider->IsTrigger() || !Wanted(collider, layers)) continue;
        const ColliderCore& core = collider->Core();
        if (core.hasVolume && Overlaps(volume, core.volume)) found.emplace_back(*collider);
    }
    return found;
}

}  // namespace kerbside
