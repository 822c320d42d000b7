/*
 * Turns the wheels' contacts with the ground into changes of one body's velocity and spin. Run
 * casts every enabled wheel and prepares each contact from the body's velocities as they stood
 * before the step. It then works on its own copies of those velocities: the spring loads go in
 * once, and bump stops, side grip and forward grip are solved over several rounds, since each push
 * alters the speed at the other contacts. The copies go back to the body before Finish, which
 * reads them from there to report slip and to settle the wheel spin.
 */
#include "engine/physics/WheelSolver.h"

namespace kerbside {
namespace {

constexpr int Iterations = 8;
// An extremum value of 10000 at stiffness 1 gives a grip of 1, and from 13000 on MostGrip holds it
// at 1.3.
constexpr float GripPerExtremumValue = 1.f / 10000;
constexpr float MostGrip = 1.3f;
/// Rear tyres hold sideways this much better, or the car spins out.
constexpr float RearSideGrip = 1.3f;
/// Metres a second by which a wheel's rim may outrun the ground.
constexpr float MostOverspeed = 4;
/// How hard an over-compressed wheel is pushed back out: a share of the overlap a step, and at most metres a second.
constexpr float BumpRecovery = 0.2f;
constexpr float MostBumpSpeed = 0.5f;

/// The share of full grip that a slip leaves: 1 up to the extremum, falling linearly to the asymptote's share.
float GripShare(const WheelFrictionCurve& curve, float slip) {
    const float magnitude = std::abs(slip);
    // A curve without a peak value would divide by zero, so its tail counts as no grip.
    const float asymptote = curve.extremumValue > 0 ? curve.asymptoteValue / curve.extremumValue : 0;
    if (magnitude <= curve.extremumSlip) return 1;
    // The second test also catches a curve whose two slips coincide or are swapped, which would
    // spoil the division below.
    if (magnitude >= curve.asymptoteSlip || curve.asymptoteSlip <= curve.extremumSlip) return asymptote;
    // With the extremum at slip 0.4 and the asymptote at 0.8 with half the value, a slip of 0.6
    // leaves 0.75.
    return Lerp(1, asymptote, (magnitude - curve.extremumSlip) / (curve.asymptoteSlip - curve.extremumSlip));
}

/// The nearest solid thing below a wheel that its body's layer collides with; never the body itself.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self, int layerMask)
        : ClosestRayResultCallback(from, to), self(self) {
        m_collisionFilterGroup = ~0;
        m_collisionFilterMask = layerMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Only the other object's group is held against the mask; its own mask is not asked.
        // Leaving out self matters because the ray starts up at the wheel, where it may lie within
        // the car's own shape.
        return proxy->m_clientObject != self && (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Each accepted hit replaces the one before it, so child ends up belonging to the same hit
        // that the base class keeps.
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const btCollisionObject* self;
    int child = 0;
};

}  // namespace

WheelSolver::WheelSolver(PhysicsWorld& world, BodyCore& core, float seconds)
    : world(world), core(core), body(*core.body), seconds(seconds) {
    if (core.owner.UseGravity()) gravityStep = world.Gravity() * seconds;
}

void WheelSolver::Run() {
    std::vector<Contact> contacts;
    contacts.reserve(core.wheels.size());
    // Grounds are matched to wheels by index and outlive the step. A ground that comes to serve
    // another wheel stays correct, since Cover checks the box against the new ray.
    core.grounds.resize(core.wheels.size());
    std::vector<RayPath> paths(core.wheels.size());
    // Starts inside out, so the first end sets both corners, and with no wheel enabled the box
    // meets no body.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (size_t i = 0; i < core.wheels.size(); ++i) {
        if (!core.wheels[i]->IsEnabled()) continue;
        paths[i] = PathOf(*core.wheels[i]);
        for (const btVector3& end : {paths[i].start, paths[i].end}) {
            low.setMin(end);
            high.setMax(end);
        }
    }
    // The bodies that any of the rays might meet, found once for all of them.
    const std::vector<btRigidBody*> nearby = world.BodiesWithin(low, high);
    for (size_t i = 0; i < core.wheels.size(); ++i) {
        WheelCollider* wheel = core.wheels[i];
        if (!wheel->IsEnabled()) continue;
        // Contacts holds enabled wheels only, so its indices can differ from those of wheels,
        // grounds and paths.
        contacts.push_back(Cast(*wheel, core.grounds[i], paths[i], nearby));
        Prepare(contacts.back());
    }
    // Gravity goes in ahead of the solve so that grip and bump stops can cancel it within the same
    // step; otherwise a parked car would gain a little speed downhill each time. The linear factor
    // keeps it off locked axes.
    velocity = body.getLinearVelocity() + ToBullet(gravityStep) * body.getLinearFactor();
    spin = body.getAngularVelocity();
    for (const Contact& contact : contacts) {
        // The springs push only after every contact is prepared, so no wheel's load depends on its
        // place in the list.
        if (contact.grounded) Push(contact.up, contact.load * seconds);
    }
    for (int iteration = 0; iteration < Iterations; ++iteration) {
        for (Contact& contact : contacts) {
            if (!contact.grounded) continue;
            SolveBumpStop(contact);
            SolveSideways(contact);
            SolveForward(contact);
        }
    }
    // Finish measures speeds through the body, so the solved velocities have to be there first.
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    for (Contact& contact : contacts) Finish(contact);
    // Takes off the gravity added before the solve, so that what stays on the body is the wheels'
    // doing alone. It follows Finish so that the reported slips match the solved speeds.
    body.setLinearVelocity(body.getLinearVelocity() - ToBullet(gravityStep) * body.getLinearFactor());
}

/// From r above the fully compressed hub, down the wheel's up axis to r below its fullest extension.
WheelSolver::RayPath WheelSolver::PathOf(const WheelCollider& wheel) const {
    const Object& owner = wheel.Owner();
    const Vec3 up = owner.Up();
    // With radius 0.3 and suspension distance 0.2 the ray starts 0.3 above the wheel's centre and
    // runs 0.8, ending 0.5 below it.
    const Vec3 from = owner.PointToWorld(wheel.Center()) + up * wheel.radius;
    const float reach = 2 * wheel.radius + std::max(wheel.suspensionDistance, 0.f);
    return {ToBullet(from), ToBullet(from - up * reach), reach};
}

WheelSolver::Contact WheelSolver::Cast(WheelCollider& wheel, WheelGround& ground, const RayPath& path,
                                       const std::vector<btRigidBody*>& nearby) const {
    Contact contact;
    contact.wheel = &wheel;
    const Object& owner = wheel.Owner();
    const Vec3 up = owner.Up();
    const float radius = wheel.radius;
    const float travel = std::max(wheel.suspensionDistance, 0.f);
    const float reach = path.reach;
    WheelRay ray(path.start, path.end, &body, static_cast<int>(world.CollidingLayers(core.layer)));
    world.CastWheel(ground, path.start, path.end, nearby, ray);
    // Set before the early return, because a wheel in the air needs its heading in Finish.
    contact.forward = AngleAxis(wheel.steerAngle, up) * owner.Forward();
    contact.extension = travel;
    if (!ray.hasHit()) return contact;
    contact.grounded = true;
    // Hub travel below full compression. With radius 0.3 and reach 0.8, a hit at fraction 0.875
    // gives 0.7 - 0.6 = 0.1, and one at 0.5 gives -0.2, a hub pressed past its stop.
    contact.extension = ray.m_closestHitFraction * reach - 2 * radius;
    contact.normal = Normalized(FromBullet(ray.m_hitNormalWorld));
    const Vec3 point = FromBullet(ray.m_hitPointWorld);
    contact.offset = ToBullet(point) - body.getCenterOfMassPosition();
    // Laid into the ground plane, so that grip along it has no part that lifts the car or presses
    // it down.
    contact.forward = Normalized(contact.forward - contact.normal * Dot(contact.forward, contact.normal));
    contact.side = Cross(contact.normal, contact.forward);
    // Force and slips are filled in by Finish, once the solve has settled them.
    WheelHit& hit = wheel.Solver().hit;
    hit.point = point;
    hit.normal = contact.normal;
    hit.forwardDir = contact.forward;
    hit.sidewaysDir = contact.side;
    hit.collider = PhysicsWorld::ColliderOf(ray.m_collisionObject, ray.child);
    return contact;
}

/// Spring load, spin with the motor's torque, and the grip that the load allows at the present slips.
void WheelSolver::Prepare(Contact& contact) const {
    WheelCollider& wheel = *contact.wheel;
    const float radius = std::max(wheel.radius, 1e-3f);
    // A solid disc: 20 kg at radius 0.3 gives 0.9. The floors keep later divisions by radius and
    // inertia finite.
    contact.inertia = std::max(wheel.mass, 1e-3f) * radius * radius / 2;
    // A motor torque of 90 over 0.02 seconds adds 2 radians a second at inertia 0.9. The brake is
    // left to the solve, since what it can hold depends on the grip.
    contact.spinAtStart = wheel.Solver().spin + wheel.motorTorque * seconds / contact.inertia;
    // A wheel in the air needs only its inertia and starting spin; its limits and axes stay zero.
    if (!contact.grounded) return;

    const JointSpring& spring = wheel.suspensionSpring;
    const float travel = std::max(wheel.suspensionDistance, 0.f);
    // Target position 0 rests at full extension and 1 at full compression; 0.5 of a 0.2 travel
    // rests at 0.1.
    const float rest = travel * (1 - spring.targetPosition);
    // The wheel's part of the weight is added to the spring, so the car settles at the rest
    // extension itself rather than sagging below it.
    const float share = core.owner.Mass() * Length(world.Gravity()) / static_cast<float>(core.wheels.size());
    const float approach = VelocityAlong(contact, contact.normal);
    // Speed along the normal is positive when the contact moves away from the ground, so damping
    // then lowers the load. The floor at zero keeps the ground from pulling the car down. A spring
    // of 35000 pressed 0.02 past rest adds 700 newtons.
    contact.load = std::max(0.f, share + spring.spring * (rest - contact.extension) - spring.damper * approach);

    // The body's own forward axis, not the steered wheel's, tells front from rear, by the sign of
    // the contact's offset from the centre of mass.
    const Vec3 hubForward = Normalized(FromBullet(body.getWorldTransform().getBasis() * btVector3(0, 0, 1)));
    const bool rear = Dot(FromBullet(contact.offset), hubForward) < 0;
    const float forwardGrip = std::min(
        wheel.forwardFriction.stiffness * wheel.forwardFriction.extremumValue * GripPerExtremumValue, MostGrip);
    float sideGrip = std::min(
        wheel.sidewaysFriction.stiffness * wheel.sidewaysFriction.extremumValue * GripPerExtremumValue, MostGrip);
    // Applied after the cap, so a rear wheel's side grip can reach 1.69.
    if (rear) sideGrip *= RearSideGrip;

    // The rim's speed less the ground's, in metres a second: positive when the motor outruns the
    // car.
    const float forwardSlip = contact.spinAtStart * radius - VelocityAlong(contact, contact.forward);
    const float sideSlip = VelocityAlong(contact, contact.side);
    // 0 up to half a metre a second, 0.5 at 1.5 and 1 from 2.5 on. At a crawl the softness
    // vanishes, so grip can stop the car entirely instead of letting it creep.
    const float fade = Clamp01((body.getLinearVelocity().length() - 0.5f) / 2);
    const float forwardFull = forwardGrip * contact.load * seconds;
    const float sideFull = sideGrip * contact.load * seconds;
    contact.forwardLimit = forwardFull * GripShare(wheel.forwardFriction, forwardSlip);
    contact.sideLimit = sideFull * GripShare(wheel.sidewaysFriction, sideSlip);
    // Softness lets some slip remain in proportion to the impulse. If full grip is 60 newton
    // seconds and the extremum slip 0.4, a remaining slip of 0.3 goes with 45, and full grip is
    // reached at exactly 0.4.
    contact.forwardSoftness = forwardFull > 0 ? fade * wheel.forwardFriction.extremumSlip / forwardFull : 0;
    contact.sideSoftness = sideFull > 0 ? fade * wheel.sidewaysFriction.extremumSlip / sideFull : 0;

    const btVector3 contactPoint = body.getCenterOfMassPosition() + contact.offset;
    contact.up = AxisOf(contact, contact.normal);
    contact.ahead = AxisOf(contact, contact.forward);
    contact.across = AxisOf(contact, contact.side);
    contact.normalMass = body.computeImpulseDenominator(contactPoint, ToBullet(contact.normal));
    contact.forwardMass = body.computeImpulseDenominator(contactPoint, ToBullet(contact.forward));
    contact.sideMass = body.computeImpulseDenominator(contactPoint, ToBullet(contact.side));
}

/// Push only: the hub may not pass full compression in this step, and a hub beyond it is eased back out.
void WheelSolver::SolveBumpStop(Contact& contact) {
    const float e = contact.extension;
    // With 0.01 left and a step of 0.02 the hub may close at up to 0.5 metres a second. At 0.02
    // past the stop it must leave at 0.2, and at 0.1 past it the cap holds the speed to 0.5
    // instead of 1.
    const float slowest = e >= 0 ? -e / seconds : std::min(-BumpRecovery * e / seconds, MostBumpSpeed);
    const float speed = Along(contact.up);
    if (contact.normalMass <= 0) return;
    // The sum over all rounds is clamped, not the single push, so a later round can take back what
    // an earlier one gave too much.
    const float total = std::max(0.f, contact.bumpImpulse + (slowest - speed) / contact.normalMass);
    Push(contact.up, total - contact.bumpImpulse);
    contact.bumpImpulse = total;
}

void WheelSolver::SolveSideways(Contact& contact) {
    // The speed without this contact's own side impulse so far. Each round solves the whole
    // impulse afresh against the other contacts and pushes only the difference.
    const float unpushed = Along(contact.across) - contact.sideMass * contact.sideImpulse;
    const float total =
        Clamp(-unpushed / (contact.sideMass + contact.sideSoftness), -contact.sideLimit, contact.sideLimit);
    Push(contact.across, total - contact.sideImpulse);
    contact.sideImpulse = total;
}

/// Grip along the rolling direction, with the wheel's spin and brake in the balance: a brake that can hold the wheel
/// against the ground's pull locks it, otherwise it slows the spin by what it can.
void WheelSolver::SolveForward(Contact& contact) {
    WheelCollider& wheel = *contact.wheel;
    const float radius = std::max(wheel.radius, 1e-3f);
    const float inertia = contact.inertia;
    const float brake = std::max(wheel.brakeTorque, 0.f) * seconds;
    const float limit = contact.forwardLimit;
    const float unpushed = Along(contact.ahead) - contact.forwardMass * contact.forwardImpulse;
    // First taken as a locked wheel, whose rim stands still, so the grip works against the body's
    // whole speed.
    float total = Clamp(-unpushed / (contact.forwardMass + contact.forwardSoftness), -limit, limit);
    float spin = 0;
    // What the brake must absorb to keep the spin at zero: the wheel's own momentum less the
    // ground's turning push. Within the brake's means, the wheel stays locked.
    const float held = inertia * contact.spinAtStart - total * radius;
    if (std::abs(held) > brake) {
        // The brake gives all it has against the turning. At inertia 0.9, a brake impulse of 30
        // takes a spin of 40 down to about 6.7.
        const float braked = contact.spinAtStart - Sign(held) * brake / inertia;
        // Solved again with a free rim. Each newton second that drives the body also slows the rim
        // by radius squared over inertia, so that term joins the effective mass.
        total = Clamp(
            (braked * radius - unpushed) / (contact.forwardMass + radius * radius / inertia + contact.forwardSoftness),
            -limit, limit);
        spin = braked - total * radius / inertia;
    }
    Push(contact.ahead, total - contact.forwardImpulse);
    contact.forwardImpulse = total;
    // Overwritten every round; the last one stands. spinAtStart is left alone, so rounds do not
    // brake or drive the wheel twice.
    wheel.Solver().spin = spin;
}

/// Keeps a wheel in the air turning with its motor and brake, holds every rim near the ground's speed, and reports.
void WheelSolver::Finish(Contact& contact) {
    WheelCollider& wheel = *contact.wheel;
    WheelCollider::State& state = wheel.Solver();
    const float radius = std::max(wheel.radius, 1e-3f);
    wheel.grounded = contact.grounded;
    state.extension = Clamp(contact.extension, 0, std::max(wheel.suspensionDistance, 0.f));
    float ground = 0;
    if (contact.grounded) {
        ground = VelocityAlong(contact, contact.forward);
    } else {
        const float brake = std::max(wheel.brakeTorque, 0.f) * seconds / contact.inertia;
        state.spin = MoveTowards(contact.spinAtStart, 0, brake);
        // There is no contact offset in the air, so the speed is taken at the wheel's centre.
        const btVector3 hub = ToBullet(wheel.Owner().PointToWorld(wheel.Center()));
        ground = Dot(FromBullet(body.getVelocityInLocalPoint(hub - body.getCenterOfMassPosition())), contact.forward);
        state.hit = {};
    }
    // At radius 0.3 and a ground speed of 10 the rim is held between 6 and 14 metres a second.
    // This applies to locked wheels too.
    state.spin = Clamp(state.spin, (ground - MostOverspeed) / radius, (ground + MostOverspeed) / radius);
    state.rolled = Wrap(state.rolled + state.spin * seconds, 2 * Pi);
    if (!contact.grounded) return;
    WheelHit& hit = state.hit;
    const float sideSlip = VelocityAlong(contact, contact.side);
    hit.force = contact.load;
    // Taken after the clamp, so it stays within MostOverspeed either way.
    hit.forwardSlip = state.spin * radius - ground;
    // Counts only the slip beyond the peak of grip: 0.5 sideways with an extremum slip of 0.2
    // reports 0.3.
    hit.sidewaysSlip = Sign(sideSlip) * std::max(0.f, std::abs(sideSlip) - wheel.sidewaysFriction.extremumSlip);
}

// Reads the body's stored velocity, which does not change during the rounds; there Along has to be
// used instead.
float WheelSolver::VelocityAlong(const Contact& contact, Vec3 direction) const {
    return Dot(FromBullet(body.getVelocityInLocalPoint(contact.offset)), direction);
}

/// As Bullet's impulse at the contact would change the body's velocities.
WheelSolver::Axis WheelSolver::AxisOf(const Contact& contact, Vec3 direction) const {
    Axis axis;
    axis.direction = ToBullet(direction);
    axis.lever = contact.offset.cross(axis.direction);
    // A fixed body keeps zero linear and angular responses, so pushes leave it unmoved.
    if (body.getInvMass() == 0) return axis;
    const btVector3 pushed = axis.direction * body.getLinearFactor();
    axis.linear = pushed * body.getInvMass();
    axis.angular = body.getInvInertiaTensorWorld() * contact.offset.cross(pushed) * body.getAngularFactor();
    return axis;
}

// The spin's dot product with the lever equals the contact's turning speed along the direction,
// which saves a cross product in each round.
float WheelSolver::Along(const Axis& axis) const { return velocity.dot(axis.direction) + spin.dot(axis.lever); }

void WheelSolver::Push(const Axis& axis, float impulse) {
    if (impulse == 0) return;
    velocity += axis.linear * impulse;
    spin += axis.angular * impulse;
}

}  // namespace kerbside
