#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// The approach detector of a turn-restriction `OneWay`: entering arms it and shows the zone; leaving a child
/// marked `isExitArea` disarms its parent.
class TurnRestriction : public Component {
public:
    static void Describe(Type<TurnRestriction>& type);
    bool isActive = false;
    bool isExitArea = false;
    Ref<Object> oneWay;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A solid double line: crossing it marks the rule ignored, silently. In a lesson the zone then switches itself
/// off; in free drive it judges every crossing.
class DoubleLine : public Component {
public:
    static void Describe(Type<DoubleLine>& type);
    void ResetDamage() { damageDone = false; }
    bool damageDone = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A high-occupancy lane: a car that is not a heavy vehicle counts a broken rule on every entry.
class HOVL : public Component {
public:
    static void Describe(Type<HOVL>& type);
    std::string reason = "Maintain HOVL";

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    bool heavyVehicle = false;
};

/// A U-turn ban that ends the lesson (`instantDeath`) or only turns the instructor by the health left.
class UTurn : public Component {
public:
    static void Describe(Type<UTurn>& type);
    bool isCorrectSide = false, isWrongSide = false, instantDeath = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A kerb where the car must not stand: every physics step stopped there counts a broken rule.
class NoParkingLane : public Component {
public:
    static void Describe(Type<NoParkingLane>& type);
    std::string reason = "No Parking!";

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace kerbside
