/*
 * Ties a rigid body to another body or to the world by way of Bullet constraints. Setters that
 * change a joint's geometry go through Remake, which flags the joint and tells the physics world,
 * and MakeConstraint then turns anchors into body frames and lets the subclass's Build create the
 * constraint. Hinge limits and motor settings skip that rebuild and are written straight onto the
 * living constraint, or by Configure once a new one is in place.
 */
#include "engine/physics/Joints.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace kerbside {

void Joint::Describe(Type<Joint>& type) {
    type.Property("connectedBody", &Joint::ConnectedBody, &Joint::SetConnectedBody)
        .Property("anchor", &Joint::Anchor, &Joint::SetAnchor)
        .Property("connectedAnchor", &Joint::ConnectedAnchor, &Joint::SetConnectedAnchor)
        .Property("autoConfigureConnectedAnchor", &Joint::AutoConfiguresConnectedAnchor,
                  &Joint::SetAutoConfigureConnectedAnchor);
}

// Defined here because the header only forward-declares btTypedConstraint, and the unique_ptr
// member needs the full type to delete it.
Joint::Joint() = default;

Joint::~Joint() {
    // The world has to let go of the constraint before the member frees it; a joint that never got
    // one has nothing to take out.
    if (constraint) {
        if (Physics* physics = Physics::Find()) physics->World().Remove(*this);
    }
}

void Joint::OnEnable() {
    remake = true;
    if (Physics* physics = Physics::Find()) physics->World().Add(*this);
}

void Joint::OnDisable() {
    if (Physics* physics = Physics::Find()) physics->World().Remove(*this);
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    connectedBody = body;
    Remake();
}

void Joint::SetAnchor(Vec3 local) {
    anchor = local;
    Remake();
}

void Joint::SetConnectedAnchor(Vec3 local) {
    // While the automatic setting is on, MakeConstraint overwrites this value at the next build.
    connectedAnchor = local;
    Remake();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigureConnectedAnchor = automatic; }

void Joint::Remake() {
    remake = true;
    // The flag outlives this early return, so a change made while the joint isn't running still
    // counts later.
    if (!IsRunning()) return;
    if (Physics* physics = Physics::Find()) physics->World().MarkJointsDirty();
}

std::unique_ptr<btTypedConstraint> Joint::MakeConstraint() {
    const Ref<Rigidbody> own = Owner().Get<Rigidbody>();
    if (!own || !own->Core()) return nullptr;
    BodyCore* other = nullptr;
    if (connectedBody) {
        other = connectedBody->Core();
        // A connected body without a Bullet body yields no constraint, rather than one tied to the
        // world by mistake.
        if (!other) return nullptr;
    }
    const Vec3 anchorInWorld = Owner().PointToWorld(anchor);
    if (autoConfigureConnectedAnchor) {
        connectedAnchor = other ? other->owner.Owner().PointToLocal(anchorInWorld) : anchorInWorld;
    }
    // Inverse poses take world points into each Bullet body's frame. With unrotated, unscaled
    // objects at x = 10 and x = 14 and an anchor of (1, 0, 0), the world anchor is x = 11, giving
    // pivots of 1 and -3. Without a second body the pose is identity, so `connectedAnchor` is
    // itself a world point.
    const RigidPose a = RigidPose::FromBullet(own->Core()->body->getWorldTransform()).Inverse();
    const RigidPose b = other ? RigidPose::FromBullet(other->body->getWorldTransform()).Inverse() : RigidPose{};
    const Vec3 connectedInWorld = other ? other->owner.Owner().PointToWorld(connectedAnchor) : connectedAnchor;
    return Build(*own->Core()->body, other ? other->body.get() : nullptr, (a * RigidPose{anchorInWorld}).position,
                 (b * RigidPose{connectedInWorld}).position, a.rotation, b.rotation);
}

void JointLimits::Describe(Type<JointLimits>& type) {
    type.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
}

