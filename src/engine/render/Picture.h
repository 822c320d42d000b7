#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Errors.h"

namespace kerbside {

/// Pixels in memory: four bytes each (sRGB red, green, blue and straight alpha), the top row first.
struct Picture {
    static constexpr int Channels = 4;
    static constexpr int LongestSide = 8192;
    static constexpr int MostPixels = 4096 * 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    static Picture Filled(int width, int height, Color color);
    /// Reads a PNG or a JPEG. Any other kind, a damaged one or an oversized one is a failure.
    static Result<Picture> Decode(std::string_view bytes);
    std::string EncodePng() const;

    /// `y` counts down from the top. Outside the picture, both throw.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    void FlipRows();
};

}  // namespace kerbside
