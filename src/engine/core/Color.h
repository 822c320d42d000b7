#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kerbside {

/// An sRGB colour with straight alpha; each channel is 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    /// Hue, saturation and value are each 0..1.
    static Color FromHsv(Vec3 hsv, float alpha = 1);
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    Vec3 ToHsv() const;
    constexpr Vec4 ToVector() const { return {r, g, b, a}; }
    /// "RRGGBBAA"
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Grey{0.5f, 0.5f, 0.5f}, Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Yellow{1, 0.92f, 0.016f};
}  // namespace Colors

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace kerbside
