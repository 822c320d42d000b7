// The car's physics step: input, gears, brakes and grip, engine speed and torque.
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

/// The catalogue's share of half the forward limit above which ABS steering drags the car.
constexpr float AbsDragFactor = 0.45f;
/// Below any slip state that driving reaches; keeps the grip finite before the first brake.
constexpr float LeastSlip = 0.0001f;
constexpr float RedLine = 5500;  ///< turns a minute
// The engine speed falls back to this value on passing the red line, so at full revs it swings
// between the two instead of standing still.
constexpr float PastRedLine = 5200;

}  // namespace

// The order carries data forward. Speed is measured before the input rules that compare it, the
// gear and reverse steps may change the sign of `accel` before `wantedRPM` uses it, and the wheel
// pass gathers the turns that `EngineAndTorque` averages. Wheel 0's collider stands for all four
// here, so they must be set together.
void VehicleControl::OnPhysicsStep() {
    if (!myRigidbody || !wheels[0].collider) return;
    FollowSecondaryWheels();
    MeasureSpeed();
    myRigidbody->SetCenterOfMass(carSetting.shiftCentre);
    ReadInput();
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) accel = 0;
    if (Ref<Object> steeringWheel = carSetting.carSteer)
        steeringWheel->SetLocalEuler({steerCurAngle.x, steerCurAngle.y, steerCurAngle.z - 120 * steer});
    SelectGear();
    UpdateReverseFlag();
    StepLights();
    // Eases towards `accel * RedLine`. From rest at full throttle it goes 550, 1045, 1489.5 and on
    // towards 5500.
    wantedRPM = accel * RedLine * 0.1f + 0.9f * wantedRPM;
    FirstWheelPass();
    EngineAndTorque();
    EngineSound();
}

// Extra wheels keep their own x and z, take their height from the rear right wheel and copy the
// rotation of the front or rear right one.
void VehicleControl::FollowSecondaryWheels() {
    const Object& rear = *carWheels.wheels.backRight;
    const Object& copied = secondarywheelFollowFront ? *carWheels.wheels.frontRight : rear;
    for (Ref<Object>& wheel : secondaryWheels) {
        if (!wheel) continue;
        const Vec3 at = wheel->LocalPosition();
        wheel->SetLocalPosition({at.x, rear.LocalPosition().y, at.z});
        wheel->SetLocalRotation(copied.LocalRotation());
    }
}

void VehicleControl::MeasureSpeed() {
    speed = Length(myRigidbody->Velocity()) * SpeedUnit;
    // Losing more than 10 speed units in one step counts as an impact and loosens the grip: a drop
    // from 60 to 45 sets `slip` to 4. It needs the previous step's `lastSpeed`, so it must come
    // before the update below.
    if (speed < lastSpeed - 10 && slip < 10) slip = lastSpeed / 15;
    acceleration = (speed - lastSpeed) / Time::FixedDelta;
    lastSpeed = speed;
    if (slip2 != 0) slip2 = MoveTowards(slip2, 0, 0.1f);
}

void VehicleControl::ReadInput() {
    if (!activeControl) {
        steer = accel = 0;
        brake = shift = false;
        return;
    }
    isGasOn = Input::Axis(InputAxis::Vertical) > 0;
    const bool abs = VeskGameConstants::ABSOn();
    if (controlMode == ControlMode::simple)
        ReadKeys(abs);
    else
        EasePedals(abs);
}

