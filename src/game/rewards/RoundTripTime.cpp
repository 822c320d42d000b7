/*
 * Writes a local time with its zone and seven fraction digits, and reads it back to the same tick.
 */
#include "game/rewards/RoundTripTime.h"

#include <cstdlib>

#include <fmt/format.h>

namespace kerbside::RoundTripTime {

std::string Format(DateTime local, TimeSpan utcOffset) {
    const int64_t fraction = local.ticks % TimeSpan::TicksPerSecond;
    const int64_t minutes = utcOffset.ticks / (TimeSpan::TicksPerSecond * 60);
    // The sign is printed apart from the digits, so an offset of -210 minutes gives "-03:30".
    const int64_t zone = std::llabs(minutes);
    return fmt::format("{}.{:07}{}{:02}:{:02}", local.ToString("yyyy-MM-ddTHH:mm:ss"), fraction,
                       minutes < 0 ? '-' : '+', zone / 60, zone % 60);
}

std::optional<DateTime> Parse(std::string_view text, TimeSpan utcOffset) {
    std::optional<DateTime> read = DateTime::Parse(text, utcOffset);
    if (!read) return std::nullopt;
    // The date reader skips fractions of a second; they are kept here, to the tick.
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return read;
    // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks. Past
    // the seventh digit the scale is 0, so further digits add nothing.
    int64_t scale = TimeSpan::TicksPerSecond;
    for (size_t at = dot + 1; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        scale /= 10;
        read->ticks += (text[at] - '0') * scale;
    }
    return read;
}

}  // namespace kerbside::RoundTripTime
