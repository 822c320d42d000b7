#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;

/// In front of a fire station: standing there turns the instructor stern on every physics step.
class FireHouse_Trigger : public Component {
public:
    static void Describe(Type<FireHouse_Trigger>& type);
    std::string reason = "Fire House";

private:
    void OnTriggerStay(Collider& other) override;
};

/// Marks the fines as doubled while the car is inside.
class DoubleFineZone : public Component {
public:
    static void Describe(Type<DoubleFineZone>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A restricted area. Entering the first time hides its related objects and turns the instructor stern; with
/// `signalDodge`, every entry ends the lesson when the health is gone.
class RestrictedArea : public Component {
public:
    static void Describe(Type<RestrictedArea>& type);
    std::string msg;
    std::vector<Ref<Object>> relatedObj;
    bool msgDisplayed = false;
    bool signalDodge = false;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

/// Entering against the traffic turns the instructor stern, once a level.
class WrongSide : public Component {
public:
    static void Describe(Type<WrongSide>& type);
    /// Costs one health point (wired in the scene).
    void causeDamage();
    std::string msg;
    bool isMsgShowed = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A bus stop that comes to life when the car arrives: the stop's animations, the bus's tail lights for ten seconds.
class BusStopTrigger : public Component {
public:
    static void Describe(Type<BusStopTrigger>& type);
    Ref<Animator> stop1, stop2;
    Ref<Object> tailLights;
    Ref<Object> colliderBus;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Moves a parking spot for an authorised vehicle, such as a police car or an ambulance.
class AuthorizedVehicle_Check : public Component {
public:
    static void Describe(Type<AuthorizedVehicle_Check>& type);
    Ref<Object> parkingSpot;
    Vec3 parkingSpotPosition{0};  // m, local
    Vec3 parkingSpotRotation{0};  // degrees, local

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    bool authorised = false;
};

}  // namespace kerbside
