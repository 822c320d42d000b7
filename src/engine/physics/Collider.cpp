/*
 * Keeps a collider's settings and passes their changes on to the physics world. Enabling adds the
 * collider to the world, disabling or destroying it takes it out, and a new trigger flag or centre
 * marks it for rebuilding through Reshape. A core slot of ~0u means that the world does not hold
 * it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace kerbside {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction).Field("bounce", &PhysicsMaterial::bounce);
}

void Collider::Describe(Type<Collider>& type) {
    type.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("material", &Collider::Material, &Collider::SetMaterial)
        .Property("center", &Collider::Center, &Collider::SetCenter);
}

Collider::Collider() : core(std::make_unique<ColliderCore>()) {}

Collider::~Collider() {
    // A collider destroyed without being disabled first still leaves the world.
    if (core->slot == ~0u) return;
    // The derived class is already destroyed here, so Remove must not call MakeShape or GetVolume,
    // which are pure in this class.
    if (Physics* physics = Physics::Find()) physics->World().Remove(*this);
}

void Collider::OnEnable() {
    if (Physics* physics = Physics::Find()) physics->World().Add(*this);
}

void Collider::OnDisable() {
    if (core->slot == ~0u) return;
    if (Physics* physics = Physics::Find()) physics->World().Remove(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    Reshape();
}

void Collider::SetMaterial(PhysicsMaterial value) { material = value; }

void Collider::SetCenter(Vec3 local) {
    if (center == local) return;
    center = local;
    Reshape();
}

void Collider::Reshape() {
    core->reshape = true;
    if (core->slot == ~0u) return;
    if (Physics* physics = Physics::Find()) physics->World().MarkDirty();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    if (core->body) return core->body->owner;
    // Not settled yet: say where it will belong.
    return Owner().GetInParents<Rigidbody>();
}

// Tries the simple volume first, then the box of Bullet's shape, as for a mesh, and last an empty
// box at the centre.
Bounds Collider::WorldBounds() const {
    ShapeVolume volume;
    if (GetVolume(volume)) return volume.WorldBounds();
    if (core->shape) {
        btVector3 low, high;
        // The pose carries no scale because MakeShape has already built it into the shape.
        const RigidPose pose{Owner().PointToWorld(Center()), Owner().Rotation()};
        core->shape->getAabb(pose.ToBullet(), low, high);
        return {FromBullet(low), FromBullet(high)};
    }
    return Bounds::Around(Owner().PointToWorld(Center()), Vec3(0));
}

}  // namespace kerbside
