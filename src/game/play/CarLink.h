#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace kerbside {

class Cars;
class Rigidbody;
class Steering;
class VehicleControl;

/// What level play asks of the player car and its on-screen wheel, in one place, so that the hub and the HUD speak to
/// the car through the same few calls.
namespace CarLink {

/// The car's controller, root and body on a spawned car object, searched from the object down.
Ref<VehicleControl> ControllerOf(const Object& car);
Ref<Cars> RootOf(const Object& car);
Ref<Rigidbody> BodyOf(const VehicleControl& car);
Object& ObjectOf(VehicleControl& car);

/// Speed units: metres a second times 2.7, as the speed rules read it.
float Speed(const VehicleControl& car);
float SteerValue(const VehicleControl& car);
void Steer(VehicleControl& car, float amount);
void SetSteerDirect(VehicleControl& car, float amount);
void SetTopSpeed(VehicleControl& car, int speed);
void SetActiveControl(VehicleControl& car, bool active);
void SetEnabled(VehicleControl& car, bool enabled);
void Throttle(VehicleControl& car, float amount);
void BrakeOrReverse(VehicleControl& car, float amount);
void SetAccPressed(VehicleControl& car, bool held);
void SetReverseGear(VehicleControl& car, bool reverse);
void SetReverseLights(VehicleControl& car, bool on);
void Headlights(VehicleControl& car, bool on);
void CycleLights(VehicleControl& car);
void TakeTransmissionSetting(VehicleControl& car);
void Blinker(VehicleControl& car, bool left, bool on);
bool BlinkerOn(const VehicleControl& car, bool left);

/// Points the level's chase camera at a newly placed car.
void AimChaseCamera(Object& car);
/// The chase camera takes over from the intro's view.
void StartChaseCamera();
/// The camera buttons: the next view of the cycle, and back to the view from behind.
void NextCameraView();
void NormalCameraView();

void Honk(Cars& root);
/// The steering-wheel mesh inside the car, if it has one.
Ref<Object> SteeringWheelMesh(const Cars& root);

/// The on-screen wheel's turn as a fraction of its largest, -1..1.
float WheelAngle(const Steering& wheel);
void ReleaseWheel(Steering& wheel);

}  // namespace CarLink
}  // namespace kerbside
