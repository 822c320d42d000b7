#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/physics/Queries.h"
#include "engine/scene/System.h"

namespace kerbside {

class Engine;
class PhysicsWorld;

/// Rigid bodies, colliders, joints and wheels in one world, stepped by the frame loop. Each step applies drag, forces
/// and wheels, solves, writes the bodies' poses to their objects, then reports contacts. Game code reaches the world
/// through the static functions.
///
///     const auto hit = Physics::Raycast({position, -Axis::Up}, 10, ground, QueryTriggers::Ignore);
///     if (hit) landing = hit->point;
class Physics final : public System {
public:
    /// As far as a query can reach.
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics() override;

    /// Null when the engine runs without physics.
    static Physics* Find();

    /// Metres a second squared; (0, -9.81, 0) at first.
    static Vec3 Gravity();
    static void SetGravity(Vec3 metresPerSecondSquared);
    /// Things on these two layers pass through each other and report no contacts. Solid colliders on a body go by the
    /// body's layer; triggers and static colliders by their own.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool IsLayerCollisionIgnored(int layerA, int layerB);

    /// The nearest hit along the ray. `ray.direction` need not be of unit length.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = Unlimited,
                                             LayerMask layers = LayerMask::All(),
                                             QueryTriggers triggers = QueryTriggers::Hit);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = Unlimited,
                                              LayerMask layers = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Hit);
    /// A sphere swept along the ray. A collider that already overlaps the start is not reported.
    static std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance = Unlimited,
                                                LayerMask layers = LayerMask::All(),
                                                QueryTriggers triggers = QueryTriggers::Hit);
    static std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance = Unlimited,
                                                 LayerMask layers = LayerMask::All(),
                                                 QueryTriggers triggers = QueryTriggers::Hit);
    /// The enabled colliders that touch the volume, in no promised order.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                    QueryTriggers triggers = QueryTriggers::Hit);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                                 LayerMask layers = LayerMask::All(),
                                                 QueryTriggers triggers = QueryTriggers::Hit);

    void BeforePhysics() override;
    void StepPhysics(float seconds) override;
    void AfterPhysics(float blend) override;

    /// For the device's own components.
    PhysicsWorld& World() { return *world; }

private:
    static Physics& Current();

    std::unique_ptr<PhysicsWorld> world;
};

/// Adds the physics device and registers its components.
void InstallPhysics(Engine& engine);

}  // namespace kerbside
