/*
 * Turns a follower's steering, brake and throttle into a car's motion, lamps and engine pitch.
 * CoreStart hands the PathFollower four callbacks; through them OnAIUpdate either sets wheel
 * torques at once or, with `superSimplePhysics`, works out forces that CoreFixedUpdate applies
 * later. Two speeds are kept: `speed` is refreshed when the follower asks for it and feeds the
 * drag, while `mySpeed` limits drive and steering. A hard impact sets `crashed`, which makes
 * OnAIUpdate brake fully and stops CoreUpdate until CoreOnEnable clears it. The trigger class at
 * the end holds a car still by freezing its body and disabling its driver.
 */
#include "game/rules/traffic/TrafficCars.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "kits/paths/PathFollower.h"

namespace kerbside {
namespace {

constexpr float SteerRange = 55;          ///< degrees of steer angle at full steering
constexpr float BlinkSeconds = 0.2f;      ///< a turn lamp's time lit, and dark
constexpr float BrakeFade = 0.05f;        ///< brake level lost an update without braking
constexpr float LowestSimpleCentre = -2;  ///< metres: the simple-mode body's centre of mass, kept low

}  // namespace

void TSSimpleCar::Describe(Type<TSSimpleCar>& type) {
    type.Field("FrontWheels", &TSSimpleCar::FrontWheels)
        .Field("BackWheels", &TSSimpleCar::BackWheels)
        .Field("aditionalBrakeWheels", &TSSimpleCar::aditionalBrakeWheels)
        .Field("playerControlled", &TSSimpleCar::playerControlled)
        .Field("engineAudioEnabled", &TSSimpleCar::engineAudioEnabled)
        .Field("GearRatio", &TSSimpleCar::GearRatio)
        .Field("CurrentGear", &TSSimpleCar::CurrentGear)
        .Field("EngineTorque", &TSSimpleCar::EngineTorque)
        .Field("MaxEngineRPM", &TSSimpleCar::MaxEngineRPM)
        .Field("MinEngineRPM", &TSSimpleCar::MinEngineRPM)
        .Field("maxAcceleration", &TSSimpleCar::maxAcceleration)
        .Field("brakeTorque", &TSSimpleCar::brakeTorque)
        .Field("brakeLigths", &TSSimpleCar::brakeLigths)
        .Field("brakeIntensityRate", &TSSimpleCar::brakeIntensityRate)
        .Field("enableDisableBrakeLights", &TSSimpleCar::enableDisableBrakeLights)
        .Field("superSimplePhysics", &TSSimpleCar::superSimplePhysics)
        .Field("turnSpeed", &TSSimpleCar::turnSpeed)
        .Field("carGrip", &TSSimpleCar::carGrip)
        .Field("maxSpeed", &TSSimpleCar::maxSpeed)
        .Field("maxSpeedToTurn", &TSSimpleCar::maxSpeedToTurn)
        .Field("upSideDown", &TSSimpleCar::upSideDown)
        .Field("crashed", &TSSimpleCar::crashed)
        .Field("carCanCrash", &TSSimpleCar::carCanCrash)
        .Field("minSpdForCrash", &TSSimpleCar::minSpdForCrash)
        .Field("turnRightLight", &TSSimpleCar::turnRightLight)
        .Field("turnLeftLight", &TSSimpleCar::turnLeftLight)
        .Field("CoM", &TSSimpleCar::CoM);
}

void TSSimpleCar::CoreInitSetup() {
    UM_SETTINGS_UPDATE = LoopUpdateSettings(210, true, true);
    UM_SETTINGS_FIXEDUPDATE = LoopUpdateSettings(120, true, true);
}

void TSSimpleCar::CoreAwake() {
    body = Owner().Get<Rigidbody>();
    bodies = Owner().GetAllInChildren<Rigidbody>(Search::IncludeInactive);
    ai = Owner().Get<PathFollower>();
    audioSource = Owner().Get<AudioSource>();
    // CoreUpdate sets the pitch without testing `audioSource`, so the flag has to go off when
    // there is none.
    if (!audioSource) engineAudioEnabled = false;
}

// Needs the bodies found by CoreAwake. In simple mode the centre set here is replaced by CoreStart
// and then, frame by frame, by CoreUpdate.
void TSSimpleCar::CoreOnEnable() {
    SetCentreOfMass(false);
    crashed = false;
}

// In simple mode each body keeps its own x and z and only its height changes, except that the
// first takes x and z from `CoM` if there is one. Otherwise `CoM` sets the centre, scaled with the
// car: a marker 0.2 up on a car of scale 2 gives 0.4. With no `CoM` the bodies are left as they
// are.
void TSSimpleCar::SetCentreOfMass(bool simple) {
    if (simple) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            const Vec3 own = CoM && i == 0 ? CoM->LocalPosition() : bodies[i]->CenterOfMass();
            bodies[i]->SetCenterOfMass({own.x, LowestSimpleCentre, own.z});
        }
        return;
    }
    if (!CoM) return;
    const Vec3 centre = CoM->LocalPosition() * Owner().LocalScale();
    if (!bodies.empty()) bodies.front()->SetCenterOfMass(centre);
    if (body) body->SetCenterOfMass(centre);
}

