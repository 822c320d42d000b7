#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kerbside {

class RouteDriver;
class Text;
class WorldText;
class WaypointContainer;

/// On an opponent car template: which catalogue car it is, its name tag and its health for the race's final score.
/// The race level's MultiplayerLevel sets the health; nothing lowers it during a race.
class AIStats : public Component {
public:
    static void Describe(Type<AIStats>& type);

    static inline Ref<AIStats> instance;

    int CurrentHealth() const { return _currentHealth; }
    /// 0 or less stores 0 and stops the car for good.
    void SetCurrentHealth(int health);

    std::string CarName = "ts_sed_007";
    Ref<WorldText> AIText;  ///< the copy of the name tag over the car
    Ref<Object> AITextPrefab;
    float YOffset = 2;  ///< metres of the name tag above the car
    int MaxHealth = 2;

private:
    void OnCreate() override;
    void OnStart() override;

    int _currentHealth = 0;
};

/// Puts the chosen opponent on the race's route at the start line. It holds the car until the countdown lets the race
/// go, and gives it the route's speed settings.
class MultiplayerAISpawner : public Component {
public:
    static void Describe(Type<MultiplayerAISpawner>& type);

    static inline Ref<MultiplayerAISpawner> instance;

    void SpawnAICar();
    void RewardSeatBeltPoints();

    Ref<WaypointContainer> Multiplayer_AIRoute;
    float routeSpeed = 14;  ///< metres a second the opponent drives at along open road
    float topSpeed = 16;    ///< metres a second it never exceeds
    bool AIWearingSeatBelt = false;
    Ref<RouteDriver> SpawnedAICar;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool released = false;
};

/// A zone where the opponent stops (a stop line, a red light) and earns its sign points. With a `delay` it drives on
/// after that many seconds; without one it waits until the zone is switched off.
class MultiplayerAICarFollowSigns : public Component {
public:
    static void Describe(Type<MultiplayerAICarFollowSigns>& type);

    Event<> OnStopOver;
    float delay = 3;  ///< seconds
    bool followSign = true;
    bool stopCar = true;
    bool isTrafficSignal = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The opponent's eyes on a traffic light: its stop zone (`zone`, a child with MultiplayerAICarFollowSigns and no
/// delay) stands exactly while the light's red judge does, so the opponent halts on red and drives on at the change.
class OpponentSignal : public Component {
public:
    static void Describe(Type<OpponentSignal>& type);

    Ref<Object> red;
    Ref<Object> zone;

private:
    void OnFrame() override;
};

/// A zone that limits the opponent's speed until it leaves the next zone, or, as the end point, finishes its race.
class MultiplayerAICarFollowSpeedLimit : public Component {
public:
    static void Describe(Type<MultiplayerAICarFollowSpeedLimit>& type);

    float speedLimit = 30;  ///< in the car speed unit (metres a second times 2.7)
    bool followSign = true;
    bool isEndPoint = false;
};

/// The opponent's eyes: a trigger on its car that reacts to the zones placed for it and to traffic cars ahead.
class IKDAI_Stopper : public Component {
public:
    static void Describe(Type<IKDAI_Stopper>& type);

    void StopAICar();
    void StartAICar();
    bool Finished() const { return finished; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task ResumeAfter(float seconds);
    void Finish();

    Ref<RouteDriver> driver;
    Ref<MultiplayerAICarFollowSigns> stopZone;
    float baseTopSpeed = 0;  ///< metres a second
    bool speedLimited = false;
    bool finished = false;
    ListenerId stopOverListener = ListenerId::None;
};

/// The race level's start card: its Go hides the card, turns to the chase camera and starts the countdown, which
/// lets both cars go.
class RaceStart : public Component {
public:
    static void Describe(Type<RaceStart>& type);
    void Go();

    Ref<Object> Card;
};

/// The race's finish line for the player's car: the first crossing records the player's time and ends the race.
class RaceFinishLine : public Component {
public:
    static void Describe(Type<RaceFinishLine>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    bool crossed = false;
};

}  // namespace kerbside