void JointMotor::Describe(Type<JointMotor>& type) {
    type.Field("targetVelocity", &JointMotor::targetVelocity).Field("force", &JointMotor::force);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Extends<Joint>()
        .Property("axis", &HingeJoint::Axis, &HingeJoint::SetAxis)
        .Property("useLimits", &HingeJoint::UsesLimits, &HingeJoint::SetUseLimits)
        .Property("limits", &HingeJoint::Limits, &HingeJoint::SetLimits)
        .Property("useMotor", &HingeJoint::UsesMotor, &HingeJoint::SetUseMotor)
        .Property("motor", &HingeJoint::Motor, &HingeJoint::SetMotor);
}

void HingeJoint::SetAxis(Vec3 local) {
    axis = local;
    Remake();
}

void HingeJoint::SetUseLimits(bool use) {
    // No rebuild is needed: with no constraint yet the value is just stored, and Configure applies
    // it later.
    useLimits = use;
    ApplyLimitsAndMotor();
}

void HingeJoint::SetLimits(JointLimits value) {
    limits = value;
    ApplyLimitsAndMotor();
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor = use;
    ApplyLimitsAndMotor();
}

void HingeJoint::SetMotor(JointMotor value) {
    motor = value;
    ApplyLimitsAndMotor();
}

float HingeJoint::Angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    return hinge ? hinge->getHingeAngle() * RadToDeg : 0;
}

std::unique_ptr<btTypedConstraint> HingeJoint::Build(btRigidBody& a, btRigidBody* b, Vec3 pivotA, Vec3 pivotB, Quat toA,
                                                     Quat toB) {
    const Vec3 turn = Normalized(Owner().Rotation() * axis);
    // A zero axis has no direction, and the test fails for NaN as well, so either falls back to
    // Axis::Right.
    const Vec3 along = Dot(turn, turn) > 0 ? turn : Axis::Right;
    std::unique_ptr<btHingeConstraint> hinge;
    if (b) {
        hinge = std::make_unique<btHingeConstraint>(a, *b, ToBullet(pivotA), ToBullet(pivotB), ToBullet(toA * along),
                                                    ToBullet(toB * along));
    } else {
        hinge = std::make_unique<btHingeConstraint>(a, ToBullet(pivotA), ToBullet(toA * along));
    }
    return hinge;
}

void HingeJoint::Configure() { ApplyLimitsAndMotor(); }

void HingeJoint::ApplyLimitsAndMotor() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    if (!hinge) return;
    if (useLimits) {
        hinge->setLimit(limits.min * DegToRad, limits.max * DegToRad);
    } else {
        // Bullet treats a lower limit above the upper one as no limit, so the hinge turns freely.
        hinge->setLimit(1, -1);
    }
    const float step = Physics::Find() ? Physics::Find()->World().LastStep() : Time::FixedDelta;
    // Bullet's motor takes a largest impulse per step, not a torque, so the force is multiplied by
    // the step: 100 newton metres over 0.02 seconds gives 2.
    hinge->enableAngularMotor(useMotor, motor.targetVelocity * DegToRad, motor.force * step);
    // A sleeping body would otherwise not respond to the new settings until something else woke
    // it.
    hinge->getRigidBodyA().activate(true);
}

std::unique_ptr<btTypedConstraint> FixedJoint::Build(btRigidBody& a, btRigidBody* b, Vec3 pivotA, Vec3 pivotB, Quat toA,
                                                     Quat toB) {
    // Each frame's rotation undoes its body's own, so both frames line up with the world's axes at
    // build time and the present relative pose becomes the one held.
    const btTransform inA(ToBullet(toA), ToBullet(pivotA));
    const btTransform inB(ToBullet(toB), ToBullet(pivotB));
    return std::make_unique<btFixedConstraint>(a, b ? *b : btTypedConstraint::getFixedBody(), inA, inB);
}

}  // namespace kerbside
