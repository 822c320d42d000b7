#include "game/vehicle/VehicleTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/vehicle/AutoParking.h"
#include "game/vehicle/CameraHelpers.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/CarSoundSettings.h"
#include "game/vehicle/CarSwap.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/CharacterGroup.h"
#include "game/vehicle/Characters.h"
#include "game/vehicle/CollisionDamage.h"
#include "game/vehicle/DrivingControls.h"
#include "game/vehicle/Instructors.h"
#include "game/vehicle/Skidmarks.h"
#include "game/vehicle/Steering.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/ViewAids.h"

namespace kerbside {

void RegisterVehicleTypes(TypeRegistry& types) {
    types.Add<ConnectWheel, WheelSetting, CarWheels, HitGround, CarSetting, CarSounds, CarLights, CarParticles>();
    types.Add<VehicleControl, Cars, CarCameras, CarSoundSettings, Mobile_RPMFromRCK, LampFlasher, Skidmarks,
              WheelSkidmarks>();
    types.Add<Steering, Blinkers, DrivingButtons, BrakeButtonStatus, VehicleGUI, ControlEngineVolume, PlayerMove>();
    types.Add<CustomPlayerController, PlayerCarSpeedLimiter, AutoParking>();
    types.Add<CharacterManager, VehicleCharacterSettings, CharacterToggleMesh, InGameCharacterSettings,
              PSCharacterAnimationSettings, PlayAnim, IK>();
    types.Add<CharacterEntryTrigger, CharacterGettingIn, CharacterGettingOut, CharacterInGameSmb, RandomStateSpeed>();
    types.Add<AutoTransparent, ClearSight, ClearSightCars, GhostEffect, OcclusionGhosting, RearViewMirror, Map, Compass,
              DisplayPointer, TowardsCam, minimap>();
    types.Add<InstantiateIntroCharacter, CharacterIntroSmb, Instructor, InstructorGroup, InstructorData,
              InstructorScreen, LoadInstructorImage>();
    types.Add<PlayerCarIntegration, SwitchCar, tempCar, AutoConnectJoint>();
    types.Add<CameraDuck, Chaser, CamFollw, CullingOffTrigger, ManualFreeLook, StopFreeLook, CamAutoStop, CamEffect>();
}

}  // namespace kerbside
