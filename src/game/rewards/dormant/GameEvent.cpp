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

GameEvent::GameEvent(int id, const std::string& rewardType, int rewardValue, const std::string& eventType,
                     int valueToCheck, int duration)
    : EventId(id),
      _rewardType(ByName<GameEventRewardType>(rewardType)),
      _rewardValue(rewardValue),
      _eventType(ByName<GameEventType>(eventType)),
      _valueToCheck(_eventType == GameEventType::Distance ? valueToCheck * 100 : valueToCheck),
      EventDuration(duration) {}

void GameEvent::Note(std::string_view what) const {
    Log::Info("GameEvent: {}-{} {}", EnumName(_eventType), EventId, what);
}

std::string GameEvent::_prefIdentifier() const {
    return "GE" + std::string(EnumName(_eventType)) + std::to_string(EventId);
}

void GameEvent::Restore() {
    const std::string id = _prefIdentifier();
    _currentValue = Prefs::GetInt(id + "_currentvalue");
    EventFinishTime = RoundTripTime::Parse(Prefs::GetString(id + "_finish"), {}).value_or(UtcNow());
}

void GameEvent::StartEvent() {
    if (!Prefs::Has(_prefIdentifier() + "_currentvalue")) return StartNewEvent();
    Log::Info("Old GameEvent: {}-{} Started", EnumName(_eventType), EventId);
    Restore();
}

void GameEvent::StartNewEvent() {
    Log::Info("New GameEvent: {}-{} Started", EnumName(_eventType), EventId);
    EventFinishTime = UtcNow() + TimeSpan::FromSeconds(EventDuration);
    SaveEventState();
}

void GameEvent::SaveEventState() {
    const std::string id = _prefIdentifier();
    Prefs::SetInt(id + "_currentvalue", _currentValue);
    Prefs::SetString(id + "_finish", RoundTripTime::Format(EventFinishTime, {}));
    Prefs::Save();
    Note("saved");
}

void GameEvent::ClearEventState() {
    const std::string id = _prefIdentifier();
    _currentValue = 0;
    EventFinishTime = UtcNow() + TimeSpan::FromSeconds(EventDuration);
    Prefs::Delete(id + "_currentvalue");
    Prefs::Delete(id + "_finish");
    Prefs::Save();
    Note("cleared");
}

void GameEvent::MakeEventExpired() {
    EventFinishTime = UtcNow();
    SaveEventState();
    Note("expired");
}

void GameEvent::MakeEventCompleted() {
    _currentValue = _valueToCheck;
    SaveEventState();
    Note("completed");
}

void GameEvent::UpdateEvent(int value) {
    _currentValue += value;
    SaveEventState();
}

TimeSpan GameEvent::GetTimeRemaining() const { return EventFinishTime - UtcNow(); }

bool GameEvent::isEventExpired() const { return GetTimeRemaining().ticks <= 0; }

bool GameEvent::isEventCompleted() const { return _currentValue >= _valueToCheck; }

bool GameEvent::isEventRunning() const { return !isEventExpired() && !isEventCompleted(); }

float GameEvent::EventProgress() const {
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
    GameEvent::StartEvent();
    _vehicleToCheck = Prefs::GetString(_prefIdentifier() + "_vehicleToCheck", VeskGameConstants::DefaultCar);
}

void DailyVehicleGameEvent::SaveEventState() {
    Prefs::SetString(_prefIdentifier() + "_vehicleToCheck", _vehicleToCheck);
    GameEvent::SaveEventState();
}

}  // namespace kerbside
