/*
 * Passes level play's requests on to the car's controller, its root component, the on-screen wheel
 * and the cameras. Callers first look up the controller or root on a spawned car with ControllerOf
 * or RootOf and then hand it to the other calls; nothing is cached here. Most functions forward a
 * single call or field, while the blinkers, the chase camera and the key-driven wheel add rules of
 * their own.
 */
#include "game/play/CarLink.h"

#include "engine/physics/Rigidbody.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/Steering.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/cameras/VirtualCamera.h"

namespace kerbside::CarLink {

namespace {
// Has to outrank the intro's view, or the chase camera would not take over.
constexpr int ChaseCameraPriority = 30;
}  // namespace

// A controller on the object itself wins over one further down. Inactive children are searched
// too, so a car whose parts are still switched off can be linked.
Ref<VehicleControl> ControllerOf(const Object& car) {
    if (const Ref<VehicleControl> own = car.Get<VehicleControl>()) return own;
    return car.GetInChildren<VehicleControl>(Search::IncludeInactive);
}

Ref<Cars> RootOf(const Object& car) {
    if (const Ref<Cars> own = car.Get<Cars>()) return own;
    return car.GetInChildren<Cars>(Search::IncludeInactive);
}

Ref<Rigidbody> BodyOf(const VehicleControl& car) { return &car.MyRigidbody(); }
Object& ObjectOf(VehicleControl& car) { return car.Owner(); }

float Speed(const VehicleControl& car) { return car.speed; }
float SteerValue(const VehicleControl& car) { return car.steer; }
void Steer(VehicleControl& car, float amount) { car.CarSteer(amount); }
// Writes the field itself, where Steer goes through the controller's CarSteer.
void SetSteerDirect(VehicleControl& car, float amount) { car.steer = amount; }
void SetTopSpeed(VehicleControl& car, int speed) { car.maxSpeed = speed; }
void SetActiveControl(VehicleControl& car, bool active) { car.activeControl = active; }
void SetEnabled(VehicleControl& car, bool enabled) { car.SetEnabled(enabled); }
void Throttle(VehicleControl& car, float amount) { car.CarAccelForward(amount); }
void BrakeOrReverse(VehicleControl& car, float amount) { car.CarAccelBack(amount); }
void SetAccPressed(VehicleControl& car, bool held) { car.SetAccPressed(held); }
void SetReverseGear(VehicleControl& car, bool reverse) { car.ReverGearOn(reverse); }
void SetReverseLights(VehicleControl& car, bool on) { car.SetReverseLights(on); }
void Headlights(VehicleControl& car, bool on) { car.HeadlightsOn(on); }
void CycleLights(VehicleControl& car) { car.ToggleUpperDipper(); }
void TakeTransmissionSetting(VehicleControl& car) { car.UpdateManualDrive(); }

// Switching one side on first switches the other off, so this call leaves at most one side
// blinking. Switching a side off does not touch the other.
void Blinker(VehicleControl& car, bool left, bool on) {
    if (left) {
        if (on && car.isRightBlinkerOn) car.StartRightBlinker(false);
        car.StartLeftBlinker(on);
    } else {
        if (on && car.isLeftBlinkerOn) car.StartLeftBlinker(false);
        car.StartRightBlinker(on);
    }
}

bool BlinkerOn(const VehicleControl& car, bool left) { return left ? car.isLeftBlinkerOn : car.isRightBlinkerOn; }

void AimChaseCamera(Object& car) {
    // Cameras are found by tag on each call, so this must run again whenever another car takes the
    // player's place.
    for (const Ref<VirtualCamera>& camera : Object::FindAllOfType<VirtualCamera>()) {
        if (!camera->HasTag("ChaseCamera")) continue;
        camera->SetFollow(&car);
        camera->SetLookAt(&car);
    }
    if (CarCameras::instance) CarCameras::instance->SetTarget(&car);
}

void StartChaseCamera() {
    // The chase camera waits below the intro's view until play begins.
    for (const Ref<VirtualCamera>& camera : Object::FindAllOfType<VirtualCamera>())
        if (camera->HasTag("ChaseCamera")) camera->SetPriority(ChaseCameraPriority);
    if (CarCameras::instance) CarCameras::instance->StartCam();
}

void NextCameraView() {
    if (CarCameras::instance) CarCameras::instance->BackCam();
}
void NormalCameraView() {
    if (CarCameras::instance) CarCameras::instance->NormalCam();
}

void Honk(Cars& root) { root.Honk(); }
Ref<Object> SteeringWheelMesh(const Cars& root) { return root.steeringWheel; }

float WheelAngle(const Steering& wheel) { return const_cast<Steering&>(wheel).GetAngle(); }
void ReleaseWheel(Steering& wheel) { wheel.wheelBeingHeld = false; }

// Meant to be called every frame, also with direction 0, since that call is what lets go of the
// wheel.
void TurnWheelByKeys(Steering& wheel, float direction, float seconds) {
    if (direction == 0) {
        wheel.wheelBeingHeld = false;
        return;
    }
    // Held and turned as a finger would; let go, the wheel returns to the middle by itself.
    wheel.wheelBeingHeld = true;
    // Turns at twice wheelReleasedSpeed, scaled by the time passed: at a speed of 200, direction 1
    // and 0.02 s add 8 to the angle. The clamp needs a maximumSteeringAngle that is not negative.
    wheel.wheelAngle = std::clamp(wheel.wheelAngle + direction * wheel.wheelReleasedSpeed * 2 * seconds,
                                  -wheel.maximumSteeringAngle, wheel.maximumSteeringAngle);
}

}  // namespace kerbside::CarLink