void TSSimpleCar::CoreStart() {
    if (ai) {
        // Each callback tests this Ref before it calls the car, since the follower holds on to the
        // callbacks.
        const Ref<TSSimpleCar> self = this;
        ai->SetDriver({.onUpdate =
                           [self](float s, float b, float t, bool u) {
                               if (self) self->OnAIUpdate(s, b, t, u);
                           },
                       .speedQuery =
                           [self](float& s) {
                               if (self) self->UpdateCarSpeed(s);
                           },
                       .onTurnLeft =
                           [self](bool on) {
                               if (self) self->OnTurnLeft(on);
                           },
                       .onTurnRight =
                           [self](bool on) {
                               if (self) self->OnTurnRight(on);
                           }});
    }
    SwitchLamps(turnLeftLight, false);
    SwitchLamps(turnRightLight, false);
    // The simple mode has no use for wheel physics: the wheels' objects are kept as figures for
    // RotateVisualWheels to turn, and their colliders go off. Entries in both wheel lists must be
    // set, as they are used here without a test.
    if (superSimplePhysics) {
        for (const Ref<WheelCollider>& wheel : FrontWheels) frontWheels.push_back(&wheel->Owner());
        for (const Ref<WheelCollider>& wheel : BackWheels) rearWheels.push_back(&wheel->Owner());
        for (const auto* list : {&FrontWheels, &BackWheels})
            for (const Ref<WheelCollider>& wheel : *list) wheel->SetEnabled(false);
        SetCentreOfMass(true);
    } else {
        SetCentreOfMass(false);
    }
}

void TSSimpleCar::OnAIUpdate(float steeringInput, float brakeInput, float throttle, bool isUpSideDown) {
    steering = steeringInput;
    upSideDown = isUpSideDown;
    float steerAngle = Clamp(steeringInput, -1.f, 1.f) * SteerRange;
    float motor = std::max(EngineTorque * throttle, 0.f);
    float brakeForce = brakeTorque * brakeInput;
    // A crashed car ignores the follower: wheels straight, full brake, no drive. Throttle is
    // cleared as well as `motor` because the simple mode works from throttle.
    if (crashed) steerAngle = 0, brakeForce = brakeTorque, motor = 0, throttle = 0;
    if (superSimplePhysics) {
        RotateVisualWheels(steerAngle);
        SuperSimplePhysicsUpdate(throttle);
    } else {
        DriveWheels(steerAngle, motor, brakeForce);
    }
    // Any braking at all lifts the level straight to 1, as the clamp cuts off the rest. Without
    // braking it sinks by 0.05 a call, so it takes about 20 calls to reach 0; until then the lamps
    // stay lit and SimpleForces goes on braking.
    brake = Clamp01(brakeForce != 0 ? brake + 1 : brake - BrakeFade);
}

/// At or above `maxSpeed` the driven wheels keep the torque they had.
void TSSimpleCar::DriveWheels(float steerAngle, float motor, float brakeForce) {
    for (const Ref<WheelCollider>& wheel : FrontWheels) {
        wheel->steerAngle = steerAngle;
        wheel->brakeTorque = brakeForce;
    }
    for (const Ref<WheelCollider>& wheel : BackWheels) {
        // Half the wheel count is the divisor, so two back wheels each get the full motor torque
        // and four get half each: 600 becomes 600 or 300.
        if (mySpeed < maxSpeed) wheel->motorTorque = motor / (static_cast<float>(BackWheels.size()) * 0.5f);
        wheel->brakeTorque = brakeForce;
    }
    for (const Ref<WheelCollider>& wheel : aditionalBrakeWheels) wheel->brakeTorque = brakeForce;
}

