/*
 * Sets up the Bullet world, takes it down, and registers bodies, colliders and joints in it.
 * Components own their cores and constraints; the world holds plain pointers, so a thing has to be
 * removed here before it is destroyed. Adding a body puts it before Bullet, while a collider or
 * joint is only listed and the dirty flags raised for later work. Bullet's callbacks find their
 * way back to a collider through the user index and pointer that each Bullet object carries.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Joints.h"
#include "engine/physics/NearTriangles.h"
#include "engine/physics/WheelCollider.h"

namespace kerbside {
namespace {

/// Bullet asks this for every new contact point, so each child shape of a body keeps its own material.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int childA,
                      const btCollisionObjectWrapper* b, int, int childB) {
    const Collider* first = PhysicsWorld::ColliderOf(a->getCollisionObject(), childA);
    const Collider* second = PhysicsWorld::ColliderOf(b->getCollisionObject(), childB);
    // Returning early leaves the friction and bounce that Bullet had already combined for the
    // point.
    if (!first || !second) return false;
    // The mean of both sides: 0.4 against 0.8 gives 0.6, where Bullet's own rule multiplies.
    point.m_combinedFriction = (first->Material().friction + second->Material().friction) / 2;
    point.m_combinedRestitution = (first->Material().bounce + second->Material().bounce) / 2;
    return true;
}

/// A static collider is never paired with a kinematic body (nor with another static): neither could move the other,
/// and a kinematic car gliding over the town would otherwise be tested against its triangles in every sub-step.
/// Kinematic bodies still meet each other, so that one walking into another that stands is told of it.
struct MovablePairs : btOverlapFilterCallback {
    static bool Fixed(const btCollisionObject* object) {
        return object && object->isStaticObject() && !object->isKinematicObject();
    }
    static bool Unmoved(const btCollisionObject* object) { return object && object->isStaticOrKinematicObject(); }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // A filter callback replaces Bullet's own group and mask test, so that test is repeated
        // here, and both sides must agree.
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            return false;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        // Static against kinematic is Fixed with Unmoved and drops out; two kinematic bodies are
        // not Fixed and stay; static against dynamic stays because the dynamic one is not Unmoved.
        return !(Fixed(first) && Unmoved(second)) && !(Fixed(second) && Unmoved(first));
    }
};

// The pair cache keeps only a pointer to this, so it has to outlive the world.
MovablePairs movablePairs;

}  // namespace

BodyCore::BodyCore(Rigidbody& owner) : owner(owner) {}

// Bullet's origin sits at the centre of mass, so the turned centre is taken off again. A Bullet
// body at (0, 3, 0), unturned, with the centre at (0, 1, 0), gives an object at (0, 2, 0).
RigidPose BodyCore::ObjectPose() const {
    const RigidPose bullet = RigidPose::FromBullet(body->getWorldTransform());
    return {bullet.position - bullet.rotation * appliedCenter, bullet.rotation};
}

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get())) {
    dynamics->setGravity(ToBullet(gravity));
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&movablePairs);
    NearTriangles::Register(*dispatcher);
    std::fill(std::begin(layerMasks), std::end(layerMasks), ~0u);
    // This hook is one global for the whole of Bullet, not a setting of this world.
    gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints refer to their bodies, so they leave before the bodies do.
    for (Joint* joint : joints) {
        if (joint->constraint) dynamics->removeConstraint(joint->constraint.get());
        joint->constraint.reset();
    }
    for (BodyCore* core : bodies) dynamics->removeRigidBody(core->body.get());
    for (Collider* collider : colliders) {
        if (collider) RemoveStatic(*collider);
    }
}

// The owner's core must exist already.
void PhysicsWorld::Add(Rigidbody& owner) {
    BodyCore& core = *owner.Core();
    const RigidPose pose = RigidPose::Of(owner.Owner());
    // Bullet reads the starting pose from the motion state while constructing the body, so the
    // goal is set first.
    core.motion.goal = pose.ToBullet();
    btRigidBody::btRigidBodyConstructionInfo info(owner.Mass(), &core.motion, &core.shape, btVector3(1, 1, 1));
    info.m_linearDamping = info.m_angularDamping = 0;
    core.body = std::make_unique<btRigidBody>(info);
    core.body->setUserPointer(&core);
    core.body->setUserIndex(static_cast<int>(BulletOwner::Body));
    // Without this flag on one of the two objects, Bullet would not call CombineMaterials for
    // their contacts.
    core.body->setCollisionFlags(core.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Equal poses keep the first drawn frames from blending in from the origin.
    core.previous = core.current = pose;
    core.writtenVersion = owner.Owner().PoseVersion();
    bodies.push_back(&core);
    ApplySettings(core);
    ReaddBody(core);
    dirty = jointsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& owner) {
    BodyCore& core = *owner.Core();
    // A constraint may not outlive either of its bodies. The joint itself stays listed without
    // one, and `jointsDirty` asks for it to be looked at again.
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
    // The core is about to be destroyed, so its colliders must let go of it; they stay registered.
    for (Collider* collider : core.attached) collider->Core().body = nullptr;
    std::erase(bodies, &core);
    dirty = jointsDirty = true;
}

void PhysicsWorld::Add(Collider& collider) {
    ColliderCore& core = collider.Core();
    // Slots are reused but serials are not: with three colliders added, removing the second and
    // adding another gives slot 1 again, but serial 4.
    core.serial = nextSerial++;
    if (freeSlots.empty()) {
        core.slot = static_cast<uint32_t>(colliders.size());
        colliders.push_back(&collider);
    } else {
        core.slot = freeSlots.back();
        freeSlots.pop_back();
        colliders[core.slot] = &collider;
    }
    core.staticVersion = core.volumeVersion = ~0u;
    dirty = true;
}

// The slot is the key to the grid and the registry, so it is cleared only after both have let go.
void PhysicsWorld::Remove(Collider& collider) {
    ColliderCore& core = collider.Core();
    RemoveStatic(collider);
    grid.Remove(core.slot);
    if (BodyCore* body = core.body) {
        std::erase(body->attached, &collider);
        std::erase(body->solids, &collider);
        std::erase_if(body->wheels, [&](WheelCollider* wheel) { return wheel == &collider; });
        // `solids` follows the order of the shape's children, and the erasure has shifted it, so
        // the shape must be made again.
        body->needsShape = true;
        core.body = nullptr;
    }
    // The entry is emptied, not erased, so that the other colliders keep their slots.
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
    // Bullet's world holds a raw pointer to the constraint, so it is taken out before being freed.
    if (joint.constraint) dynamics->removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    std::erase(joints, &joint);
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    dynamics->setGravity(ToBullet(value));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Each row holds one bit per layer, and both rows change so that the order of asking does not
    // matter. Parting layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    const auto set = [&](int row, int column) {
        layerMasks[row] = collide ? layerMasks[row] | 1u << column : layerMasks[row] & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    // Bullet keeps the group and mask given when a body was added, so a new mask needs the body
    // added again.
    for (BodyCore* core : bodies) ReaddBody(*core);
    for (Collider* collider : colliders) {
        // No layer is -1, so this marks the recorded layer as out of date.
        if (collider && collider->Core().staticObject) collider->Core().staticLayer = -1;
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int child) {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(BulletOwner::StaticCollider)) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() != static_cast<int>(BulletOwner::Body)) return nullptr;
    const auto* core = static_cast<const BodyCore*>(object->getUserPointer());
    if (core->solids.empty()) return nullptr;
    // A child index out of range falls back to the first solid: with three solids, 2 gives the
    // third, while -1 or 3 gives the first.
    return core->solids[child >= 0 && child < static_cast<int>(core->solids.size()) ? child : 0];
}

}  // namespace kerbside
