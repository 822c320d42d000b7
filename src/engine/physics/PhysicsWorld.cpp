#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Joints.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"

namespace kerbside {
namespace {

/// Without sub-steps a car at top speed tunnels through walls; no sub-step may carry a body further than this.
constexpr float MetresPerSubStep = 0.25f;
constexpr int MostSubSteps = 16;

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int childA,
                      const btCollisionObjectWrapper* b, int, int childB) {
    const Collider* first = PhysicsWorld::ColliderOf(a->getCollisionObject(), childA);
    const Collider* second = PhysicsWorld::ColliderOf(b->getCollisionObject(), childB);
    if (!first || !second) return false;
    point.m_combinedFriction = (first->Material().friction + second->Material().friction) / 2;
    point.m_combinedRestitution = (first->Material().bounce + second->Material().bounce) / 2;
    return true;
}

btVector3 FreeAxes(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {IsFrozen(frozen, x) ? 0.f : 1.f, IsFrozen(frozen, y) ? 0.f : 1.f, IsFrozen(frozen, z) ? 0.f : 1.f};
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

BodyCore* NearestBody(const Collider& collider) {
    for (const Object* object = &collider.Owner(); object; object = object->Parent().Get()) {
        BodyCore* found = nullptr;
        object->ForEach<Rigidbody>([&](Rigidbody& body) {
            if (!found) found = body.Core();
        });
        if (found) return found;
    }
    return nullptr;
}

RigidPose ColliderPose(const Collider& collider) {
    return {collider.Owner().PointToWorld(collider.Center()), collider.Owner().Rotation()};
}

}  // namespace

BodyCore::BodyCore(Rigidbody& owner) : owner(owner) {}

RigidPose BodyCore::ObjectPose() const {
    const RigidPose bullet = RigidPose::FromBullet(body->getWorldTransform());
    return {bullet.position - bullet.rotation * appliedCenter, bullet.rotation};
}

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get())) {
    dynamics->setGravity(ToBullet(gravity));
    std::fill(std::begin(layerMasks), std::end(layerMasks), ~0u);
    gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
    for (Joint* joint : joints) {
        if (joint->constraint) dynamics->removeConstraint(joint->constraint.get());
        joint->constraint.reset();
    }
    for (BodyCore* core : bodies) dynamics->removeRigidBody(core->body.get());
    for (Collider* collider : colliders) {
        if (collider) RemoveStatic(*collider);
    }
}

