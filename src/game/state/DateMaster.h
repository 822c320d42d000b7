#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace kerbside {

/// Counts days with the game by the device's local clock: days since the first start, and calendar days since the
/// streak was last recorded. One persistent instance, found through `instance`; a later copy removes its own object.
class DateMaster : public Component {
public:
    static void Describe(Type<DateMaster>& type);

    static inline Ref<DateMaster> instance;

    /// Whole 24-hour periods since the first start, plus 1: the first day is day 1.
    double returnDays() const;
    /// Whole calendar days from "lastSavedDateString" to today; 0 while it is missing. Writes nothing.
    double ConsecutiveDays() const;

    DateTime currentDate;
    /// The first start.
    DateTime oldDate;
    /// Frames between refreshes of `currentDate`.
    int interval = 5;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

namespace StoredDates {

/// The local date-time under `key`; none when it is missing, and none with a log line when it is unreadable.
std::optional<DateTime> Read(std::string_view key);
/// Not saved: the next save of anything else flushes it.
void Write(std::string_view key, DateTime local);

}  // namespace StoredDates
}  // namespace kerbside
