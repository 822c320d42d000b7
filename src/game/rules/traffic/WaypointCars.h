#pragma once

#include <string>
#include <vector>

#include "game/framework/loop/CoreMonoBeh.h"

namespace kerbside {

class Animation;
class PathPace;
class Rigidbody;
class RouteDriver;

/// What holds a waypoint car still, one flag each, kept on the car. The car stands while any is set, so that one zone
/// letting it go does not undo another's hold.
class WaypointCarHolds : public Component {
public:
    static void Describe(Type<WaypointCarHolds>&) {}

    enum Reason : unsigned { Parked = 1, FrontDetector = 2, SignZone = 4, LastWaypoint = 8, CrossingTraffic = 16 };

    /// Freezes the car (its body's position, its driver switched off) for `reason`.
    static void Freeze(Object& car, Reason reason);
    /// Clears `reason`; lets the car go when nothing else holds it.
    static void Release(Object& car, Reason reason);
    bool Holds(Reason reason) const { return (reasons & reason) != 0; }
    bool Held() const { return reasons != 0; }

private:
    static void Apply(Object& car, bool hold);

    unsigned reasons = 0;
};

/// A zone on a child of a waypoint car. The wake-up zone parks its car a second after the start and lets it go when
/// the player's car or another waypoint car comes near; the front detector (`isFrontDetector`) holds the car behind
/// the player's car, and an emergency vehicle held so costs the emergency-vehicle penalty. It also waits while the
/// town's traffic crosses in front of it, at no cost. At its last waypoint the car parks for good.
class AIBehaviour : public CoreMonoBeh {
public:
    static void Describe(Type<AIBehaviour>& type);

    void StopCar();

    bool isFrontDetector = false;
    bool isEmergencyVehicle = false;
    std::string reason = "Emergency Signal!";

private:
    void CoreInitSetup() override;
    void CoreStart() override;
    void CoreUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Touch(Collider& other, bool entering);
    Object* Car() const;

    Ref<RouteDriver> car;
    Ref<Rigidbody> rigid;
};

/// A sign zone at which waypoint cars that obey signs and come from its right side wait until the zone is switched
/// off. Every car it stopped is let go then.
class SmartAICarFollowSigns : public Component {
public:
    static void Describe(Type<SmartAICarFollowSigns>& type);

    void StopAICar();
    void StartAICar();

    Ref<Rigidbody> body;  ///< kept with the template; not used

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    bool isCarEnteringFromRightSide(const Object& car) const;

    Ref<RouteDriver> myTriggerCar;
    std::vector<Ref<RouteDriver>> stopped;
};

/// Drives a car that glides along a curve at a pace (its PathPace): eases it up to speed from a slow start, slows it in
/// bends and turns and spins its wheel models to match how it moves.
class AIController : public Component {
public:
    static void Describe(Type<AIController>& type);

    void AIControl();

    float initialAccelerationMultiplier = 1;
    float acceleration = 0.4f;  ///< pace change a control step when speeding up
    float brakePower = 0.4f;    ///< pace change a control step when slowing
    float differenceFactor = 3;
    float time = 10;            ///< the fastest pace: seconds a run of the curve takes at full speed
    float timesPerSecond = 30;  ///< control steps a second
    std::vector<Ref<Object>> wheels;

    float HighTime() const { return highTime; }
    float WheelDir() const { return wheelDir; }
    float SetWheelDir() const { return setWheelDir; }
    float HeadingDif() const { return headingDif; }

private:
    void OnStart() override;
    Task changeHighTime();

    float highTime = 0;
    std::vector<Ref<Animation>> wheelAnims;
    float lastHeading = 0, headingDif = 0, correctionFactor = 1, correctedBearing = 1.5f;
    Vec3 lastPosition{0};
    float positionDif = 0;
    float wheelDir = 0, setWheelDir = 0, lastWheelDir = 0;  ///< degrees
    Ref<Object> AICar;                                      ///< the car this drives: its own object
    Ref<PathPace> carPath;
};

}  // namespace kerbside
