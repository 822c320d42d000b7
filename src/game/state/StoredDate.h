#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace kerbside {

/// A local date-time as the preference store keeps it: the decimal text of a packed 64-bit value whose low 62 bits are
/// the UTC instant in ticks and whose top bits say "local", so the text always begins with a minus sign.
namespace StoredDate {

std::string Encode(DateTime local, TimeSpan utcOffset);
/// None for text that is no whole decimal number.
std::optional<DateTime> Decode(std::string_view text, TimeSpan utcOffset);

}  // namespace StoredDate
}  // namespace kerbside
