#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class VehicleControl;

/// A crossing's blinker judge: the volume over the junction, with one `TurnSubColliders` arm per road into it. The
/// arm the car comes in by is marked; the arm it leaves by judges the turn against the blinkers as they are then.
/// The marks are cleared when the car leaves the crossing, so each pass is judged on its own way in.
class BlinkerReward : public Component {
public:
    static void Describe(Type<BlinkerReward>& type);
    Ref<VehicleControl> myCar;
    bool isActive = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// One arm of a crossing; `leftSide`, `rightSide` and `straightSide` are the arms a car coming in here would leave
/// by when turning left, turning right or going straight.
class TurnSubColliders : public Component {
public:
    static void Describe(Type<TurnSubColliders>& type);
    Ref<BlinkerReward> rewardCol;
    Ref<TurnSubColliders> leftSide, rightSide, straightSide;
    bool enterFromThisSide = false;
    std::string reason = "Use correct blinkers at cross roads!";
    std::string reason2 = "Blinkers used correctly!";

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Judge(const VehicleControl& car);
};

}  // namespace kerbside
