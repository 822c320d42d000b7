#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class VehicleControl;

/// The speed zones judge the car taken from the hub at start, on every physics step while it is inside. The
/// maximum and minimum zones compare 1.3 times the car's speed with their limit, the band twice the speed; each
/// judges once per entry, except `MultipleSpeedLimit`, which judges once per level.
class SpeedZone : public Component {
public:
    bool damageReceived = false;

protected:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Whether the car's speed (speed units) breaks the zone's rule.
    virtual bool Broken(float speed) const = 0;
    virtual void Judge() = 0;
    /// Whether leaving the zone lets it judge again.
    virtual bool JudgesEachEntry() const { return true; }

    Ref<VehicleControl> car;
};

/// A speed limit (also a school zone): broken above the limit.
class SpeedLimits : public SpeedZone {
public:
    static void Describe(Type<SpeedLimits>& type);
    int speedLimit = 50;
    std::string reason = "Speed limit exceeded!";
    bool isSchoolSpeedLimit = false;
    std::string schoolLimitText = "Speed limit not followed!";

private:
    bool Broken(float speed) const override { return speed * 1.3f > static_cast<float>(speedLimit); }
    void Judge() override;
};

/// A minimum speed: slow traffic, or a box that must not be blocked.
class MinSpeedLimit : public SpeedZone {
public:
    static void Describe(Type<MinSpeedLimit>& type);
    int speedLimit = 50;
    bool slowTraffic = false;
    bool isDontBlockRoad = false;
    LocalisableText reason{false, "Maintain the speed limit!"};
    LocalisableText SlowTrafficreason{false, "Slow traffic keep right!"};
    LocalisableText Blockreason{false, "Don't block the box!"};

private:
    bool Broken(float speed) const override { return speed * 1.3f < static_cast<float>(speedLimit); }
    void Judge() override;
};

/// A speed band, judged on twice the car's speed.
class MinMaxSpeedLimit : public SpeedZone {
public:
    static void Describe(Type<MinMaxSpeedLimit>& type);
    int minSpeedLimit = 30;
    int maxSpeedLimit = 80;
    bool isDontBlockRoad = false;
    LocalisableText reason;
    LocalisableText blockreason{false, "Don't block the road!"};

private:
    bool Broken(float speed) const override {
        return speed * 2 < static_cast<float>(minSpeedLimit) || speed * 2 > static_cast<float>(maxSpeedLimit);
    }
    void Judge() override;
};

/// A speed limit judged once per level.
class MultipleSpeedLimit : public SpeedZone {
public:
    static void Describe(Type<MultipleSpeedLimit>& type);
    int speedLimit = 0;
    std::string reason;

private:
    bool Broken(float speed) const override { return speed * 1.3f > static_cast<float>(speedLimit); }
    void Judge() override;
    bool JudgesEachEntry() const override { return false; }
};

/// A bridge limit, judged on the speed itself, once per level: too fast counts a broken rule, a clean crossing pays
/// road-sign points.
class BridgeSpeedLimit : public Component {
public:
    static void Describe(Type<BridgeSpeedLimit>& type);
    int speedLimit = 50;
    bool isSpeedMaintained = true;
    bool isNotificationShown = false;
    LocalisableText ReasonMessage;
    LocalisableText FollowedReasonMessage;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Holds the speed zones of a stretch of road together; it has no behaviour.
class SpeedCollider : public Component {
public:
    static void Describe(Type<SpeedCollider>& type);
    Ref<Object> SpeedColliders;
};

}  // namespace kerbside
