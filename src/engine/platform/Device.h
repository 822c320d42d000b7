#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kerbside {

struct Locale {
    std::string language;  ///< lower case: "de"
    std::string country;   ///< upper case, and may be empty: "DE"

    /// "de_DE", or "de" without a country.
    std::string Code() const { return country.empty() ? language : language + "_" + country; }
    /// Reads "de_DE", "de-DE", "de_DE.UTF-8" or "de". Nothing for "C", "POSIX" or what is not a locale.
    static std::optional<Locale> Parse(std::string_view text);
    bool operator==(const Locale&) const = default;
};

/// What the game reads to pick its quality tier, in megabytes.
struct MemoryFigures {
    int system = 0;
    int graphics = 0;
    bool operator==(const MemoryFigures&) const = default;
};

/// Facts about the machine that the game adapts to. Each is asked afresh on every call.
namespace Device {

/// EngineOptions::locale when it is set, else the system's preferred locale, else en_US.
Locale CurrentLocale();

/// The machine's memory.
int SystemMegabytes();
/// The figures of the tier that the "quality" setting names ("low", "mid", "high"), or with "auto" (the default)
/// the machine's own: low ones on a software renderer, else the system memory for both, since the drawing memory of
/// a GL ES driver cannot be asked and is mostly shared.
MemoryFigures Memory();

Vec2 ScreenSize();
float Aspect();
/// Zero when the display does not say, as a headless run's does not.
float DotsPerInch();
/// The maker and model as the system names them: "LENOVO 20XW".
std::string Model();
/// By the open GL context, or before one opens, true in a headless run or when software GL is forced.
bool IsSoftwareRendered();

}  // namespace Device
}  // namespace kerbside
