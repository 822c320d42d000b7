// What the car shows and sounds while it drives: rolling wheels, suspension, wheel effects, boost, engine sound, and
// its reactions to hitting another car.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/CarLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

// Turns wheel contacts, engine speed and collisions into what the car shows and sounds. Ground
// contact steers the wheel code: a wheel on the ground is set at the contact height and may raise
// dust or skid effects, while a hanging one is drawn at full droop. Boost and engine sound work
// from stored state (powerShift, shiftTime, PitchDelay) that carries from one call to the next, so
// they must be called steadily. Collisions write slip2 on the other car rather than on this one.
constexpr float AirborneDownforce = 5000;  ///< newtons while a wheel hangs free
constexpr float EffectHearing = 50;        ///< metres

// Moves the rate a fraction t of the way to the target, so repeated calls fade the emission in and
// out instead of switching it.
void EaseRate(const Ref<ParticleSystem>& system, float target, float t) {
    system->SetRate(Lerp(system->Rate(), target, t));
}

// Looks on the root object, so a hit on a child part still finds the car; null when the thing hit
// is no car.
VehicleControl* CarOf(const Collision& collision) {
    if (!collision.object) return nullptr;
    return collision.object->Root().Get<VehicleControl>().Get();
}

}  // namespace

// Boost drains powerShift by 10 a second and otherwise refills it by 5 a second up to 100, so a
// full charge lasts 10 seconds and takes 20 to come back. Letting go, slowing down, dropping below
// second gear or steering past 0.2 all switch to refilling.
void VehicleControl::PowerShift() {
    const float dt = Time::Delta();
    const bool particles = carParticles.shiftParticle1 && carParticles.shiftParticle2;
    if (shift && currentGear >= 2 && speed > 50 && shifmotor && std::abs(steer) < 0.2f) {
        // An empty charge locks the boost. The lock opens only once the charge has passed 20,
        // about 4 seconds of refilling, which keeps a held button from flickering the boost on and
        // off near zero.
        if (powerShift == 0) shifmotor = false;
        powerShift = MoveTowards(powerShift, 0, dt * 10);
        curTorque = powerShift > 0 ? carSetting.shiftPower : carSetting.carPower;
        if (particles) {
            EaseRate(carParticles.shiftParticle1, powerShift > 0 ? 50 : 0, dt * 10);
            EaseRate(carParticles.shiftParticle2, powerShift > 0 ? 50 : 0, dt * 10);
        }
        return;
    }
    if (powerShift > 20) shifmotor = true;
    powerShift = MoveTowards(powerShift, 100, dt * 5);
    curTorque = carSetting.carPower;
    if (particles) {
        EaseRate(carParticles.shiftParticle1, 0, dt * 10);
        EaseRate(carParticles.shiftParticle2, 0, dt * 10);
    }
}

void VehicleControl::ShowWheel(WheelComponent& wheel, int /*index*/) {
    WheelCollider& collider = *wheel.collider;
    Object& shown = *wheel.wheel;
    // One revolution a minute is 6 degrees a second: at 100 rpm a 0.02 second frame adds 12
    // degrees. Wrapping keeps the angle from growing without limit.
    wheel.rotation = Wrap(wheel.rotation + Time::Delta() * collider.Rpm() * 360 / 60, 360);
    wheel.rotation2 = Lerp(wheel.rotation2, collider.steerAngle, 0.1f);
    shown.SetLocalEuler({wheel.rotation, wheel.rotation2, 0});
    const Vec3 at = shown.LocalPosition();
    WheelHit hit;
    if (collider.GetGroundHit(hit)) {
        // Gap between the wheel's bottom and the ground along the car's up axis. Dividing by the
        // scale turns world distance into local units, taking x to stand for all axes. With scale
        // 1, radius 0.4 and the centre 0.45 above the contact, d is 0.05 and the wheel is drawn
        // 0.05 lower, but never above pos_y.
        const float d = Dot(shown.Position() - hit.point, Owner().Up() / Owner().Scale().x) - collider.radius;
        shown.SetLocalPosition({at.x, Clamp(at.y - d, -10, wheel.pos_y), at.z});
        return;
    }
    shown.SetLocalPosition({at.x, wheel.startPos.y - carWheels.setting.Distance, at.z});
    // Applied once for each hanging wheel, so a car with four wheels in the air is pushed down
    // along its own axis with 20000 newtons.
    myRigidbody->AddForce(-Owner().Up() * AirborneDownforce);
}

