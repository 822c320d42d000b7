/*
 * Works out each frame how far back the camera stands and how its parent pivot sits and tilts, so
 * that the car fills the view. The car's shape comes from a vehicle under CarSpawnPoint, else from
 * the open garage, else from fixed figures. OnFrame turns length, margin and ratio into a height
 * and a distance, and Place applies them on top of the rotation that OnStart stored.
 */
#include "game/garage/AutoAdjustCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/garage/BaseGarage.h"
#include "game/vehicle/Characters.h"
#include "kits/cameras/VirtualCamera.h"

namespace kerbside {
namespace {

// Without a garage or a car to go by, a long vehicle's figures.
constexpr float FallbackAspect = 3.3f;
constexpr float FallbackLength = 8.8f;
const Bounds FallbackBounds = Bounds::Around({0, 2.2f, -0.3f}, {1.1f, 1, 4.5f});
/// Screens this wide or wider stand at the plain distance.
constexpr float WideScreen = 1.4f;

}  // namespace

void AutoAdjustCamera::Describe(Type<AutoAdjustCamera>& type) {
    type.Field("distance", &AutoAdjustCamera::distance)
        .Field("distanceMultiplier", &AutoAdjustCamera::distanceMultiplier)
        .Field("height", &AutoAdjustCamera::height)
        .Field("rotationFactor", &AutoAdjustCamera::rotationFactor)
        .Field("CarSpawnPoint", &AutoAdjustCamera::CarSpawnPoint)
        .Field("minAspect", &AutoAdjustCamera::minAspect)
        .Field("maxAspect", &AutoAdjustCamera::maxAspect)
        .Field("margin", &AutoAdjustCamera::margin)
        .Field("heightFactor", &AutoAdjustCamera::heightFactor);
}

void AutoAdjustCamera::OnCreate() {
    instance = this;
    cam = Get<VirtualCamera>();
}

Ref<VehicleCharacterSettings> AutoAdjustCamera::OverrideVehicle() const {
    if (!CarSpawnPoint) return nullptr;
    return CarSpawnPoint->GetInChildren<VehicleCharacterSettings>();
}

float AutoAdjustCamera::_targetVehicleAspect() const {
    if (const Ref<VehicleCharacterSettings> vehicle = OverrideVehicle())
        return std::clamp(vehicle->VehicleAspect(), minAspect, maxAspect);
    if (const Ref<BaseGarage> garage = BaseGarage::_inst)
        return std::clamp(garage->GetCurrentVehicleAspect(), minAspect, maxAspect);
    return FallbackAspect;
}

Bounds AutoAdjustCamera::_targetVehicleBounds() const {
    if (const Ref<VehicleCharacterSettings> vehicle = OverrideVehicle()) return vehicle->vehicleBound;
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) return garage->GetCurrentCarBounds();
    return FallbackBounds;
}

float AutoAdjustCamera::_targetVehicleLength() const {
    if (const Ref<VehicleCharacterSettings> vehicle = OverrideVehicle()) return vehicle->vehicleBound.Size().z;
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) return garage->GetCurrentCarLength();
    return FallbackLength;
}

float AutoAdjustCamera::FOV() const {
    // The garage's newFOV is the angle it eases towards, so the distance is worked out for the
    // final view, not for the angle on screen.
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) return garage->newFOV;
    return cam ? cam->FieldOfView() : 0;
}

_DynamicCarProperties AutoAdjustCamera::OverrideRecord() const {
    const Ref<VehicleCharacterSettings> vehicle = OverrideVehicle();
    return vehicle ? vehicle->VehicleData() : _DynamicCarProperties{};
}

// Margin and height factor go by the garage first, unlike the car's shape, which goes by the override first. A car
// the catalogue does not list leaves the scene's values.
float AutoAdjustCamera::Margin() {
    // Overwrites the field on each call, so a value from SetMargin lasts only while there is
    // neither a garage nor a listed override car.
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) {
        margin = garage->_GarageCamMargin;
    } else if (const _DynamicCarProperties record = OverrideRecord(); !record._CarName.empty()) {
        margin = record._GarageCamMargin;
    }
    return margin;
}

float AutoAdjustCamera::HeightFactor() {
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) {
        heightFactor = garage->HeightOffset;
    } else if (const _DynamicCarProperties record = OverrideRecord(); !record._CarName.empty()) {
        heightFactor = record._heightOffset;
    }
    return heightFactor;
}

void AutoAdjustCamera::OnStart() {
    if (const Ref<Object> pivot = Owner().Parent()) InitialCamRot = pivot->Euler();
    CamAspect = Screen::Aspect();
    if (CamAspect > WideScreen) distanceMultiplier = 1;
}

void AutoAdjustCamera::OnFrame() {
    CamAspect = Screen::Aspect();
    const float ratio = _targetVehicleAspect();
    // A length of 4.6, a margin of 3 and a ratio of 2.5 give a height of 5.52 m. At 50 degrees the
    // distance is then 2.76 / tan(25°), about 5.92 m, with a multiplier of 1.
    height = _targetVehicleLength() * Margin() / ratio;
    distance = height * 0.5f * distanceMultiplier / std::tan(FOV() * 0.5f * DegToRad);
    Place(static_cast<bool>(BaseGarage::_inst));
}

void AutoAdjustCamera::Place(bool damped) {
    // A blend of 1 jumps straight to the target; the frame time covers only that share of the
    // remaining gap.
    const float blend = damped ? Time::Delta() : 1;
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), Vec3(0, 0, -distance), blend));
    const Ref<Object> pivot = Owner().Parent();
    if (!pivot) return;
    const Vec3 at = pivot->Position();
    const float halfHeight = _targetVehicleBounds().Size().y * 0.5f;
    pivot->SetPosition(Lerp(at, Vec3(at.x, halfHeight - HeightFactor(), at.z), blend));
    // Height over distance is read as radians and turned into degrees: 5.52 / 5.92 is about 53, so
    // a rotationFactor of 0.1 tips the pivot by 5.3. It is added to the start rotation, so the
    // tilt does not build up over frames.
    const float pitch = height * 360 * rotationFactor / (distance * 2 * Pi);
    if (pitch > 0) pivot->SetEuler({InitialCamRot.x + pitch, InitialCamRot.y, InitialCamRot.z});
}

}  // namespace kerbside
