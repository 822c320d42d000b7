/*
 * Checks the hourly rewards from clock to payment: how the clock is set, how the wait follows from
 * the stored time of the last pick, and that one period pays once. Most of the state lies outside
 * the scene, in preferences, static events and the static `instance`, so tests store times before
 * building the timer and clear up what a later build would meet. Two tests run the daily calendar
 * beside the timer, to show that both read the same service and treat an unreadable stored time
 * alike.
 */
#include "game/rewards/dormant/TimedRewards.h"

#include "WorldClockTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/rewards/RoundTripTime.h"
#include "game/rewards/dormant/DailyRewards.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

/// The hourly rewards and the daily calendar on the shared clock of the reward package, against a loopback world clock
/// or none.
class TimedRewardsTest : public WorldClockTest {
protected:
    // The 42 seconds are there to be recognised: the service's answers carry only hours and
    // minutes, so a clock reading :42 took its seconds from the device.
    TimedRewardsTest() { Time::clock.startedUtc = DateTime::From(2026, 3, 10, 10, 0, 42); }

    TimedRewards& Start() {
        Build("- {name: Timer, TimedRewards: {rewards: [{unit: coins, reward: 20}, {unit: coins, reward: 40}]}}");
        TimedRewards& timer = *TimedRewards::instance;
        StepUntilSetUp([&] { return timer.isInitialized; });
        return timer;
    }
    void OpenCalendar() {
        // Both flags are static and are set before the load, so they are in place when the scene's
        // components start.
        VeskGameConstants::ShowingDailyRewardsFromFreeGift = true;
        DailyRewardsInterface::openedForTesting = true;
        Scenes::Load("DailyReward");
        Step(2);
    }
    static void PickedAt(DateTime local) {
        Prefs::SetString(TimedRewards::TimeKey, RoundTripTime::Format(local, Time::UtcOffset()));
    }
};

TEST_F(TimedRewardsTest, TheClockTakesTheServicesMinutesAndTheDevicesSeconds) {
    Serve(R"({"currentDateTime": "2026-03-10T05:30-05:00"})");
    TimedRewards& timer = Start();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(timer.isErrorConnect);
    // 05:30 at -05:00 is 10:30 UTC, and the device adds its 42 s. The half second of tolerance
    // covers the frames run while the answer was on its way.
    EXPECT_NEAR((timer.now - DateTime::From(2026, 3, 10, 10, 30, 42)).TotalSeconds(), 0, 0.5);
}

TEST_F(TimedRewardsTest, TheClockFallsBackToTheDeviceAfterThreeRetries) {
    Serve(R"({"currentDateTime": "later"})");
    std::string reported;
    DailyRewardsCore::onInitialize.AddListener(nullptr, [&](bool error, std::string message) {
        if (error) reported = message;
    });
    TimedRewards& timer = Start();
    // The service does answer with status 200, but its time cannot be read, which costs the first
    // try and three retries just as an error would.
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(timer.isErrorConnect);
    EXPECT_FALSE(reported.empty());
    EXPECT_NEAR((timer.now - Time::LocalDate()).TotalSeconds(), 0, 0.5);
    DailyRewardsCore::onInitialize.RemoveAllListeners();
}

TEST_F(TimedRewardsTest, TheWaitCountsFromTheLastPickAndNeverExceedsAPeriod) {
    Installation::Override("worldClockHost", "");
    struct Case {
        TimeSpan pickedAgo;
        double left;  // s
    };
    // Half an hour ago leaves 3600 - 1800 = 1800 s. A pick two hours ahead, as after the device's
    // clock was set back, would leave 10800 s and is held to one period of 3600 s.
    for (const Case& check : {Case{TimeSpan::FromMinutes(30), 1800}, Case{TimeSpan::FromHours(-2), 3600}}) {
        // The stored time must be written before `Start`, since the wait is worked out during
        // set-up.
        PickedAt(Time::LocalDate() - check.pickedAgo);
        TimedRewards& timer = Start();
        EXPECT_NEAR(timer.timer, check.left, 1) << check.pickedAgo.TotalMinutes() << " min ago";
        EXPECT_FALSE(timer.canClaim);
        timer.Owner().Destroy();
        Step();
        // The static pointer is cleared so that the next round cannot take the destroyed timer for
        // its own.
        TimedRewards::instance = nullptr;
    }
}

