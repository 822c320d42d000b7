/*
 * Runs the daily reward calendar: a rule that works out which day may be claimed, and a screen
 * that draws the days and pays out. The rule waits for the clock, then compares it with the stored
 * time of the last claim. A claim goes from the button through the rule, whose static event comes
 * back to the screen to mark the day, show the prize and pay it, before the rule stores the claim.
 * The screen keeps its own day count in Prefs beside the rule's.
 */
#include "game/rewards/dormant/DailyRewards.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/rewards/RoundTripTime.h"
#include "game/state/DateMaster.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view LastRewardKey = "LastReward";
constexpr std::string_view LastTimeKey = "LastRewardTime";
// Moved on by the screen and counted from 0: a value of 3 here means that index 3, the fourth day,
// is next, while 3 in LastReward means that the third day was claimed.
constexpr std::string_view DayKey = "currentDay";
constexpr float ClaimInset = 4;    // px between the claim button and its cell's edges
constexpr float ClaimHeight = 40;  // px, leaving the cell's day caption in view

DateTime WithoutSeconds(DateTime time) { return time - TimeSpan::FromSeconds(time.TimeOfDay().Seconds()); }

std::string Localised(std::string_view key, std::vector<FormatArg> arguments) {
    return GlobalLocalisation::FormatText(key, arguments).value_or(std::string());
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

/// The part after the colon, or nothing for a text without one.
std::pair<std::string, std::string> Split(const std::string& text) {
    // Only the first colon cuts, so "coins:100" gives "coins" and "100", and a second colon would
    // stay in the amount. Without a colon both parts are empty, which matches no unit in Pay.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return {};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

void Reward::Describe(Type<Reward>& type) {
    type.Field("unit", &Reward::unit).Field("reward", &Reward::reward).Field("sprite", &Reward::sprite);
}

void DailyRewards::Describe(Type<DailyRewards>& type) {
    type.Extends<DailyRewardsCore>()
        .Field("rewards", &DailyRewards::rewards)
        .Method("ClaimPrize", &DailyRewards::ClaimPrize)
        .Method("Reset", &DailyRewards::Reset);
}

void DailyRewards::OnCreate() { TakeInstance(instance, this); }

void DailyRewards::OnStart() {
    if (instance.Get() == this) Start(SetUp());
}

Task DailyRewards::SetUp() {
    co_await InitializeDate();
    // A failed clock does not block the calendar: `now` is then the device's time, and listeners
    // get the error text along with the flag.
    if (isErrorConnect) {
        CheckRewards();
        onInitialize(true, errorMessage);
        co_return;
    }
    // LastRewardTime is stored without seconds, so `now` is cut in the same way: a claim at
    // 10:15:42 counts as 10:15.
    now = WithoutSeconds(now);
    CheckRewards();
    onInitialize(false, std::string());
}

void DailyRewards::CheckRewards() {
    lastReward = Prefs::GetInt(LastRewardKey);
    const std::optional<DateTime> last = RoundTripTime::Parse(Prefs::GetString(LastTimeKey), Time::UtcOffset());
    // No readable time means that there is no claim to wait for, so day 1 opens at once whatever
    // LastReward holds.
    if (!last) {
        availableReward = 1;
        return;
    }
    lastRewardTime = *last;
    const double hours = std::fabs((now - lastRewardTime).TotalHours());
    Log::Info("Last claim was {} hours ago.", hours);
    // The cast drops the fraction: 23.9 hours give 0 and keep the calendar shut, 24 give 1. A
    // longer gap, say 50 hours giving 2, opens just the next day, so missed days are neither
    // skipped nor do they restart the calendar.
    const int days = static_cast<int>(hours / 24);
    if (days == 0) {
        availableReward = 0;
        return;
    }
    const int count = static_cast<int>(rewards.size());
    // With all days claimed the last one comes round again. `lastReward` steps back by one in
    // memory so that UpdateUI sees that day as open: with 30 rewards, available is 30 and last 29,
    // which leaves cells 1 to 29 claimed.
    if (lastReward == count) {
        availableReward = count;
        lastReward = count - 1;
        return;
    }
    availableReward = lastReward + 1;
    Log::Info("Player can claim prize {}", availableReward);
}

void DailyRewards::ClaimPrize() {
    if (availableReward <= 0) {
        Log::Info("Error! The player is trying to claim the same reward twice.");
        return CheckRewards();
    }
    const int day = availableReward;
    // Listeners run before the claim is stored, so during the event LastReward and LastRewardTime
    // still hold the previous claim.
    onClaimPrize(day);
    if (const Reward* won = GetReward(day)) Log::Info("Reward [{} {}] Claimed!", won->reward, won->unit);
    Prefs::SetInt(LastRewardKey, day);
    Prefs::SetString(LastTimeKey, RoundTripTime::Format(WithoutSeconds(now), Time::UtcOffset()));
    Prefs::Save();
    // Reads back what was just stored: no full day has passed, so `availableReward` falls to 0 and
    // a second press is refused. For day 3, `lastReward` becomes 3.
    CheckRewards();
}

const Reward* DailyRewards::GetReward(int day) const {
    // Day 1 is index 0. The pointer leads into `rewards`, so it holds only while that list is
    // unchanged.
    return day >= 1 && day <= static_cast<int>(rewards.size()) ? &rewards[static_cast<size_t>(day - 1)] : nullptr;
}

void DailyRewards::Reset() {
    Prefs::Delete(LastRewardKey);
    CheckRewards();
}

void DailyRewardUI::Describe(Type<DailyRewardUI>& type) {
    type.Field("textDay", &DailyRewardUI::textDay)
        .Field("textReward", &DailyRewardUI::textReward)
        .Field("imageRewardBackground", &DailyRewardUI::imageRewardBackground)
        .Field("imageReward", &DailyRewardUI::imageReward)
        .Field("colorClaim", &DailyRewardUI::colorClaim)
        .Field("colorUnclaimed", &DailyRewardUI::colorUnclaimed)
        .Field("day", &DailyRewardUI::day);
}

void DailyRewardUI::Refresh() {
    if (textDay) textDay->SetText(Localised("Rewards.Calendar.Day", {day}));
    // The picture stays clear until the day has one.
    if (imageReward && reward.sprite) {
        imageReward->SetSprite(reward.sprite);
        imageReward->SetColor(Colors::White);
    }
    if (imageRewardBackground)
        imageRewardBackground->SetColor(state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim);
}

void DailyRewardsInterface::Describe(Type<DailyRewardsInterface>& type) {
    type.Field("canvas", &DailyRewardsInterface::canvas)
        .Field("rewardPanel", &DailyRewardsInterface::rewardPanel)
        .Field("claimButton", &DailyRewardsInterface::claimButton)
        .Field("textTimeDue", &DailyRewardsInterface::textTimeDue)
        .Field("rewardPanelText", &DailyRewardsInterface::rewardPanelText)
        .Field("rewardPanelImage", &DailyRewardsInterface::rewardPanelImage)
        .Field("cells", &DailyRewardsInterface::cells)
        .Field("collectedButtons", &DailyRewardsInterface::collectedButtons)
        .Field("panels", &DailyRewardsInterface::panels)
        .Field("rewardValues", &DailyRewardsInterface::rewardValues)
        .Field("rewardStrings", &DailyRewardsInterface::rewardStrings)
        .Field("debugPanel", &DailyRewardsInterface::debugPanel)
        .Field("isDebug", &DailyRewardsInterface::isDebug)
        .Method("OnResetClick", &DailyRewardsInterface::OnResetClick)
        .Method("OnAdvanceDayClick", &DailyRewardsInterface::OnAdvanceDayClick)
        .Method("OnAdvanceHourClick", &DailyRewardsInterface::OnAdvanceHourClick)
        .Method("CloseDailyRewards", &DailyRewardsInterface::CloseDailyRewards)
        .Method("CloseRewardPanel", &DailyRewardsInterface::CloseRewardPanel);
}

// Without a DateMaster the play day counts as 1, which is too early to show. `openedForTesting`
// lifts that limit alone: the free-gift flag must still be set, and fewer than thirty days
// collected.
bool DailyRewardsInterface::Shown() const {
    const double day = DateMaster::instance ? DateMaster::instance->returnDays() : 1;
    if (Prefs::GetInt(DayKey) > Days - 1) return false;
    return VeskGameConstants::ShowingDailyRewardsFromFreeGift && (day >= 2 || openedForTesting);
}

void DailyRewardsInterface::OnCreate() {
    Log::Info("Return daysssss {}", DateMaster::instance ? DateMaster::instance->returnDays() : 1.0);
    SetActive(canvas, Shown());
    if (VeskGameConstants::ShowingDailyRewardsFromFreeGift) {
        anchorOneStepBack = true;
        PlaceClaimOnToday();
    }
}

// The cell is found as the parent of the day's collected marker, so the scene must keep each
// marker directly inside its cell. If the button, marker or cell is missing, the button stays
// where it is.
void DailyRewardsInterface::PlaceClaimOnToday() {
    const int today = Prefs::GetInt(DayKey);
    if (!claimButton || today < 0 || today >= static_cast<int>(collectedButtons.size())) return;
    const Ref<Object>& marker = collectedButtons[static_cast<size_t>(today)];
    const Ref<Object> cell = marker ? marker->Parent() : nullptr;
    if (!cell) return;
    claimButton->SetParent(cell, false);
    // The button fills the day's cell below its caption, so that the claim reads as this day's, and names the
    // reward it covers.
    if (const Ref<UiRect> rect = claimButton->Get<UiRect>()) {
        // Anchored along the cell's lower edge, the button takes the cell's width less 2 * 4 px
        // and stands 4 px up: a cell 120 px wide gives a button of 112 by 40.
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetAnchoredPosition({0, ClaimInset});
        rect->SetSizeDelta({-2 * ClaimInset, ClaimHeight});
    }
    const Ref<Object> label = claimButton->FindChild("Label");
    const Ref<Text> caption = label ? label->Get<Text>() : nullptr;
    const Ref<Text>& reward =
        today < static_cast<int>(rewardValues.size()) ? rewardValues[static_cast<size_t>(today)] : Ref<Text>();
    if (caption && reward && !reward->GetText().empty())
        caption->SetText(Localised("Rewards.Calendar.ClaimAmount", {reward->GetText()}));
}

std::string DailyRewardsInterface::DayReward(int day) const {
    if (day >= 0 && day < static_cast<int>(rewardStrings.size())) return rewardStrings[static_cast<size_t>(day)];
    return VeskGameConstants::GetDailyReward(day);
}

void DailyRewardsInterface::OnStart() {
    VeskGameConstants::DailyRewardOpen = true;
    const int current = Prefs::GetInt(DayKey);
    for (int day = 0; day < static_cast<int>(collectedButtons.size()); ++day)
        SetActive(collectedButtons[static_cast<size_t>(day)], day < current);
    for (int day = 0; day < static_cast<int>(rewardValues.size()); ++day) {
        auto [unit, amount] = Split(DayReward(day));
        if (unit == "car") amount = Split(VeskGameConstants::GetDailyRewardAlternate(day)).second;
        // A day whose reward text has no "unit:amount" shows nothing and pays nothing.
        if (rewardValues[static_cast<size_t>(day)]) rewardValues[static_cast<size_t>(day)]->SetText(amount);
    }
    for (size_t at = 0; at < cells.size(); ++at) {
        if (!cells[at]) continue;
        // Cells are numbered from their place in the list, cell 0 being day 1, to match GetReward
        // and `availableReward`. A day with no reward defined keeps what the cell had.
        cells[at]->day = static_cast<int>(at) + 1;
        if (const Reward* reward = DailyRewards::instance ? DailyRewards::instance->GetReward(cells[at]->day) : nullptr)
            cells[at]->reward = *reward;
    }
    // Each panel stands for five days: with 12 collected, 12 / 5 shows panel 2, the one for days
    // 11 to 15.
    for (size_t at = 0; at < panels.size(); ++at) SetActive(panels[at], static_cast<int>(at) == current / 5);
    SetActive(debugPanel, isDebug);
    // The event is static and may be hooked already; removing first keeps Claimed from running,
    // and paying, twice for one claim.
    DailyRewards::onClaimPrize.RemoveListeners(this);
    DailyRewards::onClaimPrize.AddListener(this, &DailyRewardsInterface::Claimed);
    // The rule may be one kept from an earlier visit, so the button is hooked here rather than in the scene.
    if (const Ref<Button> button = claimButton ? claimButton->Get<Button>() : nullptr)
        button->OnClick().AddListener(this, &DailyRewardsInterface::ClaimPrize);
    UpdateUI();
}

void DailyRewardsInterface::ClaimPrize() {
    if (DailyRewards::instance) DailyRewards::instance->ClaimPrize();
}

void DailyRewardsInterface::UpdateUI() {
    const DailyRewards* rules = DailyRewards::instance.Get();
    const int available = rules ? rules->availableReward : 0;
    const int last = rules ? rules->lastReward : 0;
    for (const Ref<DailyRewardUI>& cell : cells) {
        if (!cell) continue;
        using State = DailyRewardUI::DailyRewardState;
        // The open day is tested first, then the ones beyond the last claim. With available 4 and
        // last 3, cell 4 is open, 5 onwards wait and 1 to 3 are claimed.
        cell->state = cell->day == available ? State::UNCLAIMED_AVAILABLE
                      : cell->day > last     ? State::UNCLAIMED_UNAVAILABLE
                                             : State::CLAIMED;
        cell->Refresh();
    }
    // The day to claim moves on with each claim, and the button with it.
    if (anchorOneStepBack) PlaceClaimOnToday();
    SetActive(claimButton, available > 0);
    if (available > 0 && textTimeDue) textTimeDue->SetText(Localised("Rewards.Calendar.Ready", {}));
}

void DailyRewardsInterface::OnFrame() {
    const DailyRewards* rules = DailyRewards::instance.Get();
    if (Input::BackPressed() && VeskGameConstants::DailyRewardOpen) return CloseDailyRewards();
    if (!rules || !rules->isInitialized || rules->availableReward > 0) return UpdateUI();
    const TimeSpan left = rules->lastRewardTime + TimeSpan::FromHours(24) - rules->now;
    // CheckRewards has to run here for the wait to end: the passing of time alone does not change
    // `availableReward`.
    if (left.ticks <= 0) {
        DailyRewards::instance->CheckRewards();
        return UpdateUI();
    }
    const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
    // 77370 seconds give 21:29:30. The hours are not wrapped at 24, while the minutes are taken
    // modulo 60.
    const std::string due = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (textTimeDue) textTimeDue->SetText(Localised("Rewards.Calendar.ComeBack", {due}));
}

// Runs inside DailyRewards::ClaimPrize. `day` is the rule's number from 1 and picks the prize
// shown; `current` is the screen's index from 0 and picks the marker and the payment. It is read
// before the stored index moves on, so Pay(current) below still means the day being collected.
void DailyRewardsInterface::Claimed(int day) {
    Log::Info("day {}", day);
    const int current = Prefs::GetInt(DayKey);
    std::vector<bool> collected = VeskGameConstants::DayDailyRewardCollected();
    if (current >= 0 && current < static_cast<int>(collected.size())) collected[static_cast<size_t>(current)] = true;
    VeskGameConstants::DayDailyRewardCollected.Set(collected);
    Prefs::SetInt(DayKey, current + 1);
    if (current >= 0 && current < static_cast<int>(collectedButtons.size()))
        SetActive(collectedButtons[static_cast<size_t>(current)], true);
    VeskGameConstants::ShowingDailyRewardsFromFreeGift = false;
    const Reward* won = DailyRewards::instance ? DailyRewards::instance->GetReward(day) : nullptr;
    SetActive(rewardPanel, true);
    if (rewardPanelImage && won && won->sprite) rewardPanelImage->SetSprite(won->sprite);
    if (rewardPanelText && won)
        rewardPanelText->SetText(won->reward == 0 ? Localised("Rewards.Calendar.GotUnit", {won->unit})
                                                  : Localised("Rewards.Calendar.Got", {won->reward, won->unit}));
    Pay(current);
    // Comes after Pay so that a car unlock is written out together with the new day.
    Prefs::Save();
}

void DailyRewardsInterface::Pay(int day) {
    const auto [unit, amount] = Split(DayReward(day));
    if (unit == "coins") {
        // stoi throws for text that does not start with a number and for one too large for an int.
        // Both are caught, so "coins:abc" pays nothing but the claim still completes.
        try {
            ScoreManager::UpdateCoinBalance(std::stoi(amount));
        } catch (const std::exception&) {
            Log::Info("Day {} pays no coins: \"{}\"", day + 1, amount);
        }
    } else if (unit == "car") {
        const std::string car = Split(VeskGameConstants::GetDailyRewardAlternate(day)).second;
        // The alternate's car is unlocked when it names one, otherwise the day's own.
        Prefs::SetInt("CarIsUnlock_" + (car.empty() ? amount : car), 1);
    }
}

void DailyRewardsInterface::OnResetClick() {
    if (DailyRewards::instance) DailyRewards::instance->Reset();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
    if (!DailyRewards::instance) return;
    // Only the clock in memory moves. A full 24 hours past a claim makes `days` at least 1 in
    // CheckRewards, which opens the next day.
    DailyRewards::instance->now = DailyRewards::instance->now + TimeSpan::FromHours(24);
    DailyRewards::instance->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    if (!DailyRewards::instance) return;
    DailyRewards::instance->now = DailyRewards::instance->now + TimeSpan::FromHours(1);
    DailyRewards::instance->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::CloseRewardPanel() {
    SetActive(rewardPanel, false);
    UpdateUI();
}

void DailyRewardsInterface::CloseDailyRewards() {
    VeskGameConstants::DailyRewardOpen = false;
    VeskGameConstants::isRewardedScreenOpen = false;
    VeskGameConstants::ShowingDailyRewardsFromFreeGift = false;
    Scenes::Unload("DailyReward");
}

// Covers a screen that goes away without CloseDailyRewards. The static event outlives it, so the
// listener must go too, or a later claim would still call this screen.
void DailyRewardsInterface::OnDisable() {
    VeskGameConstants::DailyRewardOpen = false;
    VeskGameConstants::ShowingDailyRewardsFromFreeGift = false;
    DailyRewards::onClaimPrize.RemoveListeners(this);
}

}  // namespace kerbside
