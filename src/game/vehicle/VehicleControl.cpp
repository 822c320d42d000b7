/*
 * Sets up the player's car and keeps the driver's requests between physics steps. OnCreate fetches
 * the rigidbody, then builds and configures a collider for each visible wheel; OnStart gives the
 * driver control with the lights off. The pedal and steering setters write plain fields for a
 * later step to read, while ShiftUp and ShiftDown change gear at once. Gear state is a pair:
 * currentGear 0 with NeutralGear set is neutral, 0 without it is reverse, and 1 upwards are
 * forward gears.
 */
#include "game/vehicle/VehicleControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

// The strings are keys handed to the type system, separate from the C++ names, so renaming a
// member does not rename its key. Running state such as shiftDelay, NeutralGear and the pedal
// values is not listed.
void VehicleControl::Describe(Type<VehicleControl>& type) {
    type.Field("activeControl", &VehicleControl::activeControl)
        .Field("carWheels", &VehicleControl::carWheels, Required)
        .Field("carLights", &VehicleControl::carLights)
        .Field("carSounds", &VehicleControl::carSounds)
        .Field("carParticles", &VehicleControl::carParticles)
        .Field("carSetting", &VehicleControl::carSetting)
        .Field("health", &VehicleControl::health)
        .Field("maxSpeed", &VehicleControl::maxSpeed)
        .Field("speed", &VehicleControl::speed)
        .Field("currentGear", &VehicleControl::currentGear)
        .Field("motorRPM", &VehicleControl::motorRPM)
        .Field("efficiencyTable", &VehicleControl::efficiencyTable)
        .Field("efficiencyTableStep", &VehicleControl::efficiencyTableStep)
        .Field("initialPitch", &VehicleControl::initialPitch)
        .Field("ShiftTimeValue", &VehicleControl::ShiftTimeValue)
        .Field("secondaryWheels", &VehicleControl::secondaryWheels)
        .Field("secondarywheelFollowFront", &VehicleControl::secondarywheelFollowFront)
        .Field("headLights", &VehicleControl::headLights)
        .Field("dipperLights", &VehicleControl::dipperLights)
        .Field("reverseLights", &VehicleControl::reverseLights)
        .Field("brakeLightsObj", &VehicleControl::brakeLightsObj)
        .Field("brakeLightMat", &VehicleControl::brakeLightMat)
        .Field("brakeLightMaterial", &VehicleControl::brakeLightMaterial)
        .Field("rightBlinker", &VehicleControl::rightBlinker)
        .Field("leftBlinker", &VehicleControl::leftBlinker)
        .Method("CarAccelForward", &VehicleControl::CarAccelForward)
        .Method("CarAccelBack", &VehicleControl::CarAccelBack)
        .Method("CarSteer", &VehicleControl::CarSteer)
        .Method("CarHandBrake", &VehicleControl::CarHandBrake)
        .Method("CarShift", &VehicleControl::CarShift)
        .Method("ReverGearOn", &VehicleControl::ReverGearOn)
        .Method("UpdateManualDrive", &VehicleControl::UpdateManualDrive)
        .Method("ShiftUp", &VehicleControl::ShiftUp)
        .Method("ShiftDown", &VehicleControl::ShiftDown)
        .Method("StopVehicle", &VehicleControl::StopVehicle)
        .Method("StartVehicle", &VehicleControl::StartVehicle)
        .Method("SetTailLights", &VehicleControl::SetTailLights)
        .Method("SetReverseLights", &VehicleControl::SetReverseLights)
        .Method("HeadlightsOn", &VehicleControl::HeadlightsOn)
        .Method("ToggleUpperDipper", &VehicleControl::ToggleUpperDipper)
        .Method("StartRightBlinker", &VehicleControl::StartRightBlinker)
        .Method("StartLeftBlinker", &VehicleControl::StartLeftBlinker)
        .Method("CarCrashed", &VehicleControl::CarCrashed);
}

