/*
 * Turns game code's calls on a body into settings, gathered forces and direct changes to its
 * Bullet body. The core exists only while the component is enabled in an engine with physics;
 * without it, getters fall back on the object's pose or zero, and calls that move the body do
 * nothing. Velocities reach Bullet at once, while forces, torques and moves wait in the core for
 * the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// A NaN let into Bullet spreads through every body it touches, so it is refused at the door.
template <class Value>
const Value& Checked(const Value& value, std::string_view what) {
    bool finite = true;
    if constexpr (std::is_same_v<Value, float>) {
        finite = std::isfinite(value);
    } else {
        // One infinite or NaN component is enough to refuse the whole value.
        for (int i = 0; i < Value::length(); ++i) finite = finite && std::isfinite(value[i]);
    }
    if (!finite) throw std::domain_error(fmt::format("a rigid body cannot take a {} that is not finite", what));
    return value;
}

}  // namespace

// Mass goes through its setter, so a value set by name gets the same check and lower bound as one
// from code.
void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Property("kinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints)
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}

Rigidbody::Rigidbody() = default;
// Defined here because destroying the core needs the full BodyCore, which the header only
// declares.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    Physics* physics = Physics::Find();
    if (!physics) return;
    // The world reads the core while adding the body, so it is made first.
    core = std::make_unique<BodyCore>(*this);
    physics->World().Add(*this);
}

void Rigidbody::OnDisable() {
    if (!core) return;
    // The world still holds pointers into the core, so it must let go before the reset. If the
    // device is already gone, only the core is left to free.
    if (Physics* physics = Physics::Find()) physics->World().Remove(*this);
    core.reset();
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet takes a mass of 0 for a static body, so zero and negative values become 0.0001 kg.
    mass = std::max(Checked(kilograms, "mass"), 1e-4f);
    if (core) core->needsShape = true;
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity = use;
    // A sleeping body is not moved by the solver, so without this it could hang in the air after
    // gravity comes back.
    if (core) core->body->activate(true);
}

void Rigidbody::SetKinematic(bool isKinematic) { kinematic = isKinematic; }

void Rigidbody::SetConstraints(Freeze frozen) {
    constraints = frozen;
    if (core) core->body->activate(true);
}

Vec3 Rigidbody::CenterOfMass() const {
    // A centre set by code is returned at once, even before the shape has been rebuilt around it.
    if (centerOfMass) return *centerOfMass;
    return core ? core->appliedCenter : Vec3(0);
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    // Setting the same centre again costs no rebuild. The check runs before the comparison, so a
    // bad value still throws.
    if (centerOfMass == Checked(local, "centre of mass")) return;
    centerOfMass = local;
    if (core) core->needsShape = true;
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass.reset();
    if (core) core->needsShape = true;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return core ? FromBullet(core->body->getCenterOfMassPosition()) : Owner().PointToWorld(CenterOfMass());
}

Vec3 Rigidbody::Velocity() const { return core ? FromBullet(core->body->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(Vec3 metresPerSecond) {
    // Bullet works out a kinematic body's velocity from its goal, so one set here is ignored.
    if (!core || kinematic) return;
    core->body->setLinearVelocity(ToBullet(Checked(metresPerSecond, "velocity")));
    // A zero velocity does not wake a sleeping body.
    if (metresPerSecond != Vec3(0)) core->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const { return core ? FromBullet(core->body->getAngularVelocity()) : Vec3(0); }

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (!core || kinematic) return;
    core->body->setAngularVelocity(ToBullet(Checked(radiansPerSecond, "angular velocity")));
    if (radiansPerSecond != Vec3(0)) core->body->activate(true);
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    if (!core) return Vec3(0);
    const btRigidBody& body = *core->body;
    // Bullet wants the point relative to the centre of mass and adds spin cross arm. A body
    // spinning at 2 about y, otherwise still, moves at (0, 0, -6) at a point 3 m along x.
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

Vec3 Rigidbody::Position() const { return core ? core->ObjectPose().position : Owner().Position(); }
Quat Rigidbody::Rotation() const { return core ? core->ObjectPose().rotation : Owner().Rotation(); }

void Rigidbody::MovePosition(Vec3 position) {
    // Only the last position given before the step counts.
    if (core) core->movePosition = Checked(position, "position");
}

void Rigidbody::MoveRotation(Quat rotation) {
    // Scaled to unit length, since the rest of the code treats it as a pure rotation.
    if (core) core->moveRotation = glm::normalize(Checked(rotation, "rotation"));
}

// Four modes come down to two sums. At 1000 kg, an acceleration of 2 adds 2000 N to `force`, and a
// velocity change of 2 adds 2000 N s to `impulse`.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!core || kinematic) return;
    Checked(force, "force");
    switch (mode) {
        case ForceMode::Force: core->force += force; break;
        case ForceMode::Acceleration: core->force += force * mass; break;
        case ForceMode::Impulse: core->impulse += force; break;
        case ForceMode::VelocityChange: core->impulse += force * mass; break;
    }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!core || kinematic) return;
    Checked(torque, "torque");
    // Acceleration and velocity change ignore the inertia: they are turned into torques through it.
    const auto throughInertia = [&](Vec3 radians) {
        // Bullet keeps the inverse inertia in world axes, so it is inverted back to give torque.
        // Where the inverse is 0.5 about a principal axis, 3 radians a second squared needs a
        // torque of 6.
        const btMatrix3x3 inverse = core->body->getInvInertiaTensorWorld();
        return FromBullet(inverse.inverse() * ToBullet(radians));
    };
    switch (mode) {
        case ForceMode::Force: core->torque += torque; break;
        case ForceMode::Acceleration: core->torque += throughInertia(torque); break;
        case ForceMode::Impulse: core->angularImpulse += torque; break;
        case ForceMode::VelocityChange: core->angularImpulse += throughInertia(torque); break;
    }
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!core || kinematic) return;
    Checked(worldPoint, "point of force");
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Mass is multiplied in here and the amount passed on as a plain force or impulse, so AddForce
    // does not apply it twice and the torque skips the inertia.
    const Vec3 amount = perMass ? force * mass : force;
    // Arm cross force: 10 N along z, 2 m out along x, turns the body by (0, -20, 0).
    const Vec3 turn = Cross(worldPoint - WorldCenterOfMass(), amount);
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    AddForce(amount, atOnce ? ForceMode::Impulse : ForceMode::Force);
    AddTorque(turn, atOnce ? ForceMode::Impulse : ForceMode::Force);
}

bool Rigidbody::IsSleeping() const { return core && !kinematic && !core->body->isActive(); }

void Rigidbody::Sleep() {
    if (!core || kinematic) return;
    // Cleared first, so that the body does not resume its old motion when something wakes it.
    core->body->setLinearVelocity({0, 0, 0});
    core->body->setAngularVelocity({0, 0, 0});
    core->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Forced, because Bullet otherwise skips activating kinematic bodies.
    if (core) core->body->activate(true);
}

}  // namespace kerbside
