/*
 * Shows one goal event on a panel and moves on to the next one when it is claimed, skipped or
 * over. Initialise() takes the current event from the manager, starts it and sets up a repeating
 * UpdateEventDisplay(), which redraws progress, buttons and countdowns from `_event`. Claiming and
 * skipping both end in SwitchToNextEvent(), which advances the manager's selection and runs
 * Initialise() again. The hourly and daily subclasses supply the event source, the pause and the
 * goal wording. A null `_event` is the idle state, which the refresh and claim methods check
 * before they touch the event.
 */
#include "game/rewards/dormant/GameEventButton.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/rewards/dormant/GameEventsManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// The name under which the repeating refresh is registered. Repeat() and CancelDelayed() must use
// the same one, or the old refresh would not be found and cancelled.
constexpr std::string_view DisplayCall = "UpdateEventDisplay";

GameEventsManager* Manager() { return GameEventsManager::instance.Get(); }

/// The name a player knows a car by, or its catalogue key when it has none.
std::string CarTitle(const std::string& car) {
    // The catalogue is read and parsed on the first call and kept for the rest of the run. A
    // missing or unreadable file is remembered too, as an empty node, so from then on each car
    // shows its key.
    static const Node titles = [] {
        const std::optional<std::string> text = Resources::ReadBytes("catalogue/CarTitles.json");
        Result<Node> read = text ? Json::Parse(*text) : Result<Node>(Failure{"no car titles"});
        return read ? *read : Node();
    }();
    const Node& title = titles.IsMap() ? titles[car] : Node();
    // A car without a text title falls back to its key, so the goal text still names something.
    return title.IsString() ? title.AsString() : car;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Formats a span as hours, minutes and seconds, cutting off part seconds and showing a negative
// span as 00:00:00. Hours are not wrapped into days: 3725 s gives 01:02:05 and 90000 s gives
// 25:00:00.
std::string Countdown(TimeSpan left) {
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(left.TotalSeconds()));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// The goal as the text shows it: a distance in whole or part miles.
std::string Goal(const GameEvent& event) {
    // Distances are kept in hundredths of a mile, and `{:g}` drops trailing zeros: 250 shows as
    // 2.5 and 300 as 3.
    if (event._eventType == GameEventType::Distance) return fmt::format("{:g}", event._valueToCheck / 100.0);
    return std::to_string(event._valueToCheck);
}

// Picks the wording by goal type. The placeholders are filled by position in Fill(): {0} goal, {1}
// reward amount, {2} reward type, {3} car. No hourly wording uses {3}.
const char* HourlyPattern(GameEventType type) {
    switch (type) {
        case GameEventType::RoadSigns: return "Follow {0} Roadsigns\n Reward: {1} {2} ";
        case GameEventType::Blueprints: return "Collect {0} Blueprints\n Reward: {1} {2} ";
        case GameEventType::Distance: return "Drive {0} miles\n Reward: {1} {2} ";
        case GameEventType::Keys: return "Collect {0} Keys\n Reward: {1} {2} ";
        case GameEventType::UnlockVehicles: return "Unlock {0} Vehicles\n Reward: {1} {2} ";
        case GameEventType::MiniGamesPlayed: return "Play {0} MiniGames\n Reward: {1} {2} ";
    }
    // Reached for a value outside the cases above; Fill() turns the null into an error text.
    return nullptr;
}

// The daily wording adds the car as {3}. The preview and running variants differ in their spacing
// alone.
const char* DailyPattern(GameEventType type, bool preview) {
    switch (type) {
        case GameEventType::RoadSigns:
            return preview ? "Follow {0} Roadsigns  with {3}\n Reward: {1} {2} "
                           : "Follow {0} Roadsigns with {3}\n Reward: {1} {2} ";
        case GameEventType::Blueprints:
            return preview ? "Collect {0} Blueprints with {3} \n Reward: {1} {2} "
                           : "Collect {0} Blueprints  with {3}\n Reward: {1} {2} ";
        case GameEventType::Distance:
            return preview ? "Drive {0} miles  with {3}\n Reward: {1} {2} "
                           : "Drive {0} miles with {3}\n Reward: {1} {2} ";
        case GameEventType::Keys:
            return preview ? "Collect {0} Keys  with {3}\n Reward: {1} {2} "
                           : "Collect {0} Keys with {3}\n Reward: {1} {2} ";
        // Unlocking vehicles and playing mini games are not tied to a car, so they share the
        // hourly wording. Fill() still passes the car, which fmt ignores when no placeholder asks
        // for it.
        default: return HourlyPattern(type);
    }
}

std::string Fill(const char* pattern, const GameEvent& event, const std::string& car) {
    if (!pattern) return "error in event type";
    // The pattern is chosen at run time, so it needs fmt::runtime() to get past fmt's compile-time
    // format check. The argument order here is what gives the placeholder numbers their meaning.
    return fmt::format(fmt::runtime(pattern), Goal(event), event._rewardValue, EnumName(event._rewardType), car);
}

}  // namespace