void VehicleControl::ReadKeys(bool abs) {
    brake = false;
    accel = 0;
    shift = false;
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) return;
    // At 0.2 a step, the steering takes five steps from centre to full lock.
    steer = MoveTowards(steer, Input::Axis(InputAxis::Horizontal), 0.2f);
    const float vertical = Input::Axis(InputAxis::Vertical);
    if (!abs) {
        accel = vertical;
    } else if (std::abs(steer) > 0.2f && speed > AbsDragFactor * carSetting.LimitForwardSpeed * 0.5f) {
        // With ABS, hard steering at speed gives no throttle, since `accel` was cleared above, and
        // drag builds up to 5. With a forward limit of 80 this begins above 0.45 * 80 * 0.5 = 18.
        myRigidbody->SetDrag(Clamp(myRigidbody->Drag() + 0.5f, 0, 5));
    } else {
        myRigidbody->SetDrag(0);
        // Even slight steering cuts the throttle: 0.001 halves it, and from 0.0018 on a tenth is
        // left.
        accel = Clamp(1 - 500 * std::abs(steer), 0.1f, 1) * vertical;
    }
    brake = Input::KeyHeld(Key::Space);
    shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
}

void VehicleControl::EasePedals(bool abs) {
    // The brake pedal's rule makes accel alternate between a negative value and 0 while it is held; the braking
    // strength rests on it.
    const float brakeStep = abs ? 0.45f : 0.75f;
    const auto pedals = [&] {
        // With `accelBack` at -1 and no ABS, a held brake makes `accel` run 0, -0.75, 0, -0.75.
        // The gas wins when both pedals are pressed.
        accel = accelFwd != 0 ? MoveTowards(accel, accelFwd, 0.45f) : -MoveTowards(accel, -accelBack, brakeStep);
    };
    if (!abs) {
        pedals();
        steer = MoveTowards(steer, steerAmount, 0.45f);
        return;
    }
    steer = MoveTowards(steer, steerAmount, 0.07f);
    if (std::abs(steer) > 0.2f && speed > AbsDragFactor * carSetting.LimitForwardSpeed * 0.5f && accPressed) {
        // The pedals are not eased on this path, so `accel` keeps its last value while drag slows
        // the car.
        myRigidbody->SetDrag(Clamp(myRigidbody->Drag() + 0.5f, 0, 5));
        return;
    }
    myRigidbody->SetDrag(0);
    pedals();
}

void VehicleControl::SelectGear() {
    if (manualGearDrive && reverseGearActive) {
        currentGear = 0;
        // Gear 0 is reverse, and `accel` must be negative here because `UpdateReverseFlag` turns
        // it positive once the car may drive backwards.
        accel = -std::abs(accel);
        SetReverseLights(true);
        return;
    }
    if (carSetting.automaticGear && currentGear == 1 && accel < 0) {
        // Manual transmission only brakes here; automatic drops into reverse once nearly stopped.
        if (!manualGearDrive && speed < 5) ShiftDown();
        return;
    }
    AutomaticGearRules();
}