void VehicleControl::WheelEffects(WheelComponent& wheel, int index, bool rear) {
    if (!carParticles.brakeParticlePerfab) return;
    WheelHit hit;
    Ref<Object>& effect = Particle[index];
    if (!wheel.collider->GetGroundHit(hit)) {
        if (effect)
            if (Ref<ParticleSystem> particles = effect->GetInChildren<ParticleSystem>()) particles->Stop();
        return;
    }
    // The effect is built at the wheel's first ground contact and kept in Particle[index] for
    // later calls, so each wheel needs its own index.
    if (!effect) {
        effect = &carParticles.brakeParticlePerfab->Instantiate(wheel.wheel->Position(), Quat(1, 0, 0, 0), &Owner());
        effect->SetName("WheelParticle");
        AudioSource& sound = effect->Add<AudioSource>();
        sound.SetMaxDistance(EffectHearing);
        sound.SetSpatialBlend(1);
        sound.SetLoop(true);
    }
    Ref<AudioSource> sound = effect->Get<AudioSource>();
    Ref<ParticleSystem> particles = effect->GetInChildren<ParticleSystem>();
    const std::string& ground = hit.collider ? hit.collider->Owner().Tag() : std::string();
    const float sideways = std::abs(hit.sidewaysSlip);
    bool grounded = false;
    // The search does not stop at a match: if two entries share a tag, the later one decides
    // grounded and the colour. Ground without an entry leaves grounded false, so rolling on it
    // shows nothing.
    for (const HitGround& kind : carSetting.hitGround) {
        if (kind.tag != ground) continue;
        grounded = kind.grounded;
        if ((brake || sideways > 0.5f) && speed > 1) {
            sound->SetClip(kind.brakeSound);
        } else if (sound->Clip() != kind.groundSound && !sound->IsPlaying()) {
            sound->SetClip(kind.groundSound);
        }
        if (particles) particles->SetStartColor(kind.brakeColor);
    }
    // Starts particles and sound only when they are not already running, so calling it every frame
    // does not restart them.
    const auto play = [&](float volume) {
        if (particles && !particles->IsPlaying()) particles->Play();
        sound->SetVolume(volume);
        if (!sound->IsPlaying() && sound->Clip()) sound->Play();
    };
    if (grounded && speed > 5 && !brake) {
        play(0.5f);
        return;
    }
    const bool sliding = brake || sideways > 0.6f;
    if (sliding && speed > 1) {
        if (accel < 0 || rear) play(10);
        return;
    }
    if (particles) particles->Stop();
    sound->SetVolume(Lerp(sound->Volume(), 0, Time::Delta() * 10));
}

void VehicleControl::EngineSound() {
    // Runs from initialPitch at idle speed to one more at the shift-up speed. With initialPitch
    // 1.2, idle 500 and shift-up 2500, 1500 rpm gives 1.2 + 0.5 = 1.7. The two speeds must differ,
    // since their difference is the divisor.
    Pitch = Clamp(initialPitch + (motorRPM - carSetting.idleRPM) / (carSetting.shiftUpRPM - carSetting.idleRPM), 1, 10);
    shiftTime = MoveTowards(shiftTime, 0, 0.1f);
    if (!carSounds.IdleEngine || !carSounds.LowEngine || !carSounds.HighEngine) return;
    AudioSource& idle = *carSounds.IdleEngine;
    AudioSource& low = *carSounds.LowEngine;
    AudioSource& high = *carSounds.HighEngine;
    // The exact comparison works because Clamp returns the bound itself; it marks an engine at or
    // below the lowest pitch.
    if (Pitch == 1) {
        idle.SetVolume(Lerp(idle.Volume(), 1, 0.1f));
        low.SetVolume(Lerp(low.Volume(), 0.5f, 0.1f));
        high.SetVolume(Lerp(high.Volume(), 0, 0.1f));
        return;
    }
    idle.SetVolume(Lerp(idle.Volume(), 1.8f - Pitch, 0.1f));
    // PitchDelay still holds the pitch of the previous full pass, so this asks whether the engine
    // is speeding up or the throttle is pressed. While shiftTime runs down after a gear change,
    // the low sound takes over.
    if ((Pitch > PitchDelay || accel > 0) && shiftTime == 0) {
        low.SetVolume(Lerp(low.Volume(), 0, 0.2f));
        high.SetVolume(Lerp(high.Volume(), 1, 0.1f));
    } else {
        low.SetVolume(Lerp(low.Volume(), 0.5f, 0.1f));
        high.SetVolume(Lerp(high.Volume(), 0, 0.2f));
    }
    high.SetPitch(Pitch);
    low.SetPitch(Pitch);
    PitchDelay = Pitch;
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    if (VehicleControl* other = CarOf(collision)) {
        other->slip2 = Clamp(Length(collision.relativeVelocity), 0, 10);
        const Vec3 spin = myRigidbody->AngularVelocity();
        // Halves the spin and reverses it about x and z, so the car rocks back from the blow,
        // while the turn about y keeps its direction.
        myRigidbody->SetAngularVelocity({-0.5f * spin.x, 0.5f * spin.y, -0.5f * spin.z});
        Vec3 velocity = myRigidbody->Velocity();
        velocity.y *= 0.5f;
        myRigidbody->SetVelocity(velocity);
    }
    // Outside the car check, so hitting any object clears the rule.
    if (CarLevel* level = CarLevel::Current()) level->ClearIgnoredRule();
}

void VehicleControl::OnCollisionStay(const Collision& collision) {
    // Replaces the impact value set on entry, between 0 and 10, with a steady 5 for as long as the
    // cars touch.
    if (VehicleControl* other = CarOf(collision)) other->slip2 = 5;
}

}  // namespace kerbside
