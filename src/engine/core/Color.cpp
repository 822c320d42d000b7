#include "engine/core/Color.h"

#include <charconv>

#include <fmt/format.h>

namespace kerbside {

Color Color::FromHsv(Vec3 hsv, float alpha) {
    const auto channel = [&](float sector) {
        const float k = Wrap(sector + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    const char* last = hex.data() + hex.size();
    if (std::from_chars(hex.data(), last, value, 16).ptr != last) return std::nullopt;
    return hex.size() == 6 ? FromRgb(value) : FromRgb(value >> 8, (value & 255) / 255.f);
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    if (range <= 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Wrap(sector / 6, 1), range / high, high};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace kerbside
