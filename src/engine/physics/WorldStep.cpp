// One physics step: forces and drag, wheels, Bullet's sub-steps, then the poses back to the objects.

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelSolver.h"

namespace kerbside {
namespace {

/// Without sub-steps a car at top speed tunnels through walls; no sub-step may carry a body further than this.
constexpr float MetresPerSubStep = 0.25f;
constexpr int MostSubSteps = 16;

}  // namespace

// Reads the mass, the factors and the centre of mass that Sync has just settled, so it must follow
// Sync. Requested moves are taken and cleared here: a kinematic body gets a glide for RunSubSteps
// to follow, while another body is put at its goal at once.
void PhysicsWorld::PrepareBodies(float seconds) {
    for (BodyCore* core : bodies) {
        Rigidbody& owner = core->owner;
        btRigidBody& body = *core->body;
        core->previous = core->current;
        const RigidPose now = core->ObjectPose();
        const RigidPose goal{core->movePosition.value_or(now.position), core->moveRotation.value_or(now.rotation)};
        const bool moved = core->movePosition || core->moveRotation;
        core->movePosition.reset();
        core->moveRotation.reset();
        core->glide.reset();
        if (core->kinematicInWorld) {
            core->glide.emplace(body.getWorldTransform(), (goal * RigidPose{core->appliedCenter}).ToBullet());
        } else {
            if (moved) {
                const btTransform placed = (goal * RigidPose{core->appliedCenter}).ToBullet();
                body.setWorldTransform(placed);
                body.setInterpolationWorldTransform(placed);
                body.activate(true);
            }
            const bool pushed = core->force != Vec3(0) || core->impulse != Vec3(0) || core->torque != Vec3(0) ||
                                core->angularImpulse != Vec3(0);
            if (pushed) body.activate(true);
            // Forces act over the whole step and impulses at once: at 2 kg, a force of 10 over
            // 0.02 s with an impulse of 1 adds (0.2 + 1) / 2 = 0.6 m/s.
            const btVector3 linear = ToBullet(core->force * seconds + core->impulse) * body.getInvMass();
            const btVector3 angular =
                body.getInvInertiaTensorWorld() * ToBullet(core->torque * seconds + core->angularImpulse);
            // Drag of 5 over 0.02 s keeps 0.9 of the speed. The floor at 0 lets heavy drag stop a
            // body, where a negative share would throw it backwards.
            const float keep = std::max(0.f, 1 - owner.Drag() * seconds);
            const float keepTurning = std::max(0.f, 1 - owner.AngularDrag() * seconds);
            body.setLinearVelocity((body.getLinearVelocity() + linear * body.getLinearFactor()) * keep);
            body.setAngularVelocity((body.getAngularVelocity() + angular * body.getAngularFactor()) * keepTurning);
        }
        // Cleared for kinematic bodies too, or pushes gathered meanwhile would burst out once they
        // are let go.
        core->force = core->torque = core->impulse = core->angularImpulse = Vec3(0);
    }
}

/// A body on wheels never sleeps: its wheels would stop turning with it, and nothing would wake it to drive off.
void PhysicsWorld::SolveWheels(float seconds) {
    for (BodyCore* core : bodies) {
        if (core->wheels.empty() || core->kinematicInWorld) continue;
        core->body->activate(true);
        WheelSolver(*this, *core, seconds).Run();
    }
}

void PhysicsWorld::RunSubSteps(float seconds) {
    float fastest = 0;
    for (BodyCore* core : bodies) {
        core->velocityBefore = core->body->getLinearVelocity();
        core->spinBefore = core->body->getAngularVelocity();
        if (!core->kinematicInWorld) fastest = std::max(fastest, core->velocityBefore.length());
    }
    // A body at 30 m/s covers 0.6 m in 0.02 s, which makes 2.4 and so 3 sub-steps. A world at rest
    // still gets one.
    const int count = Clamp(CeilToInt(fastest * seconds / MetresPerSubStep), 1, MostSubSteps);
    const float part = seconds / static_cast<float>(count);
    for (int step = 1; step <= count; ++step) {
        // Reaches 1 in the last sub-step, so a glide ends on its goal.
        const float share = static_cast<float>(step) / static_cast<float>(count);
        for (BodyCore* core : bodies) {
            if (!core->glide) continue;
            const auto& [from, to] = *core->glide;
            core->motion.goal.setOrigin(from.getOrigin().lerp(to.getOrigin(), share));
            core->motion.goal.setRotation(from.getRotation().slerp(to.getRotation(), share));
        }
        // With 0 as its limit of sub-steps, Bullet advances by just the time given and keeps no
        // remainder of its own.
        dynamics->stepSimulation(part, 0, part);
    }
}

void PhysicsWorld::WriteBack() {
    for (BodyCore* core : bodies) {
        // A sleeper has not moved, and PrepareBodies made its previous pose equal to the current
        // one, so drawing between them stands still as well.
        if (!core->body->isActive() && !core->glide) continue;
        Object& owner = core->owner.Owner();
        core->current = core->ObjectPose();
        owner.SetPosition(core->current.position);
        owner.SetRotation(core->current.rotation);
        core->writtenVersion = owner.PoseVersion();
    }
}

// Undoes DrawBetweenSteps, which leaves objects at blended poses; RebuildShape places a body by
// its object's pose and would take the blend for the real one. Where the version differs, game
// code has moved the object since, and its move stands.
void PhysicsWorld::RestoreExactPoses() {
    for (BodyCore* core : bodies) {
        Object& owner = core->owner.Owner();
        if (core->owner.GetInterpolation() == Rigidbody::Interpolation::None ||
            owner.PoseVersion() != core->writtenVersion) {
            continue;
        }
        owner.SetPosition(core->current.position);
        owner.SetRotation(core->current.rotation);
        core->writtenVersion = owner.PoseVersion();
    }
}

void PhysicsWorld::DrawBetweenSteps(float blend) {
    for (BodyCore* core : bodies) {
        Object& owner = core->owner.Owner();
        if (core->owner.GetInterpolation() == Rigidbody::Interpolation::None ||
            owner.PoseVersion() != core->writtenVersion) {
            continue;
        }
        // With x at 2 before the step and 2.4 after it, a blend of 0.25 draws 2.1.
        owner.SetPosition(Lerp(core->previous.position, core->current.position, blend));
        owner.SetRotation(Slerp(core->previous.rotation, core->current.rotation, blend));
        core->writtenVersion = owner.PoseVersion();
    }
}

// The order matters: wheels are solved on velocities that already hold this step's forces and
// drag, and poses are written before contacts are reported.
void PhysicsWorld::Step(float seconds) {
    lastStep = seconds;
    Sync();
    PrepareBodies(seconds);
    SolveWheels(seconds);
    RunSubSteps(seconds);
    WriteBack();
    ReportContacts();
}

}  // namespace kerbside