// Turning the velocity into the car's axes does not change its length, so this is the whole speed,
// sideways and vertical parts included. It is also stored in `speed` for DragControl. Without a
// body the caller's value is left untouched.
void TSSimpleCar::UpdateCarSpeed(float& carSpeed) {
    if (!body) return;
    const Vec3 localspeed = Inverse(Owner().Rotation()) * body->Velocity();
    carSpeed = speed = Length(localspeed);
}

// Only works out `engineForce` and `impulse`; SimpleForces applies them each frame until the next
// call replaces them. Height is left out, so climbing or falling does not count towards `mySpeed`
// here.
void TSSimpleCar::SuperSimplePhysicsUpdate(float throttle) {
    if (!body) return;
    const Vec3 velo = body->Velocity(), flatVelo(velo.x, 0, velo.z);
    const Vec3 dir = Owner().Forward();
    flatDir = Normalized(Vec3(dir.x, 0, dir.z));
    const float slideSpeed = Dot(Owner().Right(), flatVelo);
    mySpeed = Length(flatVelo);
    engineForce = flatDir * (EngineTorque * 10 * throttle) * body->Mass();
    // Grip runs from 100 at rest to `carGrip` at 50 metres a second and beyond: with `carGrip` 70,
    // a speed of 25 gives 85.
    const float actualGrip = Lerp(100.f, carGrip, Clamp01(mySpeed * 0.02f));
    // The minus sign points the force against the slide: a car slipping to its right is pushed
    // left.
    impulse = Owner().Right() * -(actualGrip * slideSpeed * body->Mass() * std::abs(Physics::Gravity().y));
}

// Front wheels are set outright from the total roll, so each new steer angle replaces the last;
// rear wheels just add this call's roll. At 10 metres a second and a 0.02 s frame the roll is 10 *
// 1.6 * 0.02 = 0.32 radians, about 18 degrees.
void TSSimpleCar::RotateVisualWheels(float steerAngle) {
    const float rolled = mySpeed * 1.6f * Time::Delta();
    rotation += rolled;
    for (const Ref<Object>& wheel : frontWheels)
        if (wheel) wheel->SetLocalRotation(FromEuler(rotation * RadToDeg, steerAngle, 0));
    for (const Ref<Object>& wheel : rearWheels)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * FromEuler(rolled * RadToDeg, 0, 0));
}

/// Once a frame, not once a physics step. A paused frame (no time) steps nothing: it would divide by zero.
void TSSimpleCar::CoreFixedUpdate() {
    const float dt = Time::Delta();
    if (!body || dt <= 0) return;
    // While simple driving is active, `mySpeed` comes from SuperSimplePhysicsUpdate. In the other
    // cases it is taken from the body here, and no simple engine, grip or brake force is applied;
    // drag still is.
    if (crashed || !superSimplePhysics || upSideDown)
        mySpeed = Length(body->Velocity());
    else
        SimpleForces(dt);
    DragControl(dt);
}

void TSSimpleCar::SimpleForces(float dt) {
    // `dt` scales each push to the frame's length and `k` makes up for the length of the physics
    // step: a step of 0.02 s gives 1, and 0.01 s gives 2, since a force held half as long must be
    // twice as strong for the same effect.
    const float k = 0.02f / Time::FixedDelta;
    const bool wheelPoint = !frontWheels.empty() && frontWheels.front();
    // Pushes act at the height of the first front wheel, on the car's own x and z. With no such
    // wheel they act at the centre of mass, where they cause no turning.
    const Vec3 point = wheelPoint ? Vec3(Owner().Position().x, frontWheels.front()->Position().y, Owner().Position().z)
                                  : body->WorldCenterOfMass();
    if (mySpeed < maxSpeed) body->AddForceAtPosition(engineForce * dt * k, point);
    // The speed test keeps a standing car from spinning on the spot.
    if (mySpeed > maxSpeedToTurn) body->MoveRotation(body->Rotation() * AngleAxis(turnSpeed * steering, Axis::Up));
    const Vec3 velocity = body->Velocity();
    // A body at rest has no direction to brake against, and normalising a zero velocity would
    // divide by zero.
    if (brake > 0 && Length(velocity) > 0) {
        if (wheelPoint) {
            body->AddForceAtPosition(-Normalized(velocity) * brakeTorque * brake * dt * k, point);
        } else {
            // Braking must oppose the travel, so the sign flips when the car rolls backwards.
            const float forward = Dot(velocity, Owner().Forward()) < 0 ? -1.f : 1.f;
            body->AddForce(-flatDir * forward * brakeTorque * 10.f * body->Mass() * brake * dt * k);
        }
    }
    body->AddForce(impulse * dt * k);
}

