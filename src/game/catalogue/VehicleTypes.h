#pragma once

#include <cstdint>

namespace kerbside {

/// The kind of a vehicle. Its name is also the resource name of the kind's camera preset ("CarTypeData/SUV"), and
/// catalogue texts name it, so members keep their names and values.
enum class VehicleTypes {
    CAR,
    SEDAN,
    HATCHBACK,
    SPORTS,
    COUPE,
    CONVERTIBLE,
    MUSCLE,
    SUV,
    PICKUP,
    VAN,
    TRUCK,
    BUS,
    SCHOOL_BUS,
    TAXI,
    POLICE,
    AMBULANCE,
    MONSTER_CAR,
    FIRE_TRUCK,
    TOW_TRUCK,
    VINTAGE,
    HOTROD,
    CONCEPT,
    SPORTS_DEFAULT_01,
    SPORTS_DEFAULT_02
};

/// Which kinds of customisation a car offers, as bits.
enum CustomiseOptions : int32_t { COLORS = 1, DECALS = 2, RIMS = 4, SPOILERS = 8, NEONS = 16 };

}  // namespace kerbside
