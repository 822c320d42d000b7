/*
 * Registers the wheel's tunable fields by name and turns the solver's carried state into readings
 * for callers: turns a minute, the ground contact and a pose for drawing. The readings change
 * nothing in the wheel, so they show the state as last written.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace kerbside {

void WheelFrictionCurve::Describe(Type<WheelFrictionCurve>& type) {
    type.Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
}

void JointSpring::Describe(Type<JointSpring>& type) {
    type.Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
}

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.Extends<Collider>()
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle)
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
}

// The wheel offers no Bullet shape, so callers must accept null.
std::unique_ptr<btCollisionShape> WheelCollider::MakeShape(Vec3) const { return nullptr; }

// Ten turns a second is about 62.8 radians a second, which gives 600.
float WheelCollider::Rpm() const { return state.spin * 60 / (2 * Pi); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // In the air `hit` is left as the caller passed it.
    if (!grounded) return false;
    hit = state.hit;
    return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const Object& owner = Owner();
    // Off the ground the wheel hangs at full travel, with a negative distance taken as 0.
    const float drop = grounded ? state.extension : std::max(suspensionDistance, 0.f);
    position = owner.PointToWorld(Center()) - owner.Up() * drop;
    // Read from the right: roll about the axle, then steer, then follow the owner. Steering before
    // rolling would tilt the steering axis as the wheel turns.
    rotation = owner.Rotation() * AngleAxis(steerAngle, Axis::Up) * AngleAxis(state.rolled * RadToDeg, Axis::Right);
}

}  // namespace kerbside
