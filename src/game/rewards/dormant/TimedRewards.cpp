/*
 * Lets the player claim one of several rewards each time a waiting period of `maxTime` seconds has
 * passed. TimedRewards stores the time at which the period began, counts `timer` down each frame
 * and raises `canClaim` at zero. The interface polls that state to refresh its texts and buttons,
 * and a button's claim goes back to ClaimReward(), which restarts the period and announces the
 * prize. The listener in TimedRewardsInterface then pays it and opens the prize panel.
 */
#include "game/rewards/dormant/TimedRewards.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/rewards/RoundTripTime.h"
#include "game/state/ScoreManager.h"

namespace kerbside {
namespace {

std::string Localised(std::string_view key, std::vector<FormatArg> arguments) {
    return GlobalLocalisation::FormatText(key, arguments).value_or(std::string());
}

std::string HoursMinutesSeconds(double seconds) {
    // Rounds up, so the clock does not show zero while a noticeable wait remains: 59.2 s becomes
    // 60 and shows as 00:01:00.
    const int64_t whole = static_cast<int64_t>(std::max(0.0, seconds) + 0.999);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

void TimedRewards::Describe(Type<TimedRewards>& type) {
    type.Extends<DailyRewardsCore>()
        .Field("rewards", &TimedRewards::rewards)
        .Field("maxTime", &TimedRewards::maxTime)
        .Method("ClaimReward", &TimedRewards::ClaimReward)
        .Method("Reset", &TimedRewards::Reset);
}

void TimedRewards::OnCreate() { TakeInstance(instance, this); }

void TimedRewards::OnStart() {
    // Only the component that holds `instance` sets itself up; a duplicate stays uninitialised and
    // its countdown does not run.
    if (instance.Get() == this) Start(SetUp());
}

Task TimedRewards::SetUp() {
    // Awaited first, because the remaining time and the stored start are both worked out from
    // `now`.
    co_await InitializeDate();
    const std::optional<DateTime> base = RoundTripTime::Parse(Prefs::GetString(TimeKey), Time::UtcOffset());
    if (base) {
        // A clock set back never makes the wait longer than one period.
        timer = std::min<double>(maxTime, (*base + TimeSpan::FromSeconds(maxTime) - now).TotalSeconds());
    } else {
        // With a period of 3600 s begun at 10:00 and `now` at 10:40, 1200 s remain. If the period
        // is already over the result is negative, and the next counted frame makes the reward
        // claimable.
        timer = maxTime;
        StoreBase();
    }
    onInitialize(isErrorConnect, errorMessage);
}

void TimedRewards::StoreBase() {
    Prefs::SetString(TimeKey, RoundTripTime::Format(now, Time::UtcOffset()));
    Prefs::Save();
}

void TimedRewards::OnFrame() {
    DailyRewardsCore::OnFrame();
    // The countdown rests until the date is known and again while a reward waits to be claimed, so
    // onCanClaim() fires once per period.
    if (!isInitialized || canClaim) return;
    timer -= Time::RealDelta();
    if (timer > 0) return;
    timer = 0;
    canClaim = true;
    onCanClaim();
}

void TimedRewards::ClaimReward(int index) {
    if (!canClaim || !GetReward(index)) {
        Log::Info("No timed reward {} may be claimed now", index);
        return;
    }
    // The new period is stored and the state reset before onClaimPrize() is called. The listener
    // refreshes the interface, and it must already see `canClaim` as false.
    StoreBase();
    timer = maxTime;
    canClaim = false;
    onClaimPrize(index);
}

void TimedRewards::Reset() {
    Prefs::Delete(TimeKey);
    Prefs::Save();
    timer = 0;
    // Listeners are told only when the state changes; a reward that was already claimable is not
    // announced twice.
    if (canClaim) return;
    canClaim = true;
    onCanClaim();
}

// Null for an index outside the list, which callers use as the test for whether a reward exists.
// The pointer refers into `rewards` and does not survive a change to that list.
const Reward* TimedRewards::GetReward(int index) const {
    return index >= 0 && index < static_cast<int>(rewards.size()) ? &rewards[static_cast<size_t>(index)] : nullptr;
}

void TimedRewardUI::Describe(Type<TimedRewardUI>& type) {
    type.Field("index", &TimedRewardUI::index)
        .Field("textReward", &TimedRewardUI::textReward)
        .Field("button", &TimedRewardUI::button)
        .Method("Claim", &TimedRewardUI::Claim);
}

void TimedRewardUI::Claim() {
    if (TimedRewards::instance) TimedRewards::instance->ClaimReward(index);
}

void TimedRewardUI::Refresh(bool claimable) {
    const TimedRewards* rules = TimedRewards::instance.Get();
    const Reward* reward = rules ? rules->GetReward(index) : nullptr;
    // A button with no reward at its index hides its whole object.
    Owner().SetActive(reward != nullptr);
    if (!reward) return;
    if (textReward) textReward->SetText(fmt::format("{} {}", reward->reward, reward->unit));
    if (button) button->SetInteractable(claimable);
    if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) group->SetAlpha(claimable ? 1.f : 0.45f);
}

void TimedRewardsInterface::Describe(Type<TimedRewardsInterface>& type) {
    type.Field("textInfo", &TimedRewardsInterface::textInfo)
        .Field("rewardPanel", &TimedRewardsInterface::rewardPanel)
        .Field("rewardPanelText", &TimedRewardsInterface::rewardPanelText)
        .Field("buttons", &TimedRewardsInterface::buttons)
        .Method("CloseRewardPanel", &TimedRewardsInterface::CloseRewardPanel);
}

void TimedRewardsInterface::OnStart() {
    // A button's position in the list decides which reward it claims and replaces any index set in
    // the scene.
    for (size_t at = 0; at < buttons.size(); ++at)
        if (buttons[at]) buttons[at]->index = static_cast<int>(at);
    // Removed before it is added, so one claim is not paid twice through a doubled listener.
    TimedRewards::onClaimPrize.RemoveListeners(this);
    TimedRewards::onClaimPrize.AddListener(this, &TimedRewardsInterface::Claimed);
    Refresh();
}

void TimedRewardsInterface::OnDisable() { TimedRewards::onClaimPrize.RemoveListeners(this); }

void TimedRewardsInterface::OnFrame() { Refresh(); }

void TimedRewardsInterface::Refresh() {
    const TimedRewards* rules = TimedRewards::instance.Get();
    const bool ready = rules && rules->isInitialized && rules->canClaim;
    // The info text is left alone until the date is known, as `timer` means nothing before that.
    if (textInfo && rules && rules->isInitialized)
        textInfo->SetText(ready ? Localised("Rewards.Timed.Ready", {})
                                : Localised("Rewards.Timed.Wait", {HoursMinutesSeconds(rules->timer)}));
    for (const Ref<TimedRewardUI>& button : buttons)
        if (button) button->Refresh(ready);
}

void TimedRewardsInterface::Claimed(int index) {
    const Reward* won = TimedRewards::instance ? TimedRewards::instance->GetReward(index) : nullptr;
    if (!won) return;
    // Coins are the one unit paid out here; for any other unit the panel announces the prize and
    // no balance changes.
    if (won->unit == "coins") ScoreManager::UpdateCoinBalance(won->reward);
    if (rewardPanel) rewardPanel->SetActive(true);
    if (rewardPanelText)
        rewardPanelText->SetText(won->reward == 0 ? Localised("Rewards.Calendar.GotUnit", {won->unit})
                                                  : Localised("Rewards.Calendar.Got", {won->reward, won->unit}));
    Refresh();
}

void TimedRewardsInterface::CloseRewardPanel() {
    if (rewardPanel) rewardPanel->SetActive(false);
}

}  // namespace kerbside
