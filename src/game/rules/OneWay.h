#pragma once

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class TurnRestriction;

/// A road-sign zone that a car must not enter: a bike lane, a double line, a U-turn ban, a turn-only or centre-only
/// lane, keep right, and the stop-line kinds (a stop or signal line, tracks). It judges once per level, except a turn
/// restriction, which judges every entry while its approach detector is armed. A child carrying `isTrigger` is a
/// guard: while the car is inside it the parent zone holds fire. A violated stop or signal line removes its whole
/// sign assembly.
class OneWay : public Component {
public:
    static void Describe(Type<OneWay>& type);

    /// The penalty: counts the broken rule by its kind, turns the instructor stern, and ends the lesson on an
    /// instant-loss zone or when the health is gone.
    void Damage();

    bool isTriggered = false;
    bool isTrigger = false;
    bool instantGameOver = false;
    bool isTurnRestriction = false;
    bool isCentralLane = false, isDoNotPass = false, isNoUTurn = false, isTurnOnlyLane = false;
    bool isCenterOnlyLane = false, keepRight = false;
    bool isStopSign = false;
    bool isNoLeftTurnAcrossTracks = false, isDontDriveonTracks = false, isTrafficSignal = false;
    Ref<TurnRestriction> myTurnDetector;
    LocalisableText overtakeMessage{false, "Overtaking not allowed on this road!"};
    LocalisableText bikeLaneMessage{false, "This is a Bikelane!"};
    LocalisableText roadsignMessage{false, "Road Sign not followed!"};
    Event<> OnBreakingSignal;
    bool rewarded = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The reason of the first matching kind; `removesAssembly` is set for the stop and signal lines.
    std::string Reason(bool& removesAssembly) const;
};

}  // namespace kerbside
