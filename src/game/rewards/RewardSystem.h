#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/state/WorldClock.h"

namespace kerbside {

class Node;

/// Decides when the free gift may be collected: `RewardInterval` hours after the last collection, or at once after a
/// rewarded video unlocked one. It keeps a reference clock, `now`, from the world-clock service when it answers and
/// from the device otherwise; `now` moves only at start-up, once a second while the gift screen runs the refresh, and
/// at a collection. One persistent instance, in the first scene; the gift screen, the gift blips and the end screen's
/// gift panel read it.
class RewardSystem : public Component {
public:
    static void Describe(Type<RewardSystem>& type);

    static inline Ref<RewardSystem> instance;
    /// Raised once the start-up clock set-up ends: whether every try failed, and the last error.
    static inline Event<bool, std::string> onInitialize;

    static constexpr std::string_view LastRewardTimeKey = "LastRewardTime";
    static constexpr std::string_view ByVideoKey = "isRewardAvailablebyVideo";

    bool isRewardAvailable() const { return _rewardAvailable; }
    /// True also lets the gift screen offer its collect-now video again.
    void SetRewardAvailable(bool available);
    static bool isRewardAvailablebyVideo();
    static void SetRewardAvailablebyVideo(bool available);

    void CheckifRewardsAvailable();
    /// The interval less the time since the last collection; may be negative.
    TimeSpan GetRemainingTime();
    /// Records a collection at the refreshed `now`.
    void ResetTimer();
    void StartUpdateTimer();
    void StopUpdateTimer();
    void UpdateNowTime();

    /// The service's "current time" resource: the installation's "worldClockHost" and a fixed path.
    std::string worldClockUrl;
    std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
    bool useWorldClockApi = true;
    /// The service's last answer.
    WorldClock worldClock;
    std::string errorMessage;
    /// Every try of the start-up request failed.
    bool isErrorConnect = false;
    DateTime now;
    int maxRetries = 3;
    /// Retries made in this run; never reset, so a later set-up asks only once.
    int connectrionRetries = 0;
    bool isInitialized = false;
    DateTime lastRewardTime;
    /// Service time less device time at the last good answer; zero after a failure.
    TimeSpan GlobalTimeOffset;
    /// `now` follows the service; cleared when the game loses focus or pauses.
    bool isActualTimeSet = false;
    /// Hours between `now` and the last collection, either way round, at the last check.
    float hours = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    Task Startup();
    Task SetUpClock();
    /// One request; `answered` tells whether it gave a readable time.
    Task AskTheWorldClock();
    void OnInitialized(bool error, const std::string& message);

    bool _rewardAvailable = false;
    bool answered = false;
};

}  // namespace kerbside
