#pragma once

#include <memory>

#include "engine/scene/Component.h"

class btRigidBody;
class btTypedConstraint;

namespace kerbside {

class Rigidbody;

/// Ties the body on its own object to `connectedBody`, or to the world when that is null. Anchors are metres in
/// each object's own axes; with `autoConfigureConnectedAnchor` the connected anchor is wherever the anchor sits
/// when the joint is made, so nothing jumps.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    Joint();
    ~Joint() override;

    Ref<Rigidbody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);
    Vec3 Anchor() const { return anchor; }
    void SetAnchor(Vec3 local);
    Vec3 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec3 local);
    bool AutoConfiguresConnectedAnchor() const { return autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    /// For the device: builds the constraint between the two bodies' Bullet bodies, or gives null when one is missing.
    std::unique_ptr<btTypedConstraint> MakeConstraint();
    btTypedConstraint* Constraint() const { return constraint.get(); }
    /// Runs once the new constraint is in the world.
    virtual void Configure() {}

protected:
    /// Settings changed: the constraint is made again before the next step.
    void Remake();
    /// `pivotA` and `pivotB` are the anchors in the two Bullet bodies' frames, and `toA` and `toB` turn world
    /// directions into them; `b` is null for the world, whose frame is the world's.
    virtual std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b, Vec3 pivotA, Vec3 pivotB, Quat toA,
                                                     Quat toB) = 0;

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connectedBody;
    Vec3 anchor{0};
    Vec3 connectedAnchor{0};
    bool autoConfigureConnectedAnchor = true;
    bool remake = true;
    std::unique_ptr<btTypedConstraint> constraint;
};

/// Degrees either side of the hinge's rest angle.
struct JointLimits {
    static void Describe(Type<JointLimits>& type);

    float min = -45;  ///< degrees
    float max = 45;   ///< degrees
};

struct JointMotor {
    static void Describe(Type<JointMotor>& type);

    float targetVelocity = 0;  ///< degrees a second
    float force = 0;           ///< newton metres at most
};

/// Lets the bodies turn about one axis through the anchor: doors, barriers, a tow bar.
class HingeJoint : public Joint {
public:
    static void Describe(Type<HingeJoint>& type);

    /// In the object's own axes.
    Vec3 Axis() const { return axis; }
    void SetAxis(Vec3 local);
    bool UsesLimits() const { return useLimits; }
    void SetUseLimits(bool use);
    JointLimits Limits() const { return limits; }
    void SetLimits(JointLimits value);
    bool UsesMotor() const { return useMotor; }
    void SetUseMotor(bool use);
    JointMotor Motor() const { return motor; }
    void SetMotor(JointMotor value);

    /// Degrees turned from where the joint was made.
    float Angle() const;

    void Configure() override;

private:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b, Vec3 pivotA, Vec3 pivotB, Quat toA,
                                             Quat toB) override;
    void ApplyLimitsAndMotor() const;

    Vec3 axis{1, 0, 0};
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;
};

/// Holds the bodies in their present relative pose.
class FixedJoint : public Joint {
private:
    std::unique_ptr<btTypedConstraint> Build(btRigidBody& a, btRigidBody* b, Vec3 pivotA, Vec3 pivotB, Quat toA,
                                             Quat toB) override;
};

}  // namespace kerbside