void GameEventButton::Describe(Type<GameEventButton>& type) {
    type.Field("EventImage", &GameEventButton::EventImage)
        .Field("EventProgressbar", &GameEventButton::EventProgressbar)
        .Field("ClaimButton", &GameEventButton::ClaimButton)
        .Field("SkipButton", &GameEventButton::SkipButton)
        .Field("EventName", &GameEventButton::EventName)
        .Field("Content", &GameEventButton::Content)
        .Field("EventCountDownTimer", &GameEventButton::EventCountDownTimer)
        .Field("DelayCountDownTimer", &GameEventButton::DelayCountDownTimer)
        .Field("EventCounterPanel", &GameEventButton::EventCounterPanel)
        .Field("DelayCounterPanel", &GameEventButton::DelayCounterPanel)
        .Field("ProgressBarPanel", &GameEventButton::ProgressBarPanel)
        .Method("ClaimEventReward", &GameEventButton::ClaimEventReward)
        .Method("SwitchToNextEvent", &GameEventButton::SwitchToNextEvent);
}

void GameEventButton::OnStart() {
    Initialise();
    if (ClaimButton) ClaimButton->OnClick().AddListener(this, &GameEventButton::ClaimEventReward);
    if (SkipButton) SkipButton->OnClick().AddListener(this, &GameEventButton::SwitchToNextEvent);
}

// The base wording names no car and is the same for a running event and a preview, so the flag is
// ignored. DailyGameEventButton overrides it.
std::string GameEventButton::GoalText(const GameEvent& event, bool) const {
    return Fill(HourlyPattern(event._eventType), event, {});
}

// Puts the panel in its empty state. The refresh is cancelled and `_event` cleared, so nothing
// redraws the panel until Initialise() finds an event again.
void GameEventButton::Idle() {
    CancelDelayed(DisplayCall);
    _event = nullptr;
    SetText(EventName, "");
    SetText(Content, "");
    SetActive(EventCounterPanel, false);
    SetActive(DelayCounterPanel, false);
    SetActive(ProgressBarPanel, false);
    if (ClaimButton) ClaimButton->Owner().SetActive(false);
    if (SkipButton) SkipButton->Owner().SetActive(false);
}

void GameEventButton::Initialise() {
    // The manager is checked before Current() is called, because the overrides of Current() use
    // Manager() without a check of their own.
    _event = Manager() ? Current() : nullptr;
    if (!_event) return Idle();
    _event->StartEvent();
    SetText(EventName, std::string(EnumName(_event->_eventType)) + " Event");
    SetText(Content, GoalText(*_event, false));
    // The next event is due once this one has ended and the pause is over: a finish at 10:00:00
    // with a pause of 60 s gives 10:01:00. The base Pause() is zero, which is what daily panels
    // use.
    NextEventStartTime = _event->EventFinishTime + Pause();
    FinishInitialise();
}

// Second half of the set-up, which needs `_event` to be set: it reads the event without a null
// check.
void GameEventButton::FinishInitialise() {
    Log::Info("Event Initialise");
    UpdateProgress();
    // The flag belongs to the event just set up, so it is cleared here; otherwise the claim made
    // on the previous event would block this one.
    isEventRewardClaimed = false;
    // One refresh at a time, however often the panel is set up again.
    CancelDelayed(DisplayCall);
    Repeat(std::string(DisplayCall), 0.1f, 0.5f, [this] { UpdateEventDisplay(); });
    // An event that had already run out when it was picked is passed over at once, without the
    // pause countdown. This comes last because SwitchToNextEvent() runs the whole set-up again for
    // another event.
    if (_event->isEventExpired()) SwitchToNextEvent();
}

void GameEventButton::UpdateProgress() {
    if (EventProgressbar && _event) EventProgressbar->SetFillAmount(_event->EventProgress());
}

// Skipping is offered while the event runs, claiming once its goal is met and until the reward is
// taken.
void GameEventButton::UpdateButtons() {
    if (!_event) return;
    if (SkipButton) SkipButton->Owner().SetActive(_event->isEventRunning());
    if (ClaimButton) ClaimButton->Owner().SetActive(_event->isEventCompleted() && !isEventRewardClaimed);
}