// Drag goes up by 0.1 while the car gains speed too fast and comes back down in the same steps.
// From 10 to 10.2 metres a second in 0.02 s is an acceleration of 10, above the default limit of
// 5. The floor rises with speed: at 25 it is 0.2.
void TSSimpleCar::DragControl(float dt) {
    myAccel = (speed - lastSpeed) / dt;
    if (myAccel > maxAcceleration)
        body->SetDrag(body->Drag() + 0.1f);
    else if (body->Drag() > 0.1f)
        body->SetDrag(body->Drag() - 0.1f);
    if (body->Drag() < speed / 125) body->SetDrag(speed / 125);
    lastSpeed = speed;
}

void TSSimpleCar::CoreUpdate() {
    if (crashed || !body) return;
    if (superSimplePhysics) {
        if (upSideDown) return;
        for (const Ref<Rigidbody>& part : bodies) {
            // The faster a part moves, the lower its centre of mass: at rest it lies about 0.29
            // above the part's origin, at 10 metres a second level with it, at 45 it is 1 below,
            // and from 80 on it stays 2 below.
            const float h = Clamp((Length(part->Velocity()) - 10) / 35, -1.f, 2.f);
            const Vec3 centre = part->CenterOfMass();
            part->SetCenterOfMass({centre.x, -h, centre.z});
            body->SetCenterOfMass({centre.x, -h, centre.z});
        }
        // Pitch runs from 0.75 at rest to 1.75 at `maxSpeed` and is capped at 2.
        if (engineAudioEnabled) audioSource->SetPitch(std::min(std::abs(mySpeed / maxSpeed) + 0.75f, 2.f));
    } else {
        if (playerControlled) PlayerDrive();
        RPM = 0;
        for (const Ref<WheelCollider>& wheel : BackWheels) RPM += wheel->Rpm();
        if (!BackWheels.empty()) RPM /= static_cast<float>(BackWheels.size());
        // Back wheels averaging 400 turns in the first default gear give 400 * 3.5 = 1400. The
        // index is clamped because `CurrentGear` can be set from outside, and with no ratios the
        // wheel figure is used as it is. ShiftGears runs after this, so a new gear counts from the
        // next frame.
        EngineRPM = GearRatio.empty() ? RPM : RPM * GearRatio[Clamp(CurrentGear, 0, int(GearRatio.size()) - 1)];
        ShiftGears();
        if (engineAudioEnabled) audioSource->SetPitch(std::min(std::abs(EngineRPM / MaxEngineRPM) + 0.75f, 2.f));
        if (FrontWheels.empty()) return;
    }
    BrakeLight();
}

void TSSimpleCar::PlayerDrive() {
    const float steer = Input::Axis(InputAxis::Horizontal), throttle = Input::Axis(InputAxis::Vertical);
    // Steering narrows with speed: with `maxSpeed` 50, a speed of 10 allows 0.8, or 44 degrees,
    // and from 47.5 on 0.05 remains, or 2.75 degrees.
    const float limit = std::max(1 - mySpeed / maxSpeed, 0.05f);
    for (const Ref<WheelCollider>& wheel : FrontWheels) {
        wheel->steerAngle = Clamp(steer, -limit, limit) * SteerRange;
        wheel->brakeTorque = 0;
    }
    const float share = static_cast<float>(BackWheels.size()) * 0.5f;
    for (const Ref<WheelCollider>& wheel : BackWheels) {
        // From `maxSpeed` on, the torque turns backwards whatever the throttle, -120 with the
        // default 600, to bring the speed down.
        wheel->motorTorque = mySpeed < maxSpeed ? EngineTorque * throttle / share : EngineTorque / -5;
        wheel->brakeTorque = 0;
    }
    for (const Ref<WheelCollider>& wheel : aditionalBrakeWheels) wheel->brakeTorque = 0;
    brake = Clamp01(brake - BrakeFade);
}