TEST_F(TimedRewardsTest, OnePickAPeriodAndAResetOpensOneAtOnce) {
    Installation::Override("worldClockHost", "");
    TimedRewards& timer = Start();
    int picked = -1, picks = 0;
    TimedRewards::onClaimPrize.AddListener(nullptr, [&](int index) {
        picked = index;
        ++picks;
    });
    timer.ClaimReward(0);  // the first hour has not passed
    EXPECT_EQ(picks, 0);
    timer.Reset();
    EXPECT_TRUE(timer.canClaim);
    // A refused index must not use up the open claim: the valid pick that follows still pays.
    timer.ClaimReward(5);  // no such reward
    EXPECT_EQ(picks, 0);
    timer.ClaimReward(1);
    // The first pick closed the claim and began a new hour, so this second one is ignored and
    // `picks` stays at 1.
    timer.ClaimReward(1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(timer.canClaim);
    EXPECT_NEAR(timer.timer, 3600, 1);
    TimedRewards::onClaimPrize.RemoveAllListeners();
}

TEST_F(TimedRewardsTest, TheScreenOpensTheRewardsWhenTheHourHasRunAndPaysOnceHoweverOftenTapped) {
    Installation::Override("worldClockHost", "");
    // Picked 3599 s ago, the hour has one second left when the screen opens.
    PickedAt(Time::LocalDate() - TimeSpan::FromSeconds(3599));
    Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 1, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}]}
)");
    Scenes::Load("TimedRewards");
    Step(2);
    int opened = 0;
    // Added once the screen is up and the claim still shut, so the count covers just the opening
    // that follows.
    TimedRewards::onCanClaim.AddListener(nullptr, [&] { ++opened; });
    const Text& info = The<Text>("TimedRewards/Info");
    TimedRewardUI& second = The<TimedRewardUI>("TimedRewards/Tiles/R2");
    EXPECT_EQ(info.GetText(), "Next reward in 00:00:01");
    second.Claim();  // the hour has not quite run
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);

    StepSeconds(1.5f);
    EXPECT_EQ(info.GetText(), "Reward Ready!");
    // The three taps fall within one frame, before the screen can redraw. The claim must close at
    // the first of them: the balance becomes 40, not 120.
    for (int tap = 0; tap < 3; ++tap) second.Claim();
    Step();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 40);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(info.GetText(), "Next reward in 01:00:00");
    // The claim also stores its own time as the start of the next hour, which a restart would
    // count from.
    const std::optional<DateTime> base =
        RoundTripTime::Parse(Prefs::GetString(TimedRewards::TimeKey), Time::UtcOffset());
    ASSERT_TRUE(base);
    EXPECT_NEAR((*base - Time::LocalDate()).TotalSeconds(), 0, 0.5);
    TimedRewards::onCanClaim.RemoveAllListeners();
}

TEST_F(TimedRewardsTest, TheCalendarTakesTheSameClockAndCountsADayFromItsClaim) {
    Serve(R"({"currentDateTime": "2026-03-10T05:30-05:00"})");
    OpenCalendar();
    // Loaded additively, so the calendar's scene stays and both components set up side by side.
    Build("- {name: Timer, TimedRewards: {rewards: [{unit: coins, reward: 20}]}}", LoadMode::Additive);
    StepUntilSetUp([] { return DailyRewards::instance->isInitialized && TimedRewards::instance->isInitialized; });
    Step(2);  // the calendar writes its texts in the frame after its clock arrives
    // Each component asks the service for itself, hence two requests for one shared kind of clock.
    EXPECT_EQ(asked, 2);
    // The calendar keeps whole minutes; the hourly rewards add the device's seconds.
    EXPECT_NEAR((DailyRewards::instance->now - DateTime::From(2026, 3, 10, 10, 30, 0)).TotalSeconds(), 0, 0.5);
    EXPECT_NEAR((TimedRewards::instance->now - DateTime::From(2026, 3, 10, 10, 30, 42)).TotalSeconds(), 0, 0.5);

    const Text& due = The<Text>("DailyReward/Page/Due");
    EXPECT_EQ(due.GetText(), "You can claim your reward!");
    DailyRewards::instance->ClaimPrize();
    Step();
    // The day runs from the claim, not from midnight: 24 hours less the moment that has passed
    // since.
    EXPECT_EQ(due.GetText(), "Come back in 23:59:59 for your next reward");
}

TEST_F(TimedRewardsTest, AStoredTimeThatCannotBeReadCountsAsNoneForBoth) {
    Installation::Override("worldClockHost", "");
    // The second text has the right shape but names 30 February, so the reader has to check the
    // calendar as well as the format.
    for (const char* stored : {"yesterday", "2026-02-30T10:00:00.0000000+00:00"}) {
        Prefs::SetString(TimedRewards::TimeKey, stored);
        Prefs::SetString("LastRewardTime", stored);
        // The count of 3 must not be carried on without a readable time beside it; the calendar is
        // expected to offer reward 1 again.
        Prefs::SetInt("LastReward", 3);
        Build(
            "- {name: Timer, TimedRewards: {rewards: [{unit: coins, reward: 20}]}}\n"
            "- {name: Calendar, DailyRewards: {rewards: [{unit: coins, reward: 60}, {unit: coins, reward: 70}]}}");
        Step();
        EXPECT_NEAR(TimedRewards::instance->timer, 3600, 1) << stored;
        EXPECT_FALSE(TimedRewards::instance->canClaim) << stored;
        // Set-up has replaced the unreadable text with a proper time, so the next start counts
        // from a real one.
        EXPECT_TRUE(RoundTripTime::Parse(Prefs::GetString(TimedRewards::TimeKey), Time::UtcOffset())) << stored;
        EXPECT_EQ(DailyRewards::instance->availableReward, 1) << stored;
        // The next round needs a fresh start, and the static pointers are cleared by hand to go
        // with it.
        Restart();
        TimedRewards::instance = nullptr;
        DailyRewards::instance = nullptr;
    }
}

}  // namespace
}  // namespace kerbside
