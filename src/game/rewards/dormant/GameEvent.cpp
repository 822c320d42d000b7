/*
 * Tracks timed goals whose progress and finish time are kept in Prefs, so that they outlast a run.
 * StartEvent restores a stored goal or starts a new one; later changes are written by
 * SaveEventState, and the state queries compare the finish with the UTC clock and the progress
 * with the goal. The save and the key prefix are virtual, which lets the goal tied to a car store
 * its car through the same base calls.
 */
#include "game/rewards/dormant/GameEvent.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/rewards/RoundTripTime.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

template <class E>
E ByName(const std::string& name) {
    return ParseEnum<E>(name).value_or(E{});
}

DateTime UtcNow() { return Time::UtcDate(); }

}  // namespace

// A Distance goal is scaled by 100, so 5 becomes 500 and UpdateEvent must be given the same small
// units. The test reads `_eventType`, which works because that member is declared before
// `_valueToCheck` and so is initialised first.
GameEvent::GameEvent(int id, const std::string& rewardType, int rewardValue, const std::string& eventType,
                     int valueToCheck, int duration)
    : EventId(id),
      _rewardType(ByName<GameEventRewardType>(rewardType)),
      _rewardValue(rewardValue),
      _eventType(ByName<GameEventType>(eventType)),
      _valueToCheck(_eventType == GameEventType::Distance ? valueToCheck * 100 : valueToCheck),
      EventDuration(duration) {}

std::string GameEvent::_prefIdentifier() const {
    // Kind Keys with id 4 gives "GEKeys4". Changing this form would cut stored goals off from
    // their values.
    return "GE" + std::string(EnumName(_eventType)) + std::to_string(EventId);
}

void GameEvent::Restore() {
    const std::string id = _prefIdentifier();
    _currentValue = Prefs::GetInt(id + "_currentvalue");
    // A finish that cannot be read becomes the present moment, so the goal comes back as expired.
    EventFinishTime = RoundTripTime::Parse(Prefs::GetString(id + "_finish"), {}).value_or(UtcNow());
}

void GameEvent::StartEvent() {
    // The progress key alone tells whether a goal was stored, so once ClearEventState has deleted
    // it the next start is a new one.
    if (!Prefs::Has(_prefIdentifier() + "_currentvalue")) return StartNewEvent();
    Log::Info("Old GameEvent: {0}-{1} Started", EnumName(_eventType), EventId);
    Restore();
}

void GameEvent::StartNewEvent() {
    Log::Info("New GameEvent: {0}-{1} Started", EnumName(_eventType), EventId);
    EventFinishTime = UtcNow() + TimeSpan::FromSeconds(EventDuration);
    SaveEventState();
}

void GameEvent::SaveEventState() {
    const std::string id = _prefIdentifier();
    Prefs::SetInt(id + "_currentvalue", _currentValue);
    Prefs::SetString(id + "_finish", RoundTripTime::Format(EventFinishTime, {}));
    Prefs::Save();
    Log::Info("GameEvent: {0}-{1} saved", EnumName(_eventType), EventId);
}

void GameEvent::ClearEventState() {
    const std::string id = _prefIdentifier();
    _currentValue = 0;
    EventFinishTime = UtcNow() + TimeSpan::FromSeconds(EventDuration);
    Prefs::Delete(id + "_currentvalue");
    Prefs::Delete(id + "_finish");
    Prefs::Save();
    Log::Info("GameEvent: {0}-{1} cleared", EnumName(_eventType), EventId);
}

void GameEvent::MakeEventExpired() {
    EventFinishTime = UtcNow();
    SaveEventState();
}

void GameEvent::MakeEventCompleted() {
    _currentValue = _valueToCheck;
    SaveEventState();
}

void GameEvent::UpdateEvent(int value) {
    _currentValue += value;
    SaveEventState();
}

TimeSpan GameEvent::GetTimeRemaining() const { return EventFinishTime - UtcNow(); }

void GameEvent::NoteState(State state) const {
    // The panels ask twice a second; the log hears of each state once, when the event enters it.
    if (state == noted) return;
    noted = state;
    const std::string kind = EnumName(_eventType);
    if (state == State::Expired) Log::Info("GameEvent: {0}-{1} expired", kind, EventId);
    if (state == State::Completed) Log::Info("GameEvent: {0}-{1} completed", kind, EventId);
    if (state == State::Running) Log::Info("GameEvent: {0}-{1} running", kind, EventId);
}

bool GameEvent::isEventExpired() const {
    const bool expired = GetTimeRemaining().ticks <= 0;
    if (expired) NoteState(State::Expired);
    return expired;
}

bool GameEvent::isEventCompleted() const {
    const bool completed = _currentValue >= _valueToCheck;
    if (completed) NoteState(State::Completed);
    return completed;
}

bool GameEvent::isEventRunning() const {
    // Expiry is tested first, so a goal both met and out of time is noted as expired here.
    const bool running = !isEventExpired() && !isEventCompleted();
    if (running) NoteState(State::Running);
    return running;
}

float GameEvent::EventProgress() const {
    // A goal of 0 or less counts as full and avoids a division by zero; 30 of 120 gives 0.25, and
    // overshoot is held at 1.
    if (_valueToCheck <= 0) return 1;
    return std::clamp(static_cast<float>(_currentValue) / static_cast<float>(_valueToCheck), 0.f, 1.f);
}

HourlyGameEvent::HourlyGameEvent(int id, const std::string& rewardType, int rewardValue, const std::string& eventType,
                                 int valueToCheck, int duration)
    : GameEvent(id, rewardType, rewardValue, eventType, valueToCheck, duration) {
    Log::Info("{} _created", _prefIdentifier());
}

DailyVehicleGameEvent::DailyVehicleGameEvent(int id, const std::string& rewardType, int rewardValue,
                                             const std::string& eventType, int valueToCheck, std::string vehicle)
    : GameEvent(id, rewardType, rewardValue, eventType, valueToCheck, Duration), _vehicleToCheck(std::move(vehicle)) {}

std::string DailyVehicleGameEvent::_prefIdentifier() const { return "V" + GameEvent::_prefIdentifier(); }

void DailyVehicleGameEvent::StartEvent() {
    // The base call must come first: a new event saves its car there, and the read below then
    // finds it, while an old event gets its stored car in place of the constructor's.
    GameEvent::StartEvent();
    _vehicleToCheck = Prefs::GetString(_prefIdentifier() + "_vehicleToCheck", VeskGameConstants::DefaultCar);
}

void DailyVehicleGameEvent::SaveEventState() {
    // Set before the base call because that one calls Prefs::Save.
    Prefs::SetString(_prefIdentifier() + "_vehicleToCheck", _vehicleToCheck);
    GameEvent::SaveEventState();
}

}  // namespace kerbside