// The four wheel objects are Required because SetWheelComponent dereferences each one without a
// null test. Drive is chosen per axle: one flag covers both front wheels, the other both back
// wheels.
void ConnectWheel::Describe(Type<ConnectWheel>& type) {
    type.Field("frontWheelDrive", &ConnectWheel::frontWheelDrive)
        .Field("frontRight", &ConnectWheel::frontRight, Required)
        .Field("frontLeft", &ConnectWheel::frontLeft, Required)
        .Field("backWheelDrive", &ConnectWheel::backWheelDrive)
        .Field("backRight", &ConnectWheel::backRight, Required)
        .Field("backLeft", &ConnectWheel::backLeft, Required);
}

// One set of values serves all four wheels. ForwardGrip and SidewaysGrip become the extremum
// values of the colliders' friction curves.
void WheelSetting::Describe(Type<WheelSetting>& type) {
    type.Field("Radius", &WheelSetting::Radius)
        .Field("Weight", &WheelSetting::Weight)
        .Field("Distance", &WheelSetting::Distance)
        .Field("ForwardGrip", &WheelSetting::ForwardGrip)
        .Field("SidewaysGrip", &WheelSetting::SidewaysGrip);
}

// This wheels is the ConnectWheel holding the visible wheel objects, not VehicleControl's private
// array of the same name, which OnCreate fills from it.
void CarWheels::Describe(Type<CarWheels>& type) {
    type.Field("wheels", &CarWheels::wheels).Field("setting", &CarWheels::setting);
}

void HitGround::Describe(Type<HitGround>& type) {
    type.Field("tag", &HitGround::tag)
        .Field("grounded", &HitGround::grounded)
        .Field("brakeSound", &HitGround::brakeSound)
        .Field("groundSound", &HitGround::groundSound)
        .Field("brakeColor", &HitGround::brakeColor);
}

// The front wheels take a copy of maxSteerAngle in OnCreate, so a later write to the field leaves
// that copy as it was. The size of gears sets the highest index ShiftUp can reach.
void CarSetting::Describe(Type<CarSetting>& type) {
    type.Field("showNormalGizmos", &CarSetting::showNormalGizmos)
        .Field("carSteer", &CarSetting::carSteer)
        .Field("hitGround", &CarSetting::hitGround)
        .Field("springs", &CarSetting::springs)
        .Field("dampers", &CarSetting::dampers)
        .Field("carPower", &CarSetting::carPower)
        .Field("shiftPower", &CarSetting::shiftPower)
        .Field("brakePower", &CarSetting::brakePower)
        .Field("shiftCentre", &CarSetting::shiftCentre)
        .Field("maxSteerAngle", &CarSetting::maxSteerAngle)
        .Field("shiftDownRPM", &CarSetting::shiftDownRPM)
        .Field("shiftUpRPM", &CarSetting::shiftUpRPM)
        .Field("idleRPM", &CarSetting::idleRPM)
        .Field("stiffness", &CarSetting::stiffness)
        .Field("automaticGear", &CarSetting::automaticGear)
        .Field("gears", &CarSetting::gears)
        .Field("LimitBackwardSpeed", &CarSetting::LimitBackwardSpeed)
        .Field("LimitForwardSpeed", &CarSetting::LimitForwardSpeed);
}

// switchGear and LowEngine may be empty: ShiftUp and StopVehicle test them before use.
void CarSounds::Describe(Type<CarSounds>& type) {
    type.Field("IdleEngine", &CarSounds::IdleEngine)
        .Field("LowEngine", &CarSounds::LowEngine)
        .Field("HighEngine", &CarSounds::HighEngine)
        .Field("switchGear", &CarSounds::switchGear)
        .Field("CrashSound", &CarSounds::CrashSound)
        .Field("nitro", &CarSounds::nitro);
}

void CarLights::Describe(Type<CarLights>& type) {
    type.Field("brakeLights", &CarLights::brakeLights).Field("reverseLights", &CarLights::reverseLights);
}

void CarParticles::Describe(Type<CarParticles>& type) {
    type.Field("brakeParticlePerfab", &CarParticles::brakeParticlePerfab)
        .Field("shiftParticle1", &CarParticles::shiftParticle1)
        .Field("shiftParticle2", &CarParticles::shiftParticle2);
}

