#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kerbside {

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    int64_t ticks = 0;

    /// Saturates far beyond any date, so that sums of outside values cannot overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    // The fields of "d.hh:mm:ss", each cut toward zero.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time of day, in ticks since 0001-01-01 00:00. It does not know its time zone.
struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  ///< the end of the year 9999

    int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds) { return From(1970, 1, 1) + TimeSpan::FromSeconds(seconds); }
    /// Reads "2026-12-26", with an optional "T21:17[:14[.5]]" (or a space for the T) and an optional "Z" or "+01:00".
    /// A text that gives its zone is converted to the zone that is `utcOffset` ahead of UTC.
    static std::optional<DateTime> Parse(std::string_view text, TimeSpan utcOffset = {});

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const { return (*this - From(Year(), 1, 1)).Days() + 1; }
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Fills yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace kerbside
