/*
 * Checks where the gift timer takes its clock from, the world clock or the device, and how that
 * clock and the stored time of the last collection decide whether a gift is due. A test first
 * arranges the service's answer, the stored time and its listeners, and only then calls `Start`,
 * because set-up is what uses them. After that it moves `now` by hand or runs frames, and compares
 * the timer's flags and remaining time. The last test needs no scene: it checks the text format in
 * which the collection time is stored.
 */
#include "game/rewards/RewardSystem.h"

#include "WorldClockTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "game/rewards/RoundTripTime.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

class RewardSystemTest : public WorldClockTest {
protected:
    // A fixed start makes the device's time known, so exact times can be expected below.
    RewardSystemTest() { Time::clock.startedUtc = DateTime::From(2026, 3, 10, 10); }

    /// Starts the timer and runs frames until its first set-up has ended.
    RewardSystem& Start() {
        Build("- {name: Gift, RewardSystem: {}}");
        RewardSystem& gift = *RewardSystem::instance;
        // The wait gives up after 500 frames without failing, so a set-up that never ends shows
        // only in the caller's expectations.
        StepUntilSetUp([&] { return gift.isInitialized; });
        return gift;
    }
    /// An error status and an answer whose time cannot be read count alike: three retries, then the device.
    void ExpectFallback(std::string body, int status) {
        Serve(std::move(body), status);
        std::string reportedError;
        // The event is static and the listener writes to a local, so it must be removed before
        // this function returns; a later set-up would otherwise write to a dead string.
        RewardSystem::onInitialize.AddListener(nullptr, [&](bool error, std::string message) {
            if (error) reportedError = message;
        });
        RewardSystem& gift = Start();
        EXPECT_EQ(asked, 4);  // the first try and three retries
        EXPECT_TRUE(gift.isErrorConnect);
        EXPECT_FALSE(reportedError.empty());
        EXPECT_EQ(gift.GlobalTimeOffset, TimeSpan());
        EXPECT_EQ(gift.now, Time::LocalDate());
        EXPECT_TRUE(gift.isRewardAvailable());
        RewardSystem::onInitialize.RemoveAllListeners();
    }
    static void CollectedAt(DateTime local) {
        Prefs::SetString(RewardSystem::LastRewardTimeKey, RoundTripTime::Format(local, Time::UtcOffset()));
    }
};

TEST_F(RewardSystemTest, TakesItsClockFromTheWorldClockAndOffersTheFirstGift) {
    Time::clock.utcOffset = TimeSpan::FromHours(1);
    Serve(R"({"currentDateTime": "2026-03-10T05:30-05:00", "dayOfTheWeek": "Tuesday"})");
    bool reported = false, failed = true;
    RewardSystem::onInitialize.AddListener(nullptr, [&](bool error, std::string) {
        reported = true;
        failed = error;
    });
    RewardSystem& gift = Start();
    EXPECT_TRUE(reported && !failed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gift.now, DateTime::From(2026, 3, 10, 11, 30));  // 10:30 UTC, an hour ahead here
    EXPECT_TRUE(gift.isActualTimeSet);
    // The device reads 11:00 local and the service 11:30, hence 30 minutes.
    EXPECT_NEAR(gift.GlobalTimeOffset.TotalMinutes(), 30, 0.1);
    EXPECT_TRUE(gift.isRewardAvailable());
    EXPECT_EQ(gift.GetRemainingTime(), TimeSpan::FromMinutes(15));
    RewardSystem::onInitialize.RemoveAllListeners();
}

TEST_F(RewardSystemTest, FallsBackToTheDeviceClockWhenTheServiceFails) { ExpectFallback("{}", 503); }

TEST_F(RewardSystemTest, FallsBackToTheDeviceClockWhenTheTimeCannotBeRead) {
    ExpectFallback(R"({"currentDateTime": "soon"})", 200);
}

TEST_F(RewardSystemTest, AGiftComesDueOneIntervalAfterTheLastEitherWayRound) {
    Installation::Override("worldClockHost", "");
    const DateTime tenOClock = DateTime::From(2026, 3, 10, 10);
    CollectedAt(tenOClock);
    RewardSystem& gift = Start();
    struct Case {
        TimeSpan after;
        bool available;
    };
    // The gap counts in both directions and the limit is inclusive: 14:59 is too short, 15:00 is
    // enough, an hour before the collection is a gap of 60 minutes and due, five minutes before it
    // is not.
    for (const Case& check : {Case{TimeSpan::FromSeconds(14 * 60 + 59), false}, Case{TimeSpan::FromMinutes(15), true},
                              Case{TimeSpan::FromHours(-1), true}, Case{TimeSpan::FromMinutes(-5), false}}) {
        gift.now = tenOClock + check.after;
        // Setting `now` alone does not renew the answer; this call works it out again.
        gift.CheckifRewardsAvailable();
        EXPECT_EQ(gift.isRewardAvailable(), check.available) << check.after.TotalSeconds() << " s";
    }
    gift.now = tenOClock + TimeSpan::FromMinutes(5);
    EXPECT_EQ(gift.GetRemainingTime(), TimeSpan::FromMinutes(10));
}

TEST_F(RewardSystemTest, ACollectionStartsTheNextIntervalAndClearsAVideoGift) {
    Installation::Override("worldClockHost", "");
    RewardSystem& gift = Start();
    EXPECT_TRUE(gift.isRewardAvailable());
    RewardSystem::SetRewardAvailablebyVideo(true);
    StepSeconds(2);
    gift.ResetTimer();
    EXPECT_FALSE(gift.isRewardAvailable());
    EXPECT_FALSE(RewardSystem::isRewardAvailablebyVideo());
    const std::optional<DateTime> stored =
        RoundTripTime::Parse(Prefs::GetString(RewardSystem::LastRewardTimeKey), Time::UtcOffset());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, gift.now);
    // Judged afresh from the stored time, the gap is 0 minutes, so the gift stays closed and not
    // merely because the reset cleared a flag.
    gift.CheckifRewardsAvailable();
    EXPECT_FALSE(gift.isRewardAvailable());
}

TEST_F(RewardSystemTest, AStoredTimeThatCannotBeReadCountsAsNoCollection) {
    Installation::Override("worldClockHost", "");
    Prefs::SetString(RewardSystem::LastRewardTimeKey, "last Tuesday");
    RewardSystem& gift = Start();
    EXPECT_TRUE(gift.isRewardAvailable());
    EXPECT_EQ(gift.GetRemainingTime(), TimeSpan::FromMinutes(15));
}

TEST(RoundTripTimeTest, KeepsTheInstantToTheTickAcrossZones) {
    // A tick is 100 ns, so 1234567 ticks are the .1234567 s in the text.
    const DateTime local = DateTime::From(2026, 12, 29, 10) + TimeSpan{1234567};
    const std::string text = RoundTripTime::Format(local, TimeSpan::FromHours(-5));
    EXPECT_EQ(text, "2026-12-29T10:00:00.1234567-05:00");
    // 10:00 at -05:00 is 15:00 UTC, which is 16:00 at +01:00: six hours later on the local clock.
    EXPECT_EQ(RoundTripTime::Parse(text, TimeSpan::FromHours(1)), local + TimeSpan::FromHours(6));
    EXPECT_FALSE(RoundTripTime::Parse("", {}));
}

}  // namespace
}  // namespace kerbside