// The rigidbody is fetched once here. StopVehicle, StartVehicle and MoveVehicleToPosition use it
// without a null test, so they must not run earlier.
void VehicleControl::OnCreate() {
    // There is no editor run here; on every platform the HUD drives the car.
    controlMode = ControlMode::touch;
    Delay("UpdateLights", 0.2f, [this] { UpdateLights(); });
    // An automatic car does not use neutral: its shifts step the index alone, and index 0 means
    // reverse.
    if (carSetting.automaticGear) NeutralGear = false;
    myRigidbody = Get<Rigidbody>();
    const ConnectWheel& connect = carWheels.wheels;
    // The order is fixed: 0 front right, 1 front left, 2 back right, 3 back left. The back pair
    // gets a steering limit of 0.
    wheels[0] = SetWheelComponent(connect.frontRight, carSetting.maxSteerAngle, connect.frontWheelDrive);
    wheels[1] = SetWheelComponent(connect.frontLeft, carSetting.maxSteerAngle, connect.frontWheelDrive);
    wheels[2] = SetWheelComponent(connect.backRight, 0, connect.backWheelDrive);
    wheels[3] = SetWheelComponent(connect.backLeft, 0, connect.backWheelDrive);
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->LocalEuler();
    // Has to come last, because it dereferences the collider of every entry in wheels.
    SetUpWheelColliders();
}

// Makes a new object under the car to hold the collider, placed at the visible wheel but turned
// like the car. With the collider kept off the wheel model, spinning the model does not turn the
// collider. A wheel named FR gets a holder named FRWheelCollider.
WheelComponent VehicleControl::SetWheelComponent(Ref<Object> wheel, float maxSteer, bool drive) {
    Object& holder = Object::Create(wheel->Name() + "WheelCollider", &Owner());
    holder.SetLayer(Owner().Layer());
    holder.SetPosition(wheel->Position());
    holder.SetRotation(Owner().Rotation());
    WheelComponent built;
    built.wheel = wheel;
    built.collider = &holder.Add<WheelCollider>();
    built.maxSteer = maxSteer;
    built.drive = drive;
    // Read after SetPosition and in local space, so both values give the wheel's rest place
    // relative to the car, wherever the car stands.
    built.pos_y = holder.LocalPosition().y;
    built.startPos = holder.LocalPosition();
    return built;
}

void VehicleControl::SetUpWheelColliders() {
    const WheelSetting& setting = carWheels.setting;
    for (WheelComponent& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        collider.suspensionDistance = setting.Distance;
        collider.suspensionSpring.spring = carSetting.springs;
        collider.suspensionSpring.damper = carSetting.dampers;
        collider.radius = setting.Radius;
        collider.mass = setting.Weight;
        collider.forwardFriction.extremumValue = setting.ForwardGrip;
        collider.sidewaysFriction.extremumValue = setting.SidewaysGrip;
        collider.forwardFriction.asymptoteValue = 5000;
        collider.forwardFriction.extremumSlip = 2;
        collider.forwardFriction.asymptoteSlip = 20;
        collider.forwardFriction.stiffness = carSetting.stiffness;
        // The sideways extremumSlip is not assigned, unlike the forward one, so it keeps the value
        // the collider was created with.
        collider.sidewaysFriction.asymptoteValue = 7500;
        collider.sidewaysFriction.asymptoteSlip = 2;
        collider.sidewaysFriction.stiffness = carSetting.stiffness;
    }
}

void VehicleControl::OnStart() {
    activeControl = true;
    UpdateManualDrive();
    HeadlightsOn(false);
    if (dipperLights) dipperLights->SetActive(false);
    SetTailLights(false);
    SetReverseLights(false);
}

// Any call releases the hand brake, even one with amount 0. The amount is stored as given, without
// clamping.
void VehicleControl::CarAccelForward(float amount) {
    brake = false;
    accelFwd = amount;
    isGasOn = amount > 0;
}

