#include "game/rewards/RewardSystem.h"

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/rewards/RewardInterface.h"
#include "game/rewards/RoundTripTime.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view ClockPath = "/api/json/est/now";
constexpr std::string_view RefreshCall = "UpdateNowTime";

std::string ClockAddress() {
    const Node& host = Installation::Setting("worldClockHost");
    return host.IsString() && !host.AsString().empty() ? host.AsString() + std::string(ClockPath) : std::string();
}

DateTime DeviceTime() { return Time::LocalDate(); }

/// The last collection, or none when it was never made or its text cannot be read.
std::optional<DateTime> LastCollection() {
    const std::string text = Prefs::GetString(RewardSystem::LastRewardTimeKey);
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> read = RoundTripTime::Parse(text, Time::UtcOffset());
    if (!read) Log::Info("The last gift's time \"{}\" cannot be read; it counts as never collected", text);
    return read;
}

TimeSpan Interval() { return TimeSpan::FromHours(VeskGameConstants::RewardInterval()); }

}  // namespace

void RewardSystem::Describe(Type<RewardSystem>& type) {
    type.Field("useWorldClockApi", &RewardSystem::useWorldClockApi)
        .Field("maxRetries", &RewardSystem::maxRetries)
        .Method("CheckifRewardsAvailable", &RewardSystem::CheckifRewardsAvailable)
        .Method("ResetTimer", &RewardSystem::ResetTimer)
        .Method("UpdateNowTime", &RewardSystem::UpdateNowTime);
}

void RewardSystem::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
    worldClockUrl = ClockAddress();
    now = DeviceTime();
}

void RewardSystem::OnEnable() {
    onInitialize.RemoveListeners(this);
    onInitialize.AddListener(this, &RewardSystem::OnInitialized);
}

void RewardSystem::OnDisable() { onInitialize.RemoveListeners(this); }

void RewardSystem::OnStart() {
    if (instance.Get() == this) Start(Startup());
}

void RewardSystem::OnApplicationPause(bool paused) {
    if (paused) isActualTimeSet = false;
}

void RewardSystem::OnApplicationFocus(bool focused) {
    if (!focused) isActualTimeSet = false;
}

Task RewardSystem::Startup() {
    co_await SetUpClock();
    // On the device's clock too: the game runs without any service by default, and the end screen and the gift
    // buttons read the answer without checking again.
    CheckifRewardsAvailable();
    if (isErrorConnect) {
        onInitialize(true, errorMessage);
        co_return;
    }
    onInitialize(false, std::string());
}

void RewardSystem::OnInitialized(bool error, const std::string&) {
    if (!error && hours >= VeskGameConstants::RewardInterval()) SetRewardAvailable(true);
}

Task RewardSystem::SetUpClock() {
    if (!useWorldClockApi) {
        GlobalTimeOffset = {};
        now = DeviceTime();
        isInitialized = true;
        co_return;
    }
    // The first set-up of a run tries once and then retries; later ones find the retries spent and ask once.
    for (;;) {
        co_await AskTheWorldClock();
        if (answered) {
            isInitialized = true;
            co_return;
        }
        if (connectrionRetries >= maxRetries) break;
        ++connectrionRetries;
    }
    isErrorConnect = true;
    GlobalTimeOffset = {};
    isInitialized = true;
    now = DeviceTime();
}

Task RewardSystem::AskTheWorldClock() {
    answered = false;
    Log::Info("WorldClock Request: {}", worldClockUrl);
    if (worldClockUrl.empty()) {
        errorMessage = "no world clock is set";
        Log::Info("WorldClock Error: {}_{}", worldClockUrl, errorMessage);
        co_return;
    }
    const WebRequest request = Web::Get(worldClockUrl);
    co_await request;
    if (request.Succeeded()) {
        const Result<Node> answer = Json::Parse(request.Text());
        worldClock = answer && answer->IsMap() ? WorldClock::Read(*answer) : WorldClock{};
        // An answer without a readable time is as good as no answer.
        if (const std::optional<DateTime> read = DateTime::Parse(worldClock.currentDateTime, Time::UtcOffset())) {
            Log::Info("WorldClock Success: {}", worldClockUrl);
            now = *read;
            isActualTimeSet = true;
            GlobalTimeOffset = now - DeviceTime();
            answered = true;
            co_return;
        }
        errorMessage = "the world clock's time \"" + worldClock.currentDateTime + "\" cannot be read";
    } else {
        errorMessage = request.Error();
    }
    Log::Info("WorldClock Error: {}_{}", worldClockUrl, errorMessage);
}

void RewardSystem::UpdateNowTime() {
    if (isActualTimeSet) {
        now = DeviceTime() + GlobalTimeOffset;
        return;
    }
    // The set-up overwrites `now` when it ends; until then checks compare with the last value.
    isActualTimeSet = true;
    Start(SetUpClock());
}

void RewardSystem::SetRewardAvailable(bool available) {
    _rewardAvailable = available;
    if (available && RewardInterface::instance) RewardInterface::SetRewardsUnlockablebyVideo(true);
}

bool RewardSystem::isRewardAvailablebyVideo() { return Prefs::GetInt(ByVideoKey) == 1; }

void RewardSystem::SetRewardAvailablebyVideo(bool available) {
    Prefs::SetInt(ByVideoKey, available ? 1 : 0);
    Prefs::Save();
}

void RewardSystem::CheckifRewardsAvailable() {
    const std::optional<DateTime> last = LastCollection();
    if (!last) {
        SetRewardAvailable(true);
        return;
    }
    lastRewardTime = *last;
    // Either way round: a clock set back by more than the interval also gives a gift.
    hours = std::fabs(static_cast<float>((now - lastRewardTime).TotalHours()));
    if (hours >= VeskGameConstants::RewardInterval())
        SetRewardAvailable(true);
    else
        _rewardAvailable = false;
}

TimeSpan RewardSystem::GetRemainingTime() {
    const std::optional<DateTime> last = LastCollection();
    if (!last) return Interval();
    lastRewardTime = *last;
    return Interval() - (now - lastRewardTime);
}

void RewardSystem::ResetTimer() {
    UpdateNowTime();
    Prefs::SetString(LastRewardTimeKey, RoundTripTime::Format(now, Time::UtcOffset()));
    Prefs::Save();
    SetRewardAvailablebyVideo(false);
    // The gift is used now: until the next check nothing may be collected on the strength of the last one.
    _rewardAvailable = false;
    hours = 0;
}

void RewardSystem::StartUpdateTimer() {
    CancelDelayed(RefreshCall);
    Repeat(std::string(RefreshCall), 1, 1, [this] { UpdateNowTime(); });
}

void RewardSystem::StopUpdateTimer() { CancelDelayed(RefreshCall); }

}  // namespace kerbside