void PhysicsWorld::Add(Rigidbody& owner) {
    BodyCore& core = *owner.Core();
    const RigidPose pose = RigidPose::Of(owner.Owner());
    core.motion.goal = pose.ToBullet();
    btRigidBody::btRigidBodyConstructionInfo info(owner.Mass(), &core.motion, &core.shape, btVector3(1, 1, 1));
    info.m_linearDamping = info.m_angularDamping = 0;
    core.body = std::make_unique<btRigidBody>(info);
    core.body->setUserPointer(&core);
    core.body->setUserIndex(static_cast<int>(BulletOwner::Body));
    core.body->setCollisionFlags(core.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    core.previous = core.current = pose;
    core.writtenVersion = owner.Owner().PoseVersion();
    bodies.push_back(&core);
    ApplySettings(core);
    ReaddBody(core);
    dirty = jointsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& owner) {
    BodyCore& core = *owner.Core();
    for (Joint* joint : joints) {
        const btTypedConstraint* constraint = joint->constraint.get();
        if (!constraint ||
            (&constraint->getRigidBodyA() != core.body.get() && &constraint->getRigidBodyB() != core.body.get())) {
            continue;
        }
        dynamics->removeConstraint(joint->constraint.get());
        joint->constraint.reset();
    }
    if (core.inWorld) dynamics->removeRigidBody(core.body.get());
    for (Collider* collider : core.attached) collider->Core().body = nullptr;
    std::erase(bodies, &core);
    dirty = jointsDirty = true;
}

void PhysicsWorld::Add(Collider& collider) {
    ColliderCore& core = collider.Core();
    core.serial = nextSerial++;
    if (freeSlots.empty()) {
        core.slot = static_cast<uint32_t>(colliders.size());
        colliders.push_back(&collider);
    } else {
        core.slot = freeSlots.back();
        freeSlots.pop_back();
        colliders[core.slot] = &collider;
    }
    core.staticVersion = ~0u;
    dirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderCore& core = collider.Core();
    RemoveStatic(collider);
    grid.Remove(core.slot);
    if (BodyCore* body = core.body) {
        std::erase(body->attached, &collider);
        std::erase(body->solids, &collider);
        std::erase_if(body->wheels, [&](WheelCollider* wheel) { return wheel == &collider; });
        body->needsShape = true;
        core.body = nullptr;
    }
    colliders[core.slot] = nullptr;
    freeSlots.push_back(core.slot);
    core.slot = ~0u;
    core.hasVolume = false;
    dirty = true;
}

void PhysicsWorld::Add(Joint& joint) {
    joints.push_back(&joint);
    jointsDirty = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    if (joint.constraint) dynamics->removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    std::erase(joints, &joint);
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    dynamics->setGravity(ToBullet(value));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    const auto set = [&](int row, int column) {
        layerMasks[row] = collide ? layerMasks[row] | 1u << column : layerMasks[row] & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    for (BodyCore* core : bodies) ReaddBody(*core);
    for (Collider* collider : colliders) {
        if (collider && collider->Core().staticObject) collider->Core().staticLayer = -1;
    }
}

void PhysicsWorld::Sync() {
    if (dirty) Reassign();
    TeleportMovedBodies();
    for (BodyCore* core : bodies) {
        ApplySettings(*core);
        if (core->needsShape) RebuildShape(*core);
    }
    for (Collider* collider : colliders) {
        if (collider && !collider->Core().body) SyncStatic(*collider);
    }
    if (jointsDirty) RemakeJoints();
}

/// Settles which body each collider belongs to, and makes the shapes that changed.
void PhysicsWorld::Reassign() {
    dirty = false;
    std::map<BodyCore*, std::vector<Collider*>> before;
    for (BodyCore* core : bodies) {
        before[core] = std::move(core->solids);
        core->solids.clear();
        core->attached.clear();
        core->wheels.clear();
    }
    for (Collider* collider : colliders) {
        if (!collider) continue;
        ColliderCore& core = collider->Core();
        BodyCore* body = NearestBody(*collider);
        const bool reshaped = core.reshape;
        if (core.reshape) {
            core.shapeScale = collider->Owner().Scale();
            core.shape = collider->MakeShape(core.shapeScale);
            core.reshape = false;
            core.staticVersion = ~0u;
        }
        core.body = body;
        if (!body) {
            if (reshaped || !core.staticObject) AddStatic(*collider);
            continue;
        }
        RemoveStatic(*collider);
        grid.Remove(core.slot);
        body->attached.push_back(collider);
        if (auto* wheel = dynamic_cast<WheelCollider*>(collider)) body->wheels.push_back(wheel);
        if (collider->IsTrigger() || !core.shape) continue;
        body->solids.push_back(collider);
        if (reshaped) body->needsShape = true;
    }
    for (BodyCore* core : bodies) {
        if (core->solids != before[core]) core->needsShape = true;
    }
}

void PhysicsWorld::ApplySettings(BodyCore& core) {
    const Rigidbody& owner = core.owner;
    btRigidBody& body = *core.body;
    bool readd = owner.Owner().Layer() != core.layer;
    if (owner.IsKinematic() != core.kinematicInWorld) {
        core.kinematicInWorld = owner.IsKinematic();
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (core.kinematicInWorld) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.forceActivationState(core.kinematicInWorld ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0);
        core.motion.goal = body.getWorldTransform();
        if (core.kinematicInWorld) {
            body.setLinearVelocity({0, 0, 0});
            body.setAngularVelocity({0, 0, 0});
        }
        core.needsShape = true;
        readd = true;
    }
    const int gravityFlag = BT_DISABLE_WORLD_GRAVITY;
    const bool usesGravity = owner.UseGravity() && !core.kinematicInWorld;
    if (usesGravity == ((body.getFlags() & gravityFlag) != 0)) {
        body.setFlags(usesGravity ? body.getFlags() & ~gravityFlag : body.getFlags() | gravityFlag);
    }
    body.setGravity(usesGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    const Freeze frozen = owner.Constraints();
    body.setLinearFactor(FreeAxes(frozen, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
    body.setAngularFactor(FreeAxes(frozen, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
    if (readd) ReaddBody(core);
}

void PhysicsWorld::RebuildShape(BodyCore& core) {
    core.needsShape = false;
    const Rigidbody& owner = core.owner;
    while (core.shape.getNumChildShapes() > 0) core.shape.removeChildShapeByIndex(core.shape.getNumChildShapes() - 1);
    const RigidPose pose = RigidPose::Of(owner.Owner());
    const RigidPose toBody = pose.Inverse();
    std::vector<RigidPose> parts;
    Vec3 weighted{0};
    float volume = 0;
    for (const Collider* collider : core.solids) {
        parts.push_back(toBody * ColliderPose(*collider));
        btVector3 low, high;
        collider->Core().shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        const float amount = std::max(size.x() * size.y() * size.z(), 1e-6f);
        weighted += parts.back().position * amount;
        volume += amount;
    }
    core.appliedCenter = owner.centerOfMass ? *owner.centerOfMass : volume > 0 ? weighted / volume : Vec3(0);
    for (size_t i = 0; i < parts.size(); ++i) {
        const RigidPose child{parts[i].position - core.appliedCenter, parts[i].rotation};
        core.shape.addChildShape(child.ToBullet(), core.solids[i]->Core().shape.get());
    }
    core.shape.recalculateLocalAabb();
    const float mass = core.kinematicInWorld ? 0 : owner.Mass();
    btVector3 inertia(mass, mass, mass);
    if (!parts.empty()) core.shape.calculateLocalInertia(mass, inertia);
    for (int axis = 0; axis < 3; ++axis) inertia[axis] = std::max(inertia[axis], mass * 1e-3f);
    core.body->setMassProps(mass, inertia);
    core.body->updateInertiaTensor();
    const btTransform placed = (pose * RigidPose{core.appliedCenter}).ToBullet();
    core.body->setWorldTransform(placed);
    core.body->setInterpolationWorldTransform(placed);
    core.motion.goal = placed;
    // The compound stays the same object, and Bullet's pair algorithms notice its new children by themselves.
    if (core.inWorld) dynamics->updateSingleAabb(core.body.get());
}

void PhysicsWorld::ReaddBody(BodyCore& core) {
    if (core.inWorld) dynamics->removeRigidBody(core.body.get());
    core.layer = core.owner.Owner().Layer();
    dynamics->addRigidBody(core.body.get(), static_cast<int>(1u << core.layer),
                           static_cast<int>(layerMasks[core.layer]));
    core.body->setGravity(core.owner.UseGravity() && !core.kinematicInWorld ? ToBullet(gravity) : btVector3(0, 0, 0));
    core.inWorld = true;
}

void PhysicsWorld::AddStatic(Collider& collider) {
    RemoveStatic(collider);
    ColliderCore& core = collider.Core();
    core.staticVersion = ~0u;
    if (collider.IsTrigger() || !core.shape) return;
    core.staticObject = std::make_unique<btCollisionObject>();
    core.staticObject->setCollisionShape(core.shape.get());
    core.staticObject->setUserPointer(&collider);
    core.staticObject->setUserIndex(static_cast<int>(BulletOwner::StaticCollider));
    core.staticObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                         btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    core.staticLayer = -1;
}

void PhysicsWorld::RemoveStatic(Collider& collider) {
    ColliderCore& core = collider.Core();
    if (!core.staticObject) return;
    if (core.staticLayer >= 0) dynamics->removeCollisionObject(core.staticObject.get());
    core.staticObject.reset();
    core.staticLayer = -1;
}

/// Follows a static collider's object, which game code may move, scale or put on another layer.
void PhysicsWorld::SyncStatic(Collider& collider) {
    ColliderCore& core = collider.Core();
    const Object& owner = collider.Owner();
    if (core.shape && owner.Scale() != core.shapeScale) {
        core.reshape = true;
        dirty = true;
    }
    btCollisionObject* object = core.staticObject.get();
    if (object && owner.Layer() != core.staticLayer) {
        if (core.staticLayer >= 0) dynamics->removeCollisionObject(object);
        core.staticLayer = owner.Layer();
        object->setWorldTransform(ColliderPose(collider).ToBullet());
        dynamics->addCollisionObject(object, static_cast<int>(1u << core.staticLayer),
                                     static_cast<int>(layerMasks[core.staticLayer]));
        core.staticVersion = ~0u;
    }
    const uint32_t version = owner.PoseVersion();
    if (version == core.staticVersion) return;
    core.staticVersion = version;
    if (object) {
        object->setWorldTransform(ColliderPose(collider).ToBullet());
        dynamics->updateSingleAabb(object);
    }
    core.hasVolume = collider.GetVolume(core.volume);
    if (core.hasVolume) {
        core.bounds = core.volume.WorldBounds();
    } else if (object) {
        // A mesh: triggers that reach its box ask Bullet whether they touch its triangles.
        btVector3 low, high;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
        core.bounds = {FromBullet(low), FromBullet(high)};
    } else {
        grid.Remove(core.slot);
        return;
    }
    grid.Insert(core.slot, core.bounds);
}

void PhysicsWorld::RemakeJoints() {
    jointsDirty = false;
    for (Joint* joint : joints) {
        if (joint->constraint && !joint->remake) continue;
        if (joint->constraint) dynamics->removeConstraint(joint->constraint.get());
        joint->constraint = joint->MakeConstraint();
        joint->remake = false;
        if (!joint->constraint) continue;
        dynamics->addConstraint(joint->constraint.get(), true);
        joint->Configure();
    }
}

void PhysicsWorld::TeleportMovedBodies() {
    for (BodyCore* core : bodies) {
        const Object& owner = core->owner.Owner();
        if (owner.PoseVersion() == core->writtenVersion) continue;
        const RigidPose pose = RigidPose::Of(owner);
        if (!Finite(pose.position) || !Finite(Vec3(pose.rotation.x, pose.rotation.y, pose.rotation.z))) {
            Log::Error("{} was moved to a pose that is not finite; it stays where it was", owner.Path());
            const RigidPose kept = core->ObjectPose();
            Object& moved = core->owner.Owner();
            moved.SetPosition(kept.position);
            moved.SetRotation(kept.rotation);
            core->writtenVersion = owner.PoseVersion();
            continue;
        }
        const btTransform placed = (pose * RigidPose{core->appliedCenter}).ToBullet();
        core->body->setWorldTransform(placed);
        core->body->setInterpolationWorldTransform(placed);
        core->motion.goal = placed;
        core->body->activate(true);
        dynamics->updateSingleAabb(core->body.get());
        core->previous = core->current = pose;
        core->writtenVersion = owner.PoseVersion();
    }
}

void PhysicsWorld::PrepareBodies(float seconds) {
    for (BodyCore* core : bodies) {
        Rigidbody& owner = core->owner;
        btRigidBody& body = *core->body;
        core->previous = core->current;
        const RigidPose now = core->ObjectPose();
        const RigidPose goal{core->movePosition.value_or(now.position), core->moveRotation.value_or(now.rotation)};
        const bool moved = core->movePosition || core->moveRotation;
        core->movePosition.reset();
        core->moveRotation.reset();
        core->glide.reset();
        if (core->kinematicInWorld) {
            core->glide.emplace(body.getWorldTransform(), (goal * RigidPose{core->appliedCenter}).ToBullet());
        } else {
            if (moved) {
                const btTransform placed = (goal * RigidPose{core->appliedCenter}).ToBullet();
                body.setWorldTransform(placed);
                body.setInterpolationWorldTransform(placed);
                body.activate(true);
            }
            const bool pushed = core->force != Vec3(0) || core->impulse != Vec3(0) || core->torque != Vec3(0) ||
                                core->angularImpulse != Vec3(0);
            if (pushed) body.activate(true);
            const btVector3 linear = ToBullet(core->force * seconds + core->impulse) * body.getInvMass();
            const btVector3 angular =
                body.getInvInertiaTensorWorld() * ToBullet(core->torque * seconds + core->angularImpulse);
            const float keep = std::max(0.f, 1 - owner.Drag() * seconds);
            const float keepTurning = std::max(0.f, 1 - owner.AngularDrag() * seconds);
            body.setLinearVelocity((body.getLinearVelocity() + linear * body.getLinearFactor()) * keep);
            body.setAngularVelocity((body.getAngularVelocity() + angular * body.getAngularFactor()) * keepTurning);
        }
        core->force = core->torque = core->impulse = core->angularImpulse = Vec3(0);
    }
}

/// A body on wheels never sleeps: its wheels would stop turning with it, and nothing would wake it to drive off.
void PhysicsWorld::SolveWheels(float seconds) {
    for (BodyCore* core : bodies) {
        if (core->wheels.empty() || core->kinematicInWorld) continue;
        core->body->activate(true);
        WheelSolver(*this, *core, seconds).Run();
    }
}

void PhysicsWorld::RunSubSteps(float seconds) {
    float fastest = 0;
    for (BodyCore* core : bodies) {
        core->velocityBefore = core->body->getLinearVelocity();
        core->spinBefore = core->body->getAngularVelocity();
        if (!core->kinematicInWorld) fastest = std::max(fastest, core->velocityBefore.length());
    }
    const int count = Clamp(CeilToInt(fastest * seconds / MetresPerSubStep), 1, MostSubSteps);
    const float part = seconds / static_cast<float>(count);
    for (int step = 1; step <= count; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(count);
        for (BodyCore* core : bodies) {
            if (!core->glide) continue;
            const auto& [from, to] = *core->glide;
            core->motion.goal.setOrigin(from.getOrigin().lerp(to.getOrigin(), share));
            core->motion.goal.setRotation(from.getRotation().slerp(to.getRotation(), share));
        }
        dynamics->stepSimulation(part, 0, part);
    }
}

void PhysicsWorld::WriteBack() {
    for (BodyCore* core : bodies) {
        if (!core->body->isActive() && !core->glide) continue;
        Object& owner = core->owner.Owner();
        core->current = core->ObjectPose();
        owner.SetPosition(core->current.position);
        owner.SetRotation(core->current.rotation);
        core->writtenVersion = owner.PoseVersion();
    }
}

void PhysicsWorld::RestoreExactPoses() {
    for (BodyCore* core : bodies) {
        Object& owner = core->owner.Owner();
        if (core->owner.GetInterpolation() == Rigidbody::Interpolation::None ||
            owner.PoseVersion() != core->writtenVersion) {
            continue;
        }
        owner.SetPosition(core->current.position);
        owner.SetRotation(core->current.rotation);
        core->writtenVersion = owner.PoseVersion();
    }
}

void PhysicsWorld::DrawBetweenSteps(float blend) {
    for (BodyCore* core : bodies) {
        Object& owner = core->owner.Owner();
        if (core->owner.GetInterpolation() == Rigidbody::Interpolation::None ||
            owner.PoseVersion() != core->writtenVersion) {
            continue;
        }
        owner.SetPosition(Lerp(core->previous.position, core->current.position, blend));
        owner.SetRotation(Slerp(core->previous.rotation, core->current.rotation, blend));
        core->writtenVersion = owner.PoseVersion();
    }
}

void PhysicsWorld::Step(float seconds) {
    lastStep = seconds;
    Sync();
    PrepareBodies(seconds);
    SolveWheels(seconds);
    RunSubSteps(seconds);
    WriteBack();
    ReportContacts();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int child) {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(BulletOwner::StaticCollider)) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() != static_cast<int>(BulletOwner::Body)) return nullptr;
    const auto* core = static_cast<const BodyCore*>(object->getUserPointer());
    if (core->solids.empty()) return nullptr;
    return core->solids[child >= 0 && child < static_cast<int>(core->solids.size()) ? child : 0];
}

}  // namespace kerbside