// In a manual car with reverse chosen this pedal acts as a brake: the call sets the hand-brake
// flag and returns before the store, so accelBack keeps its earlier value. CarAccelForward or
// CarHandBrake(false) clears the flag.
void VehicleControl::CarAccelBack(float amount) {
    if (manualGearDrive && reverseGearActive) {
        brake = true;
        SetTailLights(true);
        return;
    }
    accelBack = amount;
}

void VehicleControl::CarSteer(float amount) { steerAmount = amount; }
void VehicleControl::CarHandBrake(bool held) { brake = held; }
void VehicleControl::CarShift(bool boost) { shift = boost; }
// Stores the flag only; currentGear does not change here.
void VehicleControl::ReverGearOn(bool reverse) { reverseGearActive = reverse; }
// The choice is copied, so a change of transmission reaches manualGearDrive only through another
// call.
void VehicleControl::UpdateManualDrive() { manualGearDrive = VeskGameConstants::IsManualTransmission(); }

// Moves up one place in the order reverse, neutral, first, second and so on. A manual car needs
// two calls from reverse to gear 1: the first sets NeutralGear, the second clears it and sets
// index 1. An automatic car goes from 0 to 1 directly.
void VehicleControl::ShiftUp() {
    const float now = Time::SinceSceneLoad();
    // Calls during the wait are dropped, not queued.
    if (now < shiftDelay) return;
    // The cast keeps the arithmetic signed: an empty gears list gives -1 and no shift, where an
    // unsigned size minus 1 would wrap to a huge number. With six ratios the last possible shift
    // is from 4 to 5.
    if (currentGear < static_cast<int>(carSetting.gears.size()) - 1) {
        if (carSounds.switchGear) carSounds.switchGear->Play();
        if (!carSetting.automaticGear && currentGear == 0) {
            if (NeutralGear) {
                currentGear = 1;
                NeutralGear = false;
            } else {
                NeutralGear = true;
            }
        } else {
            ++currentGear;
        }
        shiftTime = ShiftTimeValue;
        // Both directions share this limit: an upshift at 10 s blocks any shift until 11 s,
        // whereas a downshift blocks for only 0.1 s.
        shiftDelay = now + 1;
    }
    if (currentGear != 0) SetReverseLights(false);
}

// The way back through ShiftUp's order: a manual car goes 2, 1, neutral, reverse, the last two
// both at index 0. Once in reverse, with NeutralGear clear, a call changes no gear and starts no
// new wait.
void VehicleControl::ShiftDown() {
    const float now = Time::SinceSceneLoad();
    if (now < shiftDelay) return;
    if (currentGear > 0 || NeutralGear) {
        if (carSetting.automaticGear) {
            // The max matters when NeutralGear is set at index 0: the outer test then passes, and
            // the index would otherwise become -1.
            currentGear = std::max(currentGear - 1, 0);
        } else if (currentGear == 0) {
            NeutralGear = false;
        } else if (currentGear == 1) {
            NeutralGear = true;
            currentGear = 0;
        } else {
            --currentGear;
        }
        shiftTime = ShiftTimeValue;
        shiftDelay = now + 0.1f;
    }
    if (currentGear == 0) SetReverseLights(true);
}

Task VehicleControl::ChangingGear() {
    isShifting = true;
    co_await Seconds(0.05f);
    isShifting = false;
}

// Both velocities are cleared before the body turns kinematic, so the old motion is not kept for
// StartVehicle. Of the pedal state only accel is zeroed; accelFwd and accelBack keep their values.
void VehicleControl::StopVehicle() {
    activeControl = false;
    myRigidbody->SetVelocity(Vec3(0));
    myRigidbody->SetAngularVelocity(Vec3(0));
    myRigidbody->SetKinematic(true);
    accel = 0;
    if (carSounds.LowEngine) carSounds.LowEngine->SetVolume(0);
}

void VehicleControl::StartVehicle() {
    activeControl = true;
    myRigidbody->SetKinematic(false);
}

void VehicleControl::MoveVehicleToPosition(Vec3 position) { myRigidbody->MovePosition(position); }

}  // namespace kerbside
