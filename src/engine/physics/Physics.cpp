/*
 * Gives the rest of the engine its way into physics: static calls look up the engine's Physics and
 * pass settings and queries to the PhysicsWorld it owns. Arguments are checked or tidied here
 * first, while the simulation itself is left to that world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"

namespace kerbside {

Physics::Physics() : world(std::make_unique<PhysicsWorld>()) {}
// Defined where PhysicsWorld is a complete type, which unique_ptr needs in order to delete it.
Physics::~Physics() = default;

// May give null, which callers such as the joints test for, unlike Current, which hands back a
// reference.
Physics* Physics::Find() { return Engine::Current().Find<Physics>(); }

Physics& Physics::Current() { return Engine::Current().Get<Physics>(); }

Vec3 Physics::Gravity() { return Current().world->Gravity(); }
void Physics::SetGravity(Vec3 metresPerSecondSquared) { Current().world->SetGravity(metresPerSecondSquared); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Valid layers run from 0 to LayerCount - 1; a bad one throws here, whereas
    // IsLayerCollisionIgnored answers false.
    if (layerA < 0 || layerA >= LayerCount || layerB < 0 || layerB >= LayerCount) {
        throw std::out_of_range("there is no layer " + std::to_string(std::max(layerA, layerB)));
    }
    // The world records which layers do collide, so the flag is inverted here and again when read
    // back.
    Current().world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::IsLayerCollisionIgnored(int layerA, int layerB) {
    if (layerA < 0 || layerA >= LayerCount || layerB < 0 || layerB >= LayerCount) return false;
    return !Current().world->LayersCollide(layerA, layerB);
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    // A radius of 0 makes the cast a plain ray. The last argument is true only for the two queries
    // that return every hit.
    std::vector<RaycastHit> hits = Current().world->Cast(ray, 0, maxDistance, layers, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    return Current().world->Cast(ray, 0, maxDistance, layers, triggers, true);
}

std::optional<RaycastHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers,
                                              QueryTriggers triggers) {
    std::vector<RaycastHit> hits =
        Current().world->Cast(ray, std::max(radius, 1e-4f), maxDistance, layers, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers,
                                               QueryTriggers triggers) {
    return Current().world->Cast(ray, std::max(radius, 1e-4f), maxDistance, layers, triggers, true);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers) {
    // Here a negative radius is mirrored instead of floored, so -2 searches a sphere of radius 2.
    return Current().world->Overlap(ShapeVolume::Sphere(center, std::abs(radius)), layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                               QueryTriggers triggers) {
    // Half extents lose their signs one by one: (-1, 2, -3) becomes (1, 2, 3), a box measuring 2
    // by 4 by 6.
    return Current().world->Overlap(ShapeVolume::Box(center, rotation, glm::abs(halfExtents)), layers, triggers);
}

void Physics::BeforePhysics() { world->RestoreExactPoses(); }
void Physics::StepPhysics(float seconds) { world->Step(seconds); }
void Physics::AfterPhysics(float blend) { world->DrawBetweenSteps(blend); }

void InstallPhysics(Engine& engine) {
    // This is the instance that Find and Current look up.
    engine.Add<Physics>();
    engine.Types()
        .Add<Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, WheelCollider>()
        .Add<Joint, HingeJoint, FixedJoint>()
        .Add<Rigidbody2D, Collider2D>();
}

}  // namespace kerbside
