#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/Queries.h"
#include "engine/scene/Component.h"

namespace kerbside {

struct BodyCore;

/// Axes that the solver may not move or turn a body along, in world space. Combine them with `|`.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    Position = 14,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Rotation = 112,
    All = 126,
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(uint8_t(a) | uint8_t(b)); }
constexpr bool IsFrozen(Freeze set, Freeze axis) { return (uint8_t(set) & uint8_t(axis)) == uint8_t(axis); }

/// Makes its object move under forces, gravity and contacts. Colliders on the object and on its children (up to the
/// next body below) together make its shape. The object's pose follows the body after every step; setting the pose
/// from code teleports the body.
///
///     body.AddForce(body.Owner().Forward() * 500);
///     if (body.Velocity().y < -20) body.SetDrag(1);
class Rigidbody : public Component {
public:
    /// Whether the drawn pose trails the simulated one smoothly between steps, or jumps at each step.
    enum class Interpolation { None, Interpolate };

    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// Per second; each step scales the velocity by max(0, 1 - drag * step).
    float Drag() const { return drag; }
    void SetDrag(float perSecond) { drag = perSecond; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond) { angularDrag = perSecond; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    /// A kinematic body is moved only by code, and pushes dynamic bodies out of its way.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool kinematic);
    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze frozen);
    Interpolation GetInterpolation() const { return interpolation; }
    void SetInterpolation(Interpolation mode) { interpolation = mode; }

    /// Metres, in the object's own axes; the middle of the colliders unless set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    /// Metres a second, in the world.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// The velocity of the body at that world point.
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// The simulated pose, which may lead the drawn one.
    Vec3 Position() const;
    Quat Rotation() const;
    /// A kinematic body glides to the pose in the next step, pushing what it meets; any other body jumps there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// The force in the object's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// For the device: the Bullet body, once the object is active.
    BodyCore* Core() const { return core.get(); }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;             ///< kilograms
    float drag = 0;             ///< per second
    float angularDrag = 0.05f;  ///< per second
    bool useGravity = true;
    bool kinematic = false;
    Freeze constraints = Freeze::None;
    Interpolation interpolation = Interpolation::None;
    std::optional<Vec3> centerOfMass;  ///< metres, local; unset follows the colliders
    std::unique_ptr<BodyCore> core;
};

}  // namespace kerbside
