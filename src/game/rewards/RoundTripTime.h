#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace kerbside {

/// Local times kept as text in the round-trip form "2026-12-29T10:00:00.0000000+01:00": seven fraction digits and the
/// zone, so that a later reading in another zone still finds the same instant.
namespace RoundTripTime {

std::string Format(DateTime local, TimeSpan utcOffset);
/// The instant as a local time of the zone `utcOffset` ahead of UTC; none for any other text.
std::optional<DateTime> Parse(std::string_view text, TimeSpan utcOffset);

}  // namespace RoundTripTime
}  // namespace kerbside
