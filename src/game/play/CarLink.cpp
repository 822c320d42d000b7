#include "game/play/CarLink.h"

#include "engine/physics/Rigidbody.h"

namespace kerbside::CarLink {

// The car's own components arrive with the vehicle subsystem; until then a level has no drivable car.
Ref<VehicleControl> ControllerOf(const Object&) { return nullptr; }
Ref<Cars> RootOf(const Object&) { return nullptr; }
Ref<Rigidbody> BodyOf(const VehicleControl&) { return nullptr; }
Object& ObjectOf(VehicleControl&) { throw std::logic_error("no car"); }
float Speed(const VehicleControl&) { return 0; }
float SteerValue(const VehicleControl&) { return 0; }
void Steer(VehicleControl&, float) {}
void SetSteerDirect(VehicleControl&, float) {}
void SetTopSpeed(VehicleControl&, int) {}
void SetActiveControl(VehicleControl&, bool) {}
void Throttle(VehicleControl&, float) {}
void BrakeOrReverse(VehicleControl&, float) {}
void SetAccPressed(VehicleControl&, bool) {}
void SetReverseGear(VehicleControl&, bool) {}
void SetReverseLights(VehicleControl&, bool) {}
void Headlights(VehicleControl&, bool) {}
void CycleLights(VehicleControl&) {}
void TakeTransmissionSetting(VehicleControl&) {}
void Blinker(VehicleControl&, bool, bool) {}
bool BlinkerOn(const VehicleControl&, bool) { return false; }
void Honk(Cars&) {}
Ref<Object> SteeringWheelMesh(const Cars&) { return nullptr; }
float WheelAngle(const Steering&) { return 0; }
void ReleaseWheel(Steering&) {}

}  // namespace kerbside::CarLink
