#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"

namespace kerbside {

/// One step of all the wheels under one body: cast, spring, then grip, brake and bump stop solved together as
/// impulses on the body, so that a car neither jitters nor creeps down a slope.
class WheelSolver {
public:
    WheelSolver(PhysicsWorld& world, BodyCore& core, float seconds);
    void Run();

private:
    /// One direction of a contact, worked out once a step for the solve's many pushes along it.
    struct Axis {
        btVector3 direction{0, 0, 0};
        btVector3 lever{0, 0, 0};    ///< offset across direction: the share of the spin in the speed along it
        btVector3 linear{0, 0, 0};   ///< metres a second of velocity per newton second pushed along it
        btVector3 angular{0, 0, 0};  ///< radians a second of spin per newton second pushed along it
    };

    struct Contact {
        WheelCollider* wheel = nullptr;
        bool grounded = false;
        btVector3 offset{0, 0, 0};  ///< from the body's centre of mass to the contact
        Vec3 normal{0}, forward{0}, side{0};
        float extension = 0;
        float load = 0;                         ///< newtons along the normal
        float inertia = 1;                      ///< kilogram square metres
        float spinAtStart = 0;                  ///< radians a second, with this step's motor torque
        float forwardLimit = 0, sideLimit = 0;  ///< newton seconds
        float forwardSoftness = 0, sideSoftness = 0;
        float normalMass = 0, forwardMass = 0, sideMass = 0;  ///< inverse effective masses
        float bumpImpulse = 0, forwardImpulse = 0, sideImpulse = 0;
        Axis up, ahead, across;  ///< along normal, forward and side
    };

    struct RayPath {
        btVector3 start{0, 0, 0}, end{0, 0, 0};
        float reach = 0;  ///< metres from start to end
    };

    RayPath PathOf(const WheelCollider& wheel) const;
    Contact Cast(WheelCollider& wheel, WheelGround& ground, const RayPath& path,
                 const std::vector<btRigidBody*>& nearby) const;
    void Prepare(Contact& contact) const;
    void SolveBumpStop(Contact& contact);
    void SolveSideways(Contact& contact);
    void SolveForward(Contact& contact);
    void Finish(Contact& contact);
    float VelocityAlong(const Contact& contact, Vec3 direction) const;
    Axis AxisOf(const Contact& contact, Vec3 direction) const;
    /// The contact's speed along the axis, from the velocities being solved.
    float Along(const Axis& axis) const;
    void Push(const Axis& axis, float impulse);

    PhysicsWorld& world;
    BodyCore& core;
    btRigidBody& body;
    float seconds;
    Vec3 gravityStep{0};  ///< metres a second that gravity adds in this step
    // The body's velocities while the contacts are solved, handed back to it before they are reported.
    btVector3 velocity{0, 0, 0}, spin{0, 0, 0};
};

}  // namespace kerbside
