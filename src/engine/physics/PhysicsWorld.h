#pragma once

// The physics device's own header: it brings in Bullet, so only the device's sources include it.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeVolume.h"
#include "engine/physics/TriggerGrid.h"
#include "engine/physics/WheelGround.h"

namespace kerbside {

class Joint;
class WheelCollider;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

struct RigidPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    static RigidPose Of(const Object& object) { return {object.Position(), object.Rotation()}; }
    RigidPose operator*(const RigidPose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    RigidPose Inverse() const {
        const Quat turn = kerbside::Inverse(rotation);
        return {turn * -position, turn};
    }
    btTransform ToBullet() const { return btTransform(kerbside::ToBullet(rotation), kerbside::ToBullet(position)); }
    static RigidPose FromBullet(const btTransform& t) {
        return {kerbside::FromBullet(t.getOrigin()), kerbside::FromBullet(t.getRotation())};
    }
};

/// Hands Bullet a kinematic body's goal for each sub-step; Bullet derives the body's velocity from it.
struct KinematicGoal : btMotionState {
    btTransform goal = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = goal; }
    void setWorldTransform(const btTransform&) override {}
};

/// What Bullet's objects point back to.
enum class BulletOwner { Body = 1, StaticCollider = 2 };

struct BodyCore {
    explicit BodyCore(Rigidbody& owner);

    Rigidbody& owner;
    btCompoundShape shape{true, 0};
    KinematicGoal motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> solids;    ///< in the order of the shape's children
    std::vector<Collider*> attached;  ///< every collider that belongs to this body, wheels and triggers too
    std::vector<WheelCollider*> wheels;
    std::vector<WheelGround> grounds;  ///< what lies around each wheel's ray, by the wheel's place in `wheels`
    Vec3 appliedCenter{0};             ///< metres in the object's axes: where the Bullet body's origin sits
    RigidPose previous, current;       ///< object poses before and after the last step, for drawing between them
    uint32_t writtenVersion = ~0u;
    int layer = -1;
    bool inWorld = false;
    bool needsShape = true;
    bool kinematicInWorld = false;
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    std::optional<std::pair<btTransform, btTransform>> glide;  ///< a kinematic body's path through this step
    btVector3 velocityBefore{0, 0, 0}, spinBefore{0, 0, 0};    ///< as the last solve began, for collision reports
    // Amounts gathered until the next step.
    Vec3 force{0}, torque{0}, impulse{0}, angularImpulse{0};

    RigidPose ObjectPose() const;
};

struct ColliderCore {
    uint64_t serial = 0;  ///< order of enabling, for a stable order of reports
    uint32_t slot = ~0u;  ///< place in the world's registry
    BodyCore* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> staticObject;
    uint32_t staticVersion = ~0u;
    uint32_t volumeVersion = ~0u;  ///< the pose version for which a body's collider last worked out its volume
    Vec3 shapeScale{0};            ///< the object's scale when the shape was made
    int staticLayer = -1;
    bool reshape = true;
    bool hasVolume = false;
    ShapeVolume volume;
    Bounds bounds;
};

/// A Bullet shape for the volume, placed on `probe`, to ask Bullet what the volume touches.
std::unique_ptr<btConvexShape> ProbeShape(const ShapeVolume& volume, btCollisionObject& probe);

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// Something about which collider belongs where, or their shapes, has changed.
    void MarkDirty() { dirty = true; }
    void MarkJointsDirty() { jointsDirty = true; }

    void Step(float seconds);
    void RestoreExactPoses();
    void DrawBetweenSteps(float blend);

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layerMasks[a] >> b & 1; }
    /// The layers that solid colliders on `layer` meet, as bits.
    uint32_t CollidingLayers(int layer) const { return layerMasks[layer]; }

    /// The nearest solid thing on a wheel's ray, for `result`: the statics that `ground` keeps, then the bodies of
    /// `nearby` that the ray's bounds meet.
    void CastWheel(WheelGround& ground, const btVector3& from, const btVector3& to,
                   const std::vector<btRigidBody*>& nearby, btCollisionWorld::RayResultCallback& result);
    /// The bodies in Bullet's world whose broadphase bounds meet the box.
    std::vector<btRigidBody*> BodiesWithin(const btVector3& low, const btVector3& high) const;
    /// Bullet's sweep of a sphere through the world, less the time-of-impact searches that could only find 0.
    void SweepSphere(const btSphereShape& sphere, const btVector3& from, const btVector3& to,
                     btCollisionWorld::ConvexResultCallback& result);
    std::vector<RaycastHit> Cast(Ray ray, float radius, float maxDistance, LayerMask layers, QueryTriggers triggers,
                                 bool all);
    std::vector<Ref<Collider>> Overlap(const ShapeVolume& volume, LayerMask layers, QueryTriggers triggers);

    /// The collider behind a Bullet object and, for a body, the index of its child shape.
    static Collider* ColliderOf(const btCollisionObject* object, int child);
    btDiscreteDynamicsWorld& Dynamics() { return *dynamics; }
    float LastStep() const { return lastStep; }

private:
    struct TriggerPair {
        Ref<Collider> first, second;
    };
    struct Touch {
        Ref<Collider> first, second;
        Collision onFirst, onSecond;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    void Sync();
    void Reassign();
    void ApplySettings(BodyCore& core);
    void AddStatic(Collider& collider);
    void RemoveStatic(Collider& collider);
    void RebuildShape(BodyCore& core);
    void RollWheels(BodyCore& core);
    void SyncStatic(Collider& collider);
    void ReaddBody(BodyCore& core);
    void RemakeJoints();
    void TeleportMovedBodies();
    void PrepareBodies(float seconds);
    void SolveWheels(float seconds);
    void RunSubSteps(float seconds);
    void WriteBack();

    void RefreshVolumes();
    std::map<PairKey, TriggerPair> FindTriggerPairs();
    std::map<PairKey, Touch> FindTouches() const;
    void ReportContacts();
    bool Live(const Ref<Collider>& collider) const;
    bool TouchesMesh(const ShapeVolume& volume, const btCollisionObject& mesh);
    bool Collide(const Collider& a, const Collider& b) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<DynamicsWorld> dynamics;

    std::vector<BodyCore*> bodies;     ///< in the order of enabling
    std::vector<Collider*> colliders;  ///< by slot; null for a free slot
    std::vector<uint32_t> freeSlots;
    std::vector<Joint*> joints;
    TriggerGrid grid;
    std::map<PairKey, TriggerPair> triggerPairs;
    std::map<PairKey, Touch> touches;
    std::vector<uint32_t> scratch;
    uint32_t layerMasks[LayerCount];
    Vec3 gravity{0, -9.81f, 0};
    uint64_t nextSerial = 1;
    uint64_t staticEpoch = 0;  ///< counts changes to the static colliders in Bullet's world
    float lastStep = Time::FixedDelta;
    bool dirty = true;
    bool jointsDirty = true;
};

}  // namespace kerbside
