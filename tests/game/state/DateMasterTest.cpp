/*
 * Drives the day counter with a clock the tests set themselves: local time is chosen, a DateMaster
 * is built into a scene, and its counts are compared with worked dates. returnDays() counts
 * 24-hour periods from a stored first start, beginning at 1, while ConsecutiveDays() measures from
 * a stored streak date. Both dates live in Prefs as encoded text, so a test can plant or damage
 * them there. The clock has to be set before Start(), because the first start is taken from it.
 */
#include "game/state/DateMaster.h"

#include "engine/platform/Prefs.h"
#include "game/state/StoredDate.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class DateMasterTest : public SceneTest {
protected:
    /// Sets the device clock; the offset makes local time differ from UTC.
    void SetLocalTime(DateTime local) {
        Time::clock.utcOffset = TimeSpan::FromHours(2);
        // Solved backwards from local = started + run time + offset: for 12:00 local after 5 s of
        // run time the start becomes 09:59:55 UTC.
        Time::clock.startedUtc = local - Time::clock.utcOffset - TimeSpan::FromSeconds(Time::clock.realNow);
    }
    void Record(std::string_view key, DateTime local) {
        Prefs::SetString(key, StoredDate::Encode(local, Time::clock.utcOffset));
    }
    DateMaster& Start() {
        Build("- {name: Days, DateMaster: {}}");
        return *DateMaster::instance;
    }
};

TEST_F(DateMasterTest, CountsDaysFromTheTimeOfTheFirstStart) {
    SetLocalTime(DateTime::From(2026, 3, 1, 23));
    DateMaster& days = Start();
    EXPECT_EQ(days.returnDays(), 1);

    // Eleven hours on, the calendar date has changed but no full 24 hours have passed, so the
    // count stays at 1 until 23:00.
    SetLocalTime(DateTime::From(2026, 3, 2, 10));
    Step(5);
    EXPECT_EQ(days.returnDays(), 1);
    SetLocalTime(DateTime::From(2026, 3, 2, 23));
    Step(5);
    EXPECT_EQ(days.returnDays(), 2);
}

TEST_F(DateMasterTest, KeepsTheFirstStartAcrossRuns) {
    SetLocalTime(DateTime::From(2026, 3, 1, 8));
    Start();
    Prefs::Save();
    Restart();
    // 73 hours after the first start hold three full days, and counting from 1 gives 4.
    SetLocalTime(DateTime::From(2026, 3, 4, 9));
    EXPECT_EQ(Start().returnDays(), 4);
}

TEST_F(DateMasterTest, CountsCalendarDaysSinceTheStreakWasRecorded) {
    const DateTime now = DateTime::From(2026, 3, 10, 0, 30);
    SetLocalTime(now);
    DateMaster& days = Start();
    EXPECT_EQ(days.ConsecutiveDays(), 0);
    // Asking for the streak must not create its key, or a missing streak would look recorded from
    // then on.
    EXPECT_FALSE(Prefs::Has("lastSavedDateString"));

    for (const auto& [recorded, expected] : std::vector<std::pair<DateTime, double>>{
             {now.Date() - TimeSpan::FromDays(1), 1}, {now.Date(), 0}, {now.Date() - TimeSpan::FromDays(3), 3}}) {
        Record("lastSavedDateString", recorded);
        EXPECT_EQ(days.ConsecutiveDays(), expected);
    }
}

TEST_F(DateMasterTest, AnUnreadableDateIsLoggedAndTakenAsMissing) {
    SetLocalTime(DateTime::From(2026, 3, 10, 12));
    Prefs::SetString("DateString", "soon");
    Prefs::SetString("lastSavedDateString", "yesterday");
    std::vector<std::string> logged;
    const Log::Listener listener([&](Severity, std::string_view line) { logged.emplace_back(line); });

    DateMaster& days = Start();
    EXPECT_EQ(days.returnDays(), 1);
    EXPECT_EQ(days.ConsecutiveDays(), 0);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("DateString")));
    // The unreadable first start has been replaced by one that decodes, so the next run counts
    // from a valid date.
    EXPECT_TRUE(StoredDate::Decode(Prefs::GetString("DateString"), Time::clock.utcOffset));
}

TEST_F(DateMasterTest, ALaterCopyRemovesItself) {
    SetLocalTime(DateTime::From(2026, 3, 1, 8));
    DateMaster& first = Start();
    const DateTime firstStart = first.oldDate;
    Build("- {name: Again, DateMaster: {}}");
    Step();
    EXPECT_EQ(DateMaster::instance.Get(), &first);
    // The copy must neither take over the instance nor restart the count.
    EXPECT_EQ(first.oldDate, firstStart);
    EXPECT_FALSE(Object::Find("Again"));
}

}  // namespace
}  // namespace kerbside
