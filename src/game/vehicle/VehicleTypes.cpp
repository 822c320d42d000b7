/*
 * Adds the setting types nested in VehicleControl's fields to the given registry first, then
 * VehicleControl itself and the other vehicle types.
 */
#include "game/vehicle/VehicleTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/vehicle/CarSoundSettings.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/Skidmarks.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void RegisterVehicleTypes(TypeRegistry& types) {
    types.Add<ConnectWheel, WheelSetting, CarWheels, HitGround, CarSetting, CarSounds, CarLights, CarParticles>();
    types.Add<VehicleControl, Cars, CarSoundSettings, LampFlasher, Skidmarks, WheelSkidmarks>();
}

}  // namespace kerbside