// One refresh tick. It redraws the running event first and then, if that event is over and the
// next is not yet due, covers the name and goal with a preview of the next one.
void GameEventButton::UpdateEventDisplay() {
    if (!_event) return;
    UpdateProgress();
    UpdateButtons();
    const bool running = _event->isEventRunning();
    SetActive(ProgressBarPanel, running);
    SetActive(EventCounterPanel, running);
    if (running) SetText(EventCountDownTimer, Countdown(_event->GetTimeRemaining()));
    const TimeSpan untilNext = NextEventStartTime - Time::UtcDate();
    // The pause countdown needs both an event that is over and time left before the next. With an
    // event that finished at 10:00:00 and a pause of 60 s, it shows at 10:00:20 with 40 s to go.
    const bool pausing = (_event->isEventExpired() || isEventRewardClaimed) && untilNext.ticks > 0;
    SetActive(DelayCounterPanel, pausing);
    if (!pausing) return;
    Log::Info("Delay CountDown");
    // With no next event the old name and goal stay, while the countdown still runs.
    if (const GameEvent* next = Next()) {
        SetText(EventName, std::string(EnumName(next->_eventType)) + " Event");
        SetText(Content, GoalText(*next, true));
    }
    SetText(DelayCountDownTimer, Countdown(untilNext));
    // Less than half a second left counts as the end of the pause, so the switch happens on this
    // tick, while the countdown is still above zero.
    if (untilNext.TotalSeconds() < 0.5) SwitchToNextEvent();
}

void GameEventButton::ClaimEventReward() {
    // A reward is paid once, and only for a goal that was met.
    if (!_event || isEventRewardClaimed || !_event->isEventCompleted()) return;
    Log::Info("Claim Reward: You Won {} {}", _event->_rewardValue, EnumName(_event->_rewardType));
    // Set before the payout, so a second call for the same event stops at the check above.
    isEventRewardClaimed = true;
    if (_event->_rewardType == GameEventRewardType::KEYS) {
        ScoreManager::UpdateKeysBalance(_event->_rewardValue);
        // Keys also count towards a running total of keys earned, apart from the balance that can
        // be spent. Any other reward type is paid as coins.
        VeskGameConstants::TotalKeysEarned.Set(VeskGameConstants::TotalKeysEarned() + _event->_rewardValue);
    } else {
        ScoreManager::UpdateCoinBalance(_event->_rewardValue);
    }
    // The state is cleared before the switch, because SwitchToNextEvent() replaces `_event` and
    // the claimed event would no longer be at hand.
    _event->ClearEventState();
    SwitchToNextEvent();
}

// Moves the selection first and then sets the panel up from it, as Initialise() shows whatever the
// manager holds as current. A skip comes straight here, so it does not wait for the pause.
void GameEventButton::SwitchToNextEvent() {
    Log::Info("Showing Next Event");
    if (!Manager()) return Idle();
    SelectNext();
    Initialise();
}

void HourlyGameEventButton::Describe(Type<HourlyGameEventButton>& type) { type.Extends<GameEventButton>(); }

void HourlyGameEventButton::Initialise() {
    Log::Info("Hourly Event Initialise");
    GameEventButton::Initialise();
}

// Must be called with a manager present, as Initialise() makes sure. Next() can be called from a
// refresh tick and checks for itself.
GameEvent* HourlyGameEventButton::Current() const { return Manager()->CurrentHourlyEvent(); }
GameEvent* HourlyGameEventButton::Next() const { return Manager() ? Manager()->NextHourlyEvent() : nullptr; }
void HourlyGameEventButton::SelectNext() { Manager()->SelectNextHourlyEvent(); }

// The manager holds the pause in seconds; without a manager there is none.
TimeSpan HourlyGameEventButton::Pause() const {
    return TimeSpan::FromSeconds(Manager() ? Manager()->hourlyEvents_Delay : 0);
}

void DailyGameEventButton::Describe(Type<DailyGameEventButton>& type) { type.Extends<GameEventButton>(); }

void DailyGameEventButton::Initialise() {
    Log::Info("Daily Event Initialise");
    GameEventButton::Initialise();
}

GameEvent* DailyGameEventButton::Current() const { return Manager()->CurrentDailyEvent(); }
GameEvent* DailyGameEventButton::Next() const { return Manager() ? Manager()->NextDailyEvent() : nullptr; }
void DailyGameEventButton::SelectNext() { Manager()->SelectNextDailyEvent(); }

std::string DailyGameEventButton::GoalText(const GameEvent& event, bool preview) const {
    // The car is known to the vehicle event type alone. For another kind of event the cast gives
    // null and the car name is left empty.
    const auto* daily = dynamic_cast<const DailyVehicleGameEvent*>(&event);
    return Fill(DailyPattern(event._eventType, preview), event,
                daily ? CarTitle(daily->_vehicleToCheck) : std::string());
}

}  // namespace kerbside
