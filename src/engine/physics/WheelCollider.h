#pragma once

#include "engine/physics/Collider.h"

namespace kerbside {

/// How grip grows with slip (metres a second) and falls off beyond its peak. The values follow tyre tables:
/// an extremum value of 10000 at stiffness 1 is a friction coefficient of 1.
struct WheelFrictionCurve {
    static void Describe(Type<WheelFrictionCurve>& type);

    float extremumSlip = 1;       ///< metres a second of slip at peak grip
    float extremumValue = 10000;  ///< peak grip
    float asymptoteSlip = 2;      ///< metres a second from which grip stays at the asymptote
    float asymptoteValue = 7500;  ///< grip when sliding
    float stiffness = 1;          ///< multiplies the grip
};

/// The suspension spring. Its rest point is `targetPosition` along the travel, from full extension (0) to full
/// compression (1).
struct JointSpring {
    static void Describe(Type<JointSpring>& type);

    float spring = 35000;         ///< newtons a metre
    float damper = 4500;          ///< newton seconds a metre
    float targetPosition = 0.5f;  ///< share of the travel
};

/// Where a wheel meets the ground.
struct WheelHit {
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 forwardDir{0};
    Vec3 sidewaysDir{0};
    float forwardSlip = 0;   ///< metres a second, wheel surface less ground
    float sidewaysSlip = 0;  ///< metres a second beyond the sideways extremum slip, signed
    float force = 0;         ///< newtons of suspension load
    Ref<Collider> collider;
};

/// A ray-cast wheel on the Rigidbody above it. Its object's position is the hub at full compression; the wheel hangs
/// down that object's up axis by up to `suspensionDistance`, and rolls along its forward axis. Set torques and steering
/// before the physics step: the wheel solves its spring, grip, brake and bump stop together with the body's other
/// wheels in each step.
class WheelCollider : public Collider {
public:
    static void Describe(Type<WheelCollider>& type);

    float motorTorque = 0;            ///< newton metres, positive drives forward
    float brakeTorque = 0;            ///< newton metres, at least 0
    float steerAngle = 0;             ///< degrees about the body's up axis, positive to the right
    float radius = 0.5f;              ///< metres
    float mass = 20;                  ///< kilograms of the wheel, for its spin
    float suspensionDistance = 0.3f;  ///< metres of travel
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f};

    bool IsGrounded() const { return grounded; }
    /// Turns a minute, positive rolling forward.
    float Rpm() const;
    /// False in the air.
    bool GetGroundHit(WheelHit& hit) const;
    /// Where to draw the wheel: the hub on its spring, turned by steering and rolling.
    void GetWorldPose(Vec3& position, Quat& rotation) const;

    /// For the device: the state that the solver carries from step to step.
    struct State {
        float spin = 0;       ///< radians a second
        float rolled = 0;     ///< radians, for drawing
        float extension = 0;  ///< metres, as last cast
        WheelHit hit;
    };
    State& Solver() { return state; }

    std::unique_ptr<btCollisionShape> MakeShape(Vec3) const override;
    bool GetVolume(ShapeVolume&) const override { return false; }

private:
    friend class WheelSolver;

    State state;
    bool grounded = false;
};

}  // namespace kerbside
