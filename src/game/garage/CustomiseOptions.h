#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "game/catalogue/VehicleTypes.h"

namespace kerbside {

/// No kind of option: the list of kinds is shown, or a price panel stands for nothing.
inline constexpr CustomiseOptions NoOption = static_cast<CustomiseOptions>(0);

/// Paint and decals share the car's paint; this says which of the two is on it.
enum class CarPaintMode { COLOR = 0, DECAL = 1 };

/// How an option was paid for.
enum class PriceOptions { VIDEO = 0, KEY = 1, COINS = 2 };

inline bool HasOption(int set, CustomiseOptions kind) { return (set & static_cast<int>(kind)) != 0; }

/// The preference keys of one car's looks. Option numbers are decimal and kinds their names in capitals.
struct CustomisationKeys {
    static std::string PaintMode(const std::string& car) { return car + "_PaintMode"; }
    static std::string Number(const std::string& car, CustomiseOptions kind);
    static std::string SpoilerColor(const std::string& car) { return car + "Spoiler Color"; }
    /// The unlock flag of option n: the colour key for paint, the kind's key otherwise.
    static std::string Unlocked(const std::string& car, CustomiseOptions kind, int n);
    /// Videos still to watch for option n.
    static std::string VideosLeft(const std::string& car, CustomiseOptions kind, int n);
};

}  // namespace kerbside
