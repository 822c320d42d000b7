#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace kerbside {

enum class GameEventType { RoadSigns, Blueprints, Distance, Keys, UnlockVehicles, MiniGamesPlayed };
enum class GameEventRewardType { COINS, KEYS };

/// A timed goal: reach `_valueToCheck` of one kind of progress before `EventFinishTime` (UTC) and win coins or keys.
/// Its progress and finish are kept under keys named by its kind and place in its list, so that a run picks up where
/// the last one stopped. Distances are kept in hundredths of a mile.
class GameEvent {
public:
    /// Names that are not defined read as the first value.
    GameEvent(int id, const std::string& rewardType, int rewardValue, const std::string& eventType, int valueToCheck,
              int duration);
    virtual ~GameEvent() = default;

    virtual std::string _prefIdentifier() const;
    virtual void StartEvent();
    virtual void StartNewEvent();
    virtual void SaveEventState();
    virtual void ClearEventState();
    virtual void MakeEventExpired();
    virtual void MakeEventCompleted();
    virtual void UpdateEvent(int value);

    TimeSpan GetTimeRemaining() const;
    bool isEventExpired() const;
    /// The goal reached or passed.
    bool isEventCompleted() const;
    bool isEventRunning() const;
    /// Progress as a share of the goal, 0..1.
    float EventProgress() const;

    int EventId = 0;
    GameEventRewardType _rewardType = GameEventRewardType::COINS;
    int _rewardValue = 0;
    GameEventType _eventType = GameEventType::RoadSigns;
    int _valueToCheck = 0;
    int EventDuration = 0;     // s
    DateTime EventFinishTime;  // UTC
    int _currentValue = 0;

protected:
    enum class State { Unknown, Running, Expired, Completed };

    void Restore();
    void NoteState(State state) const;

    mutable State noted = State::Unknown;
};

class HourlyGameEvent : public GameEvent {
public:
    HourlyGameEvent(int id, const std::string& rewardType, int rewardValue, const std::string& eventType,
                    int valueToCheck, int duration);
};

/// A goal to be met with one car; it lasts 1440 seconds.
class DailyVehicleGameEvent : public GameEvent {
public:
    static constexpr int Duration = 1440;  // s

    DailyVehicleGameEvent(int id, const std::string& rewardType, int rewardValue, const std::string& eventType,
                          int valueToCheck, std::string vehicle);

    std::string _prefIdentifier() const override;
    void StartEvent() override;
    void SaveEventState() override;

    std::string _vehicleToCheck;
};

}  // namespace kerbside
