/*
 * Measures days of play from two stored dates. OnStart loads or creates the first-start date,
 * OnFrame keeps the current date fresh, and returnDays subtracts the two. ConsecutiveDays reads
 * its own stored date and the clock at each call.
 */
#include "game/state/DateMaster.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/state/StoredDate.h"

namespace kerbside {
namespace {

constexpr std::string_view FirstStartKey = "DateString";
constexpr std::string_view StreakKey = "lastSavedDateString";

}  // namespace

namespace StoredDates {

std::optional<DateTime> Read(std::string_view key) {
    if (!Prefs::Has(key)) return std::nullopt;
    const std::string text = Prefs::GetString(key);
    const std::optional<DateTime> date = StoredDate::Decode(text, Time::UtcOffset());
    if (!date) Log::Error("The date under {} cannot be read: \"{}\"", key, text);
    return date;
}

void Write(std::string_view key, DateTime local) {
    Prefs::SetString(key, StoredDate::Encode(local, Time::UtcOffset()));
}

}  // namespace StoredDates

void DateMaster::Describe(Type<DateMaster>& type) { type.Field("interval", &DateMaster::interval); }

void DateMaster::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void DateMaster::OnStart() {
    // A duplicate must not touch the stored date or set its own fields.
    if (instance.Get() != this) return;
    const DateTime now = Time::LocalDate();
    std::optional<DateTime> firstStart = StoredDates::Read(FirstStartKey);
    // An unreadable date also comes back empty, so it is replaced by now and the count begins
    // again at day 1.
    if (!firstStart) {
        StoredDates::Write(FirstStartKey, now);
        firstStart = now;
    }
    currentDate = now;
    oldDate = *firstStart;
}

void DateMaster::OnFrame() {
    // The first test also prevents a modulo by zero; an interval of 0 freezes currentDate.
    if (interval > 0 && Time::Frame() % interval == 0) currentDate = Time::LocalDate();
}

// 47 hours after the first start gives 1 + 1 = 2.
double DateMaster::returnDays() const { return std::trunc((currentDate - oldDate).TotalDays()) + 1; }

double DateMaster::ConsecutiveDays() const {
    const DateTime today = Time::LocalDate().Date();
    // Today as the fallback makes a missing or unreadable date count as 0 days.
    const DateTime recorded = StoredDates::Read(StreakKey).value_or(today);
    return std::trunc((today - recorded).TotalDays());
}

}  // namespace kerbside