// Gas in reverse shifts up only below speed 5. Downshifts need gear 2 or higher, so these rules
// cannot select reverse; that is left to `SelectGear`.
void VehicleControl::AutomaticGearRules() {
    if (!carSetting.automaticGear) return;
    if (currentGear == 0 && accel > 0) {
        if (speed < 5) ShiftUp();
    } else if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
        ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

// A negative `accel` brakes, so reversing needs its sign turned. That waits until the speed has
// been below 1 in gear 0, so a car still rolling forward brakes first. It also stops at the
// reverse top speed: a `gears[0]` of -4 gives 40.
void VehicleControl::UpdateReverseFlag() {
    if (speed < 1) Backward = true;
    if (currentGear != 0) {
        Backward = false;
    } else if (Backward && speed < carSetting.gears[0] * -10) {
        accel = -accel;
    }
}

void VehicleControl::FirstWheelPass() {
    rpmSum = 0;
    rpmCount = 0;
    for (int i = 0; i < 4; ++i) {
        WheelComponent& wheel = wheels[i];
        WheelCollider& collider = *wheel.collider;
        const bool rear = i >= 2;
        if (wheel.drive) {
            const bool idling = NeutralGear || (brake && currentGear <= 1);
            // In neutral, or with the hand brake on in a low gear, the throttle stands in for the
            // wheel's turns, so the engine can rev while the car is held.
            rpmSum += idling ? accel * carSetting.idleRPM : collider.Rpm();
            ++rpmCount;
        }
        BrakeAndSlip(wheel, rear);
        SetGrip(collider);
        PowerShift();
        ShowWheel(wheel, i);
        WheelEffects(wheel, i, rear);
    }
}

// `slip` is one value for the whole car but is eased here wheel by wheel, up to four times a step.
// It must run before `SetGrip`, which divides by it.
void VehicleControl::BrakeAndSlip(WheelComponent& wheel, bool rear) {
    WheelCollider& collider = *wheel.collider;
    if (accel < 0 || (brake && rear)) {
        if (brake && accel > 0)
            slip = Lerp(slip, 5, accel * 0.01f);
        else
            slip = Lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
        // A zero target makes `EngineAndTorque` cut the torque of a driven wheel that still turns,
        // so engine and brake do not work against each other.
        wantedRPM = 0;
        collider.brakeTorque = carSetting.brakePower;
        // Holds the wheel at the rotation last stored by a rolling wheel, so it looks locked.
        wheel.rotation = w_rotate;
        return;
    }
    if (brake) return;  // a front wheel under the hand brake alone
    collider.brakeTorque = accel == 0 || NeutralGear ? 1000 : 0;
    const float target = speed > 100 ? std::abs(steer) + 1 : speed > 0 ? 1.5f : 0.01f;
    slip = Lerp(slip, target, 0.02f);
    w_rotate = wheel.rotation;
}

void VehicleControl::SetGrip(WheelCollider& collider) const {
    // More slip means less grip: a slip of 1.5 gives two thirds of the stiffness, while the 0.01
    // aimed at on standstill gives a hundred times it.
    const float grip = carSetting.stiffness / std::max(slip + slip2, LeastSlip);
    collider.forwardFriction.asymptoteValue = 5000;
    collider.forwardFriction.extremumSlip = 2;
    collider.forwardFriction.asymptoteSlip = 20;
    collider.forwardFriction.stiffness = grip;
    collider.sidewaysFriction.stiffness = grip;
    collider.sidewaysFriction.extremumSlip = std::abs(steer) + 0.2f;
}

void VehicleControl::EngineAndTorque() {
    // With one driven wheel the sum is already the average, and with none this avoids dividing by
    // zero.
    const float average = rpmCount >= 2 ? rpmSum / static_cast<float>(rpmCount) : rpmSum;
    const float ratio = carSetting.gears[currentGear];
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(average * ratio);
    if (motorRPM > RedLine) motorRPM = PastRedLine;
    const int last = static_cast<int>(efficiencyTable.size()) - 1;
    // Engine speeds beyond the table use its last entry.
    const int index = Clamp(static_cast<int>(motorRPM / efficiencyTableStep), 0, last);
    const float torque = curTorque * ratio * efficiencyTable[index];
    const bool belowLimit =
        currentGear >= 1 ? speed < carSetting.LimitForwardSpeed : speed < carSetting.LimitBackwardSpeed;
    for (WheelComponent& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        if (wheel.drive) {
            if (std::abs(collider.Rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
                collider.motorTorque = 0;
            } else if (belowLimit) {
                // Carrying over nine tenths of the old torque builds the pull up gradually,
                // towards ten times `torque`.
                collider.motorTorque = torque + 0.9f * collider.motorTorque;
            } else {
                collider.motorTorque = 0;
                collider.brakeTorque = 2000;
            }
        }
        // The lock narrows with speed: with a `maxSteerAngle` of 25 it is full up to 25 and half
        // at 50. Under the hand brake or a strong `slip2` the wheel instead closes only 2% of the
        // gap each step.
        const float full = steer * wheel.maxSteer;
        if (brake || slip2 > 2)
            collider.steerAngle = Lerp(collider.steerAngle, full, 0.02f);
        else
            collider.steerAngle = full / Clamp(speed / carSetting.maxSteerAngle, 1, carSetting.maxSteerAngle);
    }
}

}  // namespace kerbside
