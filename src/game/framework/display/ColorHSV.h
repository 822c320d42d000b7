#pragma once

#include <string>

#include "engine/core/Color.h"

namespace kerbside {

/// A colour as hue, saturation, value and alpha, each 0..1.
struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 1;

    ColorHSV() = default;
    ColorHSV(float h, float s, float v, float a) : h(h), s(s), v(v), a(a) {}
    explicit ColorHSV(Color rgb);
    Color ToColor() const;
    /// Black equals black whatever its hue, and a grey equals a grey of the same value.
    bool operator==(const ColorHSV& other) const;
};

namespace ColorExtension {
/// Hue, chroma and value, without branches.
Vec3 RGBtoHCV(Vec3 rgb);
ColorHSV ToHSV(Color rgb);
}  // namespace ColorExtension

namespace ColorHelper {
/// "#RRGGBB", "RRGGBBAA" and the like. Nothing gives opaque black; a broken text logs and gives transparent black.
Color ParseColorString(std::string_view colorString);
/// "#FF0010", or "#FF001080" with alpha.
std::string HexString(Color color, bool includeAlpha);
/// Between two colours by hue, the short way round the colour wheel.
Color LerpHSV(const ColorHSV& a, const ColorHSV& b, float t);
}  // namespace ColorHelper

}  // namespace kerbside
