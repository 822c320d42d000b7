#include "game/rewards/dormant/TimedRewards.h"

#include <atomic>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/Prefs.h"
#include "game/rewards/RoundTripTime.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr std::string_view ClockPath = "/api/json/est/now";

/// The hourly rewards on the shared clock of the reward package, against a loopback world clock or none.
class TimedRewardsTest : public SceneTest {
protected:
    TimedRewardsTest() { Time::clock.startedUtc = DateTime::From(2026, 3, 10, 10, 0, 42); }

    TimedRewards& Start() {
        Build("- {name: Timer, TimedRewards: {rewards: [{unit: coins, reward: 20}, {unit: coins, reward: 40}]}}");
        TimedRewards& timer = *TimedRewards::instance;
        for (int frame = 0; frame < 500 && !timer.isInitialized; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return timer;
    }
    void Serve(std::string body, int status = 200) {
        server.Server().Get(std::string(ClockPath),
                            [this, body, status](const httplib::Request&, httplib::Response& answer) {
                                ++asked;
                                answer.status = status;
                                answer.set_content(body, "application/json");
                            });
        server.Start();
        Installation::Override("worldClockHost", server.Url(""));
    }
    static void PickedAt(DateTime local) {
        Prefs::SetString(TimedRewards::TimeKey, RoundTripTime::Format(local, Time::UtcOffset()));
    }

    LoopbackServer server;
    std::atomic<int> asked = 0;
};

TEST_F(TimedRewardsTest, TheClockTakesTheServicesMinutesAndTheDevicesSeconds) {
    Serve(R"({"currentDateTime": "2026-03-10T05:30-05:00"})");
    TimedRewards& timer = Start();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(timer.isErrorConnect);
    EXPECT_NEAR((timer.now - DateTime::From(2026, 3, 10, 10, 30, 42)).TotalSeconds(), 0, 0.5);
}

TEST_F(TimedRewardsTest, TheClockFallsBackToTheDeviceAfterThreeRetries) {
    Serve(R"({"currentDateTime": "later"})");
    std::string reported;
    DailyRewardsCore::onInitialize.AddListener(nullptr, [&](bool error, std::string message) {
        if (error) reported = message;
    });
    TimedRewards& timer = Start();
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
    for (const Case& check : {Case{TimeSpan::FromMinutes(30), 1800}, Case{TimeSpan::FromHours(-2), 3600}}) {
        PickedAt(Time::LocalDate() - check.pickedAgo);
        TimedRewards& timer = Start();
        EXPECT_NEAR(timer.timer, check.left, 1) << check.pickedAgo.TotalMinutes() << " min ago";
        EXPECT_FALSE(timer.canClaim);
        timer.Owner().Destroy();
        Step();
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
    timer.ClaimReward(5);  // no such reward
    EXPECT_EQ(picks, 0);
    timer.ClaimReward(1);
    timer.ClaimReward(1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(timer.canClaim);
    EXPECT_NEAR(timer.timer, 3600, 1);
    TimedRewards::onClaimPrize.RemoveAllListeners();
}

}  // namespace
}  // namespace kerbside
