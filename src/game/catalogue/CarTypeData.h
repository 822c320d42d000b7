#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "game/catalogue/VehicleTypes.h"

namespace kerbside {

/// The camera placement for one kind of vehicle: a data asset "CarTypeData/<kind>", read by the chase camera and the
/// garage camera.
struct CarTypeData {
    static void Describe(Type<CarTypeData>& type);

    /// The kind's stored preset, or a new one with the defaults when there is none.
    static std::shared_ptr<const CarTypeData> Load(VehicleTypes kind);
    /// Back to the defaults, except distance and the driver camera's yaw and distance.
    void Init();

    // Chase camera: pitch (degrees), height (metres), yaw of the initial side view (degrees), distance (metres).
    float _pitchAngle = -0.5f;
    float _height = 1.3f;
    float _yawAngle_side_initial = 160;
    /// Degrees; carried along, no camera reads it.
    float _inGameFOV = 45;
    float _distance = 6;
    // The driver character's camera: carried along, no camera reads them.
    float _charactercampitchAngle = -1.3f;
    float _charactercamheight = 1.5f;
    float _characteryawangle = 110;
    float _characterdistance = 6;
    /// The garage camera's target, in its local space (metres).
    Vec3 _camTargetPositon{-0.43f, -2.06f, -11.95f};
    /// Degrees.
    float _garageFOV = 45;
};

}  // namespace kerbside
