#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day Calendar(DateTime time) { return FirstDay + chrono::days(time.ticks / TimeSpan::TicksPerDay); }

/// Reads fixed-width fields off the front of a text. One bad field spoils the whole reading.
struct FieldReader {
    std::string_view rest;
    bool valid = true;

    bool Skip(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest.front()) == anyOf.npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    int Number(size_t digits, int highest) {
        const std::string_view field = rest.substr(0, digits);
        rest.remove_prefix(field.size());
        const int value = ParseInt(field).value_or(-1);
        valid = valid && field.size() == digits && value >= 0 && value <= highest;
        return valid ? value : 0;
    }
    int NumberAfter(std::string_view separator, int highest) {
        valid = Skip(separator) && valid;
        return Number(2, highest);
    }
    TimeSpan HoursAndMinutes() {
        const int hours = Number(2, 23);
        return TimeSpan::FromMinutes(hours * 60 + NumberAfter(":", 59));
    }
    TimeSpan TimeOfDay() {
        TimeSpan time = HoursAndMinutes();
        if (Skip(":")) time = time + TimeSpan::FromSeconds(Number(2, 59));
        if (Skip(".")) rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of("0123456789")));
        return time;
    }
    std::optional<TimeSpan> Zone() {
        if (Skip("Z")) return TimeSpan{};
        if (Skip("+")) return HoursAndMinutes();
        if (Skip("-")) return TimeSpan{} - HoursAndMinutes();
        return std::nullopt;
    }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(DateTime::MaxTicks);
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit))};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FirstDay;
    return {days.count() * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, TimeSpan utcOffset) {
    FieldReader reader{Trim(text)};
    const int year = reader.Number(4, 9999);
    const int month = reader.NumberAfter("-", 12);
    const int day = reader.NumberAfter("-", 31);
    if (year == 0 || !(chrono::year(year) / month / day).ok()) return std::nullopt;

    DateTime time = From(year, month, day);
    if (reader.Skip("T ")) time = time + reader.TimeOfDay();
    if (const auto zone = reader.Zone()) time = time - *zone + utcOffset;
    if (!reader.valid || !reader.rest.empty()) return std::nullopt;
    return time;
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan time = TimeOfDay();
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},       {"MM", Month()},
                                                       {"dd", Day()},          {"HH", time.Hours()},
                                                       {"mm", time.Minutes()}, {"ss", time.Seconds()}};
    std::string text(pattern);
    for (const auto& [field, value] : fields) text = Replace(text, field, fmt::format("{:0{}}", value, field.size()));
    return text;
}

}  // namespace kerbside
