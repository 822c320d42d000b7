/*
 * Supplies the camera preset for a kind of vehicle, from a stored asset if there is one and
 * otherwise from the defaults declared in the struct.
 */
#include "game/catalogue/CarTypeData.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Resources.h"

namespace kerbside {

void CarTypeData::Describe(Type<CarTypeData>& type) {
    type.Field("_pitchAngle", &CarTypeData::_pitchAngle)
        .Field("_height", &CarTypeData::_height)
        .Field("_yawAngle_side_initial", &CarTypeData::_yawAngle_side_initial)
        .Field("_inGameFOV", &CarTypeData::_inGameFOV)
        .Field("_distance", &CarTypeData::_distance)
        .Field("_charactercampitchAngle", &CarTypeData::_charactercampitchAngle)
        .Field("_charactercamheight", &CarTypeData::_charactercamheight)
        .Field("_characteryawangle", &CarTypeData::_characteryawangle)
        .Field("_characterdistance", &CarTypeData::_characterdistance)
        .Field("_camTargetPositon", &CarTypeData::_camTargetPositon)
        .Field("_garageFOV", &CarTypeData::_garageFOV);
}

std::shared_ptr<const CarTypeData> CarTypeData::Load(VehicleTypes kind) {
    // The path ends in the enum member's name, so SUV looks for "CarTypeData/SUV"; renaming a
    // member would cut it off from its stored asset.
    if (Asset<CarTypeData> stored = Resources::Load<CarTypeData>("CarTypeData/" + EnumName(kind))) {
        return stored.Shared();
    }
    // A fallback preset is not kept anywhere: each call that finds no asset builds another, owned
    // by its caller alone.
    auto preset = std::make_shared<CarTypeData>();
    preset->Init();
    return preset;
}

void CarTypeData::Init() {
    // A fresh object carries the declared initialisers, so the default numbers stand only in the
    // struct.
    const CarTypeData defaults;
    _charactercampitchAngle = defaults._charactercampitchAngle;
    _charactercamheight = defaults._charactercamheight;
    _pitchAngle = defaults._pitchAngle;
    _height = defaults._height;
    _yawAngle_side_initial = defaults._yawAngle_side_initial;
    _inGameFOV = defaults._inGameFOV;
    _camTargetPositon = defaults._camTargetPositon;
    _garageFOV = defaults._garageFOV;
}

}  // namespace kerbside
