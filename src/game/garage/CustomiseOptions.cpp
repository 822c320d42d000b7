/*
 * Builds the preference keys of a car's looks, each starting with the car string passed in, so
 * that every car keeps its own choices, unlock flags and video counts.
 */
#include "game/garage/CustomiseOptions.h"

#include <fmt/format.h>

#include "game/state/KeyPrefixes.h"

namespace kerbside {

std::string CustomisationKeys::Number(const std::string& car, CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::COLORS: return car + "Color Number";
        case CustomiseOptions::DECALS: return car + "Decal Number";
        case CustomiseOptions::RIMS: return car + "Rim Number";
        case CustomiseOptions::SPOILERS: return car + "Spoiler Number";
        case CustomiseOptions::NEONS: return car + "Neon Number";
    }
    // NoOption and values that combine several kinds match no case and end here.
    return car + "None Number";
}

std::string CustomisationKeys::Unlocked(const std::string& car, CustomiseOptions kind, int n) {
    // Joined without separators, exactly as ColourKey in the garage builds it, so both reach the
    // same flag.
    if (kind == CustomiseOptions::COLORS) return fmt::format("{}{}{}", car, KeyPrefixes::KEY_ISCOLORUNLOCKED, n);
    return fmt::format("{}_{}_{}", car, EnumName(kind), n);
}

std::string CustomisationKeys::VideosLeft(const std::string& car, CustomiseOptions kind, int n) {
    return fmt::format("{}_{}_{}_NoAdsWatched", car, EnumName(kind), n);
}

}  // namespace kerbside
