/*
 * Converts between local date-times and the packed text, with the caller supplying the UTC offset
 * both ways. A date written under one offset and read under another therefore comes back as the
 * same instant in the new local time.
 */
#include "game/state/StoredDate.h"

#include "engine/core/Strings.h"

namespace kerbside::StoredDate {
namespace {

constexpr uint64_t TickMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t Wrap = uint64_t{1} << 62;
constexpr uint64_t LocalKind = uint64_t{2} << 62;
constexpr uint64_t KindMask = uint64_t{3} << 62;

}  // namespace

std::string Encode(DateTime local, TimeSpan utcOffset) {
    int64_t utcTicks = local.ticks - utcOffset.ticks;
    // A local time nearer to tick 0 than the offset gives a negative count; -5 is kept as 2^62 -
    // 5.
    if (utcTicks < 0) utcTicks += static_cast<int64_t>(Wrap);
    const uint64_t packed = (static_cast<uint64_t>(utcTicks) & TickMask) | LocalKind;
    return std::to_string(static_cast<int64_t>(packed));
}

std::optional<DateTime> Decode(std::string_view text, TimeSpan utcOffset) {
    const std::optional<int64_t> number = ParseInt64(text);
    if (!number) return std::nullopt;
    const auto packed = static_cast<uint64_t>(*number);
    auto ticks = static_cast<int64_t>(packed & TickMask);
    // Without the local mark the ticks are returned as they stand, with no offset added.
    if ((packed & KindMask) != LocalKind) return DateTime{ticks};
    // Counts within a day of 2^62 can only be wrapped negatives, so this undoes the step in
    // Encode.
    if (static_cast<uint64_t>(ticks) > Wrap - TimeSpan::TicksPerDay) ticks -= static_cast<int64_t>(Wrap);
    return DateTime{ticks + utcOffset.ticks};
}

}  // namespace kerbside::StoredDate
