/*
 * Converts colours between RGB, HSV and hexadecimal text, and blends them by hue. RGBtoHCV does
 * the core work for ToHSV, which the ColorHSV constructor uses, and ToColor is the way back.
 * LerpHSV blends in HSV and returns RGB through ToColor.
 */
#include "game/framework/display/ColorHSV.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace kerbside {
namespace {

// Keeps the divisions by chroma and value finite: a grey gets hue 0 and black gets saturation 0.
constexpr float Epsilon = 1e-10f;

// "1F" gives 1 * 16 + 15 = 31. Too few characters or one that is not a hex digit gives nothing.
std::optional<int> HexPair(std::string_view text, size_t at) {
    if (at + 2 > text.size()) return std::nullopt;
    int value = 0;
    for (const char c : text.substr(at, 2)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// Clamps first, so an out-of-range channel still prints as two digits; 0.5 rounds to 128.
int Byte(float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

ColorHSV::ColorHSV(Color rgb) : ColorHSV(ColorExtension::ToHSV(rgb)) {}

Color ColorHSV::ToColor() const {
    // Each channel is a clamped ramp around the wheel. Hue 1/3 makes 6 * h equal 2, giving 0, 1,
    // 0, which is green.
    const Vec3 hue(Clamp01(std::abs(6 * h - 3) - 1), Clamp01(2 - std::abs(6 * h - 2)),
                   Clamp01(2 - std::abs(6 * h - 4)));
    // Saturation blends from white to the pure hue, then value darkens the result.
    const Vec3 rgb = ((hue - 1.f) * s + 1.f) * v;
    return {rgb.x, rgb.y, rgb.z, a};
}

bool ColorHSV::operator==(const ColorHSV& other) const {
    // Alpha comes first, so two blacks of different alpha are not equal.
    if (a != other.a) return false;
    if (v == 0 && other.v == 0) return true;
    if (s == 0 && other.s == 0) return v == other.v;
    return h == other.h && s == other.s && v == other.v;
}

Vec3 ColorExtension::RGBtoHCV(Vec3 rgb) {
    // Two selections leave the largest channel in q.x, with the smallest in q.w or q.y; q.z
    // carries the hue offset. Blue (0, 0, 1) ends as q = (1, 0, 2/3, 0), so its chroma is 1 and
    // its hue 2/3.
    const Vec4 p = rgb.y < rgb.z ? Vec4(rgb.z, rgb.y, -1, 2.f / 3) : Vec4(rgb.y, rgb.z, 0, -1.f / 3);
    const Vec4 q = rgb.x < p.x ? Vec4(p.x, p.y, p.w, rgb.x) : Vec4(rgb.x, p.y, p.z, p.x);
    const float chroma = q.x - std::min(q.w, q.y);
    // The offset can make the sum negative: (1, 0, 0.5) gives 0.083 - 1, and the absolute value
    // turns it into 0.917.
    const float hue = std::abs((q.w - q.y) / (6 * chroma + Epsilon) + q.z);
    return {hue, chroma, q.x};
}

ColorHSV ColorExtension::ToHSV(Color rgb) {
    const Vec3 hcv = RGBtoHCV({rgb.r, rgb.g, rgb.b});
    return {hcv.x, hcv.y / (hcv.z + Epsilon), hcv.z, rgb.a};
}

Color ColorHelper::ParseColorString(std::string_view colorString) {
    if (colorString.empty()) return {0, 0, 0, 1};
    std::string_view digits = colorString;
    // An odd length is taken to mean a leading sign such as "#", which is dropped.
    if (digits.size() % 2 == 1) digits.remove_prefix(1);
    const std::optional<int> r = HexPair(digits, 0), g = HexPair(digits, 2), b = HexPair(digits, 4);
    const std::optional<int> alpha = digits.size() == 8 ? HexPair(digits, 6) : std::optional<int>(255);
    if (!r || !g || !b || !alpha) {
        Log::Warning("Unable to convert {} to Color. It is not a hexadecimal colour", colorString);
        return {0, 0, 0, 0};
    }
    return {*r / 255.f, *g / 255.f, *b / 255.f, *alpha / 255.f};
}

std::string ColorHelper::HexString(Color color, bool includeAlpha) {
    std::string text = fmt::format("#{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
    if (includeAlpha) text += fmt::format("{:02X}", Byte(color.a));
    return text;
}

Color ColorHelper::LerpHSV(const ColorHSV& a, const ColorHSV& b, float t) {
    float fromHue = a.h, toHue = b.h, hueT = t;
    float d = toHue - fromHue;
    // Going from the larger hue runs the hue backwards; saturation, value and alpha still run from a to b.
    if (fromHue > toHue) {
        std::swap(fromHue, toHue);
        d = -d;
        hueT = 1 - t;
    }
    // Over half a turn apart, the smaller hue is raised by 1 to go through the wrap. From 0.9 to
    // 0.1 at t = 0.25, the swap gives hueT 0.75, then 1.1 + 0.75 * (0.9 - 1.1) = 0.95.
    const float h = d > 0.5f ? std::fmod(fromHue + 1 + hueT * (toHue - (fromHue + 1)), 1.f) : fromHue + hueT * d;
    return ColorHSV(h, a.s + (b.s - a.s) * t, a.v + (b.v - a.v) * t, a.a + (b.a - a.a) * t).ToColor();
}

}  // namespace kerbside