// Expects ratios in falling order. Too fast, it takes the first gear that brings the engine below
// the maximum: 1000 wheel turns give 3500 in gear 0, so gear 1 with 2500 is chosen. Too slow, it
// searches from the top gear down: 500 turns give 500, 750 and 1000, then 1250 in gear 1, the
// first above 1000. If no gear fits, as at a standstill, the current one stays.
void TSSimpleCar::ShiftGears() {
    const int count = static_cast<int>(GearRatio.size());
    if (EngineRPM >= MaxEngineRPM)
        for (int i = 0; i < count; ++i)
            if (RPM * GearRatio[i] < MaxEngineRPM) {
                CurrentGear = i;
                break;
            }
    if (EngineRPM <= MinEngineRPM)
        for (int j = count - 1; j >= 0; --j)
            if (RPM * GearRatio[j] > MinEngineRPM) {
                CurrentGear = j;
                break;
            }
}

void TSSimpleCar::BrakeLight() {
    if (!enableDisableBrakeLights) return;
    for (const Ref<MeshRenderer>& lamp : brakeLigths)
        if (lamp && lamp->IsEnabled() != (brake != 0)) lamp->SetEnabled(brake != 0);
}

void TSSimpleCar::OnTurnLeft(bool isTurning) {
    if (turnLeftLight.empty()) return;
    if (isTurning) {
        Start(LightBlinking(turnLeftLight));
        return;
    }
    // Clearing the flag does not stop the task at once; it ends when its wait is over. The lamps
    // are therefore put out here too.
    blinking = false;
    SwitchLamps(turnLeftLight, false);
}

void TSSimpleCar::OnTurnRight(bool isTurning) {
    if (turnRightLight.empty()) return;
    if (isTurning) {
        Start(LightBlinking(turnRightLight));
        return;
    }
    blinking = false;
    SwitchLamps(turnRightLight, false);
}

/// Both sides share `blinking`: switching either off stops the other at its next step.
Task TSSimpleCar::LightBlinking(std::vector<Ref<Object>> lamps) {
    blinking = true;
    while (blinking) {
        // Each lamp flips its own state, so they blink together because CoreStart left them all
        // dark. The task works on its own copy of the list, which lasts across the waits.
        for (const Ref<Object>& lamp : lamps)
            if (lamp) lamp->SetActive(!lamp->IsActiveSelf());
        co_await Seconds(BlinkSeconds);
    }
    // The loop can end with the lamps lit, so they are put out once more.
    SwitchLamps(lamps, false);
}

void TSSimpleCar::SwitchLamps(const std::vector<Ref<Object>>& lamps, bool on) {
    for (const Ref<Object>& lamp : lamps)
        if (lamp) lamp->SetActive(on);
}

// An impact of exactly `minSpdForCrash` is still ignored. The follower has a crash flag of its
// own, which must be set along with the car's.
void TSSimpleCar::OnCollisionEnter(const Collision& collision) {
    if (!carCanCrash || Length(collision.relativeVelocity) <= minSpdForCrash) return;
    crashed = true;
    if (ai) ai->crashed = true;
}

// The trigger may sit on the car or on a child of it. If no car is found, both trigger handlers do
// nothing.
void TSAIBehaviour::OnEnable() {
    car = Owner().Get<TSSimpleCar>();
    if (!car) car = Owner().GetInParents<TSSimpleCar>();
}

void TSAIBehaviour::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !car) return;
    if (const Ref<Rigidbody> body = car->_body()) {
        body->SetConstraints(Freeze::Position);
        body->SetVelocity(Vec3(0));  // frozen axes take no pushes, but keep the speed they had
    }
    car->SetEnabled(false);
}

// The velocity was zeroed on entry, so the car sets off again from rest.
void TSAIBehaviour::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car") || !car) return;
    if (const Ref<Rigidbody> body = car->_body()) body->SetConstraints(Freeze::None);
    car->SetEnabled(true);
}

}  // namespace kerbside
