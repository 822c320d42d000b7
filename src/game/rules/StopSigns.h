#pragma once

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class VehicleControl;

/// A stop or yield sign's zone before its stop line. Slowing to `StopSpeed` (yield: `YieldSpeed`) inside switches
/// the line off while the car waits and pays the road-sign reward once a level; a paid stop removes the whole sign
/// assembly (the zone's parent), a paid yield only its own zone. The line itself carries `isStopper` and a stop-line
/// `OneWay`, which judges a car that crosses without slowing.
///
///     StopAssembly            the sign stands here, outside the zone
///       StopZone   StopSign {myChild: ./StopLine}
///         StopLine StopSign {isStopper: true}, OneWay {isStopSign: true}
class StopSign : public Component {
public:
    static void Describe(Type<StopSign>& type);

    bool isStopper = false;
    bool isYieldStopSign = false;
    float StopSpeed = 5;    // speed units
    float YieldSpeed = 20;  // speed units
    Ref<Object> myChild;
    LocalisableText yieldMessage{false, "Yield sign followed!"};
    LocalisableText stopSignMessage{false, "Stop sign followed!"};
    Ref<VehicleControl> playerCar;
    bool carStopped = false;
    bool collidedWithWrongSide = false;
    bool rewarded = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Obeyed();
    void PayYield();
    void PayStop();
};

/// Marks a pass into a stop sign's zone from the wrong side, which forfeits its reward for that pass.
class CorrectEntryForStop : public Component {
public:
    static void Describe(Type<CorrectEntryForStop>& type);
    Ref<StopSign> myStop;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A stop line that pays nothing and judges itself: the zone (first child: the line) switches the line off once the
/// car has stopped (yield: slowed to 20); a line crossed unstopped marks the rule ignored and, with
/// `instantGameOver`, ends the lesson whatever the revive switch says.
class StopSign1 : public Component {
public:
    static void Describe(Type<StopSign1>& type);

    bool isStopper = false;
    bool isYieldStopSign = false;
    bool instantGameOver = false;
    bool disableAfterStop = false;
    Ref<Object> myChild;
    Ref<VehicleControl> playerCar;
    bool carStopped = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void JudgeLine();
};

}  // namespace kerbside
