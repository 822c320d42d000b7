// How the world follows the scene before each step and query: which collider belongs to which body, their shapes,
// static colliders' poses, joints, and bodies moved by code.

#include "engine/core/Log.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"

namespace kerbside {
namespace {

// Bullet multiplies pushes by these factors axis by axis, so 0 blocks an axis and 1 leaves it
// free.
btVector3 FreeAxes(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {IsFrozen(frozen, x) ? 0.f : 1.f, IsFrozen(frozen, y) ? 0.f : 1.f, IsFrozen(frozen, z) ? 0.f : 1.f};
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Climbs from the collider's own object towards the root, so the closest ancestor with a body
// wins. Null means that the collider is static.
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

// Reassign comes first because it marks the bodies whose shape must be rebuilt, and joints come
// last, when the bodies have their final mass and centre. Teleports still use the centre of the
// last rebuild, which is the one the body in the world has.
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
        // A moved-from vector has no promised content, so it is emptied before colliders are added
        // again.
        core->solids.clear();
        core->attached.clear();
        core->wheels.clear();
    }
    for (Collider* collider : colliders) {
        if (!collider) continue;
        ColliderCore& core = collider->Core();
        BodyCore* body = NearestBody(*collider);
        // Remembered because the flag is cleared below, while both the static and the body branch
        // still need to know.
        const bool reshaped = core.reshape;
        if (core.reshape) {
            core.shapeScale = collider->Owner().Scale();
            core.shape = collider->MakeShape(core.shapeScale);
            core.reshape = false;
            // Marks the collider as not yet followed, so that SyncStatic works out its volume and
            // bounds again even if the object has not moved.
            core.staticVersion = core.volumeVersion = ~0u;
        }
        core.body = body;
        if (!body) {
            // A trigger or a collider without a shape gets no staticObject, so it passes here at
            // every Reassign, which just resets its staticVersion.
            if (reshaped || !core.staticObject) AddStatic(*collider);
            continue;
        }
        RemoveStatic(*collider);
        // The grid holds colliders without a body, which SyncStatic puts there; one that has
        // joined a body must leave it.
        grid.Remove(core.slot);
        body->attached.push_back(collider);
        if (auto* wheel = dynamic_cast<WheelCollider*>(collider)) body->wheels.push_back(wheel);
        // Triggers stay attached to the body but are no solids, so they add neither to its
        // compound shape nor to its centre of mass.
        if (collider->IsTrigger() || !core.shape) continue;
        body->solids.push_back(collider);
        // The list of solids can be the same as before while one of them has a new shape, which
        // the comparison below would miss.
        if (reshaped) body->needsShape = true;
    }
    for (BodyCore* core : bodies) {
        // Order counts as well, since the children of the compound are added in the order of
        // solids.
        if (core->solids != before[core]) core->needsShape = true;
    }
}

// Runs for each body at every Sync and compares the owner's settings with what the world was last
// given. Most settings are just set again; a change of layer or of kinematic state also takes the
// body out of the world and back.
void PhysicsWorld::ApplySettings(BodyCore& core) {
    const Rigidbody& owner = core.owner;
    btRigidBody& body = *core.body;
    bool readd = owner.Owner().Layer() != core.layer;
    if (owner.IsKinematic() != core.kinematicInWorld) {
        core.kinematicInWorld = owner.IsKinematic();
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (core.kinematicInWorld) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // Forced, because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, and a body
        // let go could then never sleep.
        body.forceActivationState(core.kinematicInWorld ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0);
        core.motion.goal = body.getWorldTransform();
        if (core.kinematicInWorld) {
            body.setLinearVelocity({0, 0, 0});
            body.setAngularVelocity({0, 0, 0});
        }
        // The mass first: Bullet files a body that it adds with none as static, and never moves it after.
        RebuildShape(core);
        // Needs the rebuilt body, since the speed at each hub is measured from the centre of mass.
        if (!core.kinematicInWorld) RollWheels(core);
        readd = true;
    }
    const int gravityFlag = BT_DISABLE_WORLD_GRAVITY;
    const bool usesGravity = owner.UseGravity() && !core.kinematicInWorld;
    // The flag means the opposite of usesGravity, so the two being equal is the case where the
    // flag is out of date.
    if (usesGravity == ((body.getFlags() & gravityFlag) != 0)) {
        body.setFlags(usesGravity ? body.getFlags() & ~gravityFlag : body.getFlags() | gravityFlag);
    }
    body.setGravity(usesGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    const Freeze frozen = owner.Constraints();
    body.setLinearFactor(FreeAxes(frozen, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
    body.setAngularFactor(FreeAxes(frozen, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
    // Bullet's factors only scale new pushes; the speed a body already had, or was given by code, would carry it on.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    // Left to the end so that a body whose layer and kinematic state both changed is added once,
    // with its final flags and mass.
    if (readd) ReaddBody(core);
}

/// A body let go after moving kinematically keeps the velocity it moved with; its wheels, which stood still meanwhile,
/// are set rolling with it, or the first solve would brake it hard against their grip.
void PhysicsWorld::RollWheels(BodyCore& core) {
    const btRigidBody& body = *core.body;
    for (WheelCollider* wheel : core.wheels) {
        const Object& owner = wheel->Owner();
        const btVector3 hub = ToBullet(owner.PointToWorld(wheel->Center()));
        const Vec3 along = AngleAxis(wheel->steerAngle, owner.Up()) * owner.Forward();
        // Takes in the body's turning as well as its travel, so in a bend the outer wheels get
        // more spin than the inner ones.
        const float ground = Dot(FromBullet(body.getVelocityInLocalPoint(hub - body.getCenterOfMassPosition())), along);
        // At 10 m/s a radius of 0.4 m gives 25 rad/s, and rolling backwards gives a negative spin.
        // The floor keeps a radius of 0 from dividing by zero.
        wheel->Solver().spin = ground / std::max(wheel->radius, 1e-3f);
    }
}

// Bullet takes a body's origin as its centre of mass. The children are therefore shifted back by
// appliedCenter and the body forward by it, which leaves the colliders where they were in the
// world. The solids must have their shapes by now, as Reassign sees to.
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
        // The bounding box in the shape's own axes stands in for its volume. The floor gives a
        // flat shape some weight, so that the sum is not 0 when there are solids.
        const float amount = std::max(size.x() * size.y() * size.z(), 1e-6f);
        weighted += parts.back().position * amount;
        volume += amount;
    }
    // A centre set by the owner wins, then the mean of the solids, then the object's origin.
    // Solids of volume 1 at x = 0 and volume 3 at x = 2 give 6 / 4 = 1.5.
    core.appliedCenter = owner.centerOfMass ? *owner.centerOfMass : volume > 0 ? weighted / volume : Vec3(0);
    for (size_t i = 0; i < parts.size(); ++i) {
        const RigidPose child{parts[i].position - core.appliedCenter, parts[i].rotation};
        core.shape.addChildShape(child.ToBullet(), core.solids[i]->Core().shape.get());
    }
    core.shape.recalculateLocalAabb();
    // Bullet reads a mass of 0 as one that nothing can push, which a kinematic body needs.
    const float mass = core.kinematicInWorld ? 0 : owner.Mass();
    btVector3 inertia(mass, mass, mass);
    if (!parts.empty()) core.shape.calculateLocalInertia(mass, inertia);
    // Bullet treats an inertia of 0 as an axis that cannot turn, and a tiny one would spin at a
    // touch. For a kinematic body the floor is 0 too, so it stays unturnable.
    for (int axis = 0; axis < 3; ++axis) inertia[axis] = std::max(inertia[axis], mass * 1e-3f);
    core.body->setMassProps(mass, inertia);
    core.body->updateInertiaTensor();
    const btTransform placed = (pose * RigidPose{core.appliedCenter}).ToBullet();
    core.body->setWorldTransform(placed);
    core.body->setInterpolationWorldTransform(placed);
    // The motion state must agree with the new placing, or a kinematic body would be drawn back to
    // its old goal.
    core.motion.goal = placed;
    // The compound stays the same object, and Bullet's pair algorithms notice its new children by themselves.
    if (core.inWorld) dynamics->updateSingleAabb(core.body.get());
}

// Bullet fixes a body's group and mask when it is added, so changing them means taking it out
// first. Layer 3 gives the group 1 << 3 = 8.
void PhysicsWorld::ReaddBody(BodyCore& core) {
    if (core.inWorld) dynamics->removeRigidBody(core.body.get());
    core.layer = core.owner.Owner().Layer();
    dynamics->addRigidBody(core.body.get(), static_cast<int>(1u << core.layer),
                           static_cast<int>(layerMasks[core.layer]));
    // Adding a body can give it the world's own gravity, so the body's setting is put back
    // afterwards.
    core.body->setGravity(core.owner.UseGravity() && !core.kinematicInWorld ? ToBullet(gravity) : btVector3(0, 0, 0));
    core.inWorld = true;
}

// Makes the object but does not add it to the world: the staticLayer of -1 leaves that to
// SyncStatic, which knows the layer and pose.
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
    ++staticEpoch;
}

void PhysicsWorld::RemoveStatic(Collider& collider) {
    ColliderCore& core = collider.Core();
    if (!core.staticObject) return;
    // A layer of -1 means that the object was made but not yet added, so the world has nothing to
    // remove.
    if (core.staticLayer >= 0) dynamics->removeCollisionObject(core.staticObject.get());
    core.staticObject.reset();
    core.staticLayer = -1;
    ++staticEpoch;
}

/// Follows a static collider's object, which game code may move, scale or put on another layer.
void PhysicsWorld::SyncStatic(Collider& collider) {
    ColliderCore& core = collider.Core();
    const Object& owner = collider.Owner();
    if (core.shape && owner.Scale() != core.shapeScale) {
        // Reassign has already run in this Sync, so the new shape is made in the next one.
        core.reshape = true;
        dirty = true;
    }
    btCollisionObject* object = core.staticObject.get();
    // A new object has layer -1 and so is first added here as well. Its pose is set before that,
    // so that Bullet files it under the right box.
    if (object && owner.Layer() != core.staticLayer) {
        if (core.staticLayer >= 0) dynamics->removeCollisionObject(object);
        core.staticLayer = owner.Layer();
        object->setWorldTransform(ColliderPose(collider).ToBullet());
        dynamics->addCollisionObject(object, static_cast<int>(1u << core.staticLayer),
                                     static_cast<int>(layerMasks[core.staticLayer]));
        core.staticVersion = ~0u;
        ++staticEpoch;
    }
    const uint32_t version = owner.PoseVersion();
    // Objects that stand still end here, which keeps a large static scene cheap to follow.
    if (version == core.staticVersion) return;
    core.staticVersion = version;
    if (object) {
        object->setWorldTransform(ColliderPose(collider).ToBullet());
        dynamics->updateSingleAabb(object);
        ++staticEpoch;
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
        // With neither a volume nor an object there is nothing to find, so an entry from earlier
        // must go.
        grid.Remove(core.slot);
        return;
    }
    grid.Insert(core.slot, core.bounds);
}

void PhysicsWorld::RemakeJoints() {
    jointsDirty = false;
    for (Joint* joint : joints) {
        // A joint without a constraint is tried again each time the joints are dirty, even if
        // remake is not set.
        if (joint->constraint && !joint->remake) continue;
        // Bullet holds a plain pointer to the constraint, so it must leave the world before the
        // assignment below frees it.
        if (joint->constraint) dynamics->removeConstraint(joint->constraint.get());
        joint->constraint = joint->MakeConstraint();
        joint->remake = false;
        if (!joint->constraint) continue;
        // The flag turns off collisions between the two bodies that the joint links.
        dynamics->addConstraint(joint->constraint.get(), true);
        joint->Configure();
    }
}

// A pose version other than the last one written here means that game code has moved the object.
// The body follows at once and keeps its velocity.
void PhysicsWorld::TeleportMovedBodies() {
    for (BodyCore* core : bodies) {
        const Object& owner = core->owner.Owner();
        if (owner.PoseVersion() == core->writtenVersion) continue;
        const RigidPose pose = RigidPose::Of(owner);
        if (!Finite(pose.position) || !Finite(Vec3(pose.rotation.x, pose.rotation.y, pose.rotation.z))) {
            Log::Error("{} was moved to a pose that is not finite; it stays where it was", owner.Path());
            // The body still has its last good pose. Letting a NaN into Bullet would spread it to
            // whatever the body touches.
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
        // Both ends are set, so that drawing between steps does not sweep the object across the
        // gap.
        core->previous = core->current = pose;
        core->writtenVersion = owner.PoseVersion();
    }
}

}  // namespace kerbside
