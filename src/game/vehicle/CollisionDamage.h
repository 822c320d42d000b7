#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class VehicleControl;

/// Counters of the run that the end screens and the revive offer read beside the level's hub.
struct DamageRecord {
    /// Damaging collisions in this run.
    static inline int citydamage = 0;
    /// A revive is on offer, so running out of health does not lose the level at once.
    static inline bool isReviveOn = false;
};

/// On the player car's root: each damaging collision costs the level one health point, makes the instructor stern and
/// refreshes the HUD's health bar; with no health and no revive left the level is lost. Pedestrians and trains end the
/// lesson at once. In academy lessons it also caps the car's top speed.
class CustomPlayerController : public Component {
public:
    static void Describe(Type<CustomPlayerController>& type);

    void CanTakeDamage() { canTakeDamage = true; }
    void Collide() { readyToCollide = true; }

    bool readyToCollide = true;
    std::string msg1;
    std::string msg2;
    Ref<VehicleControl> myVehicle;
    bool canTakeDamage = true;
    float SpeedReduction = 0.5f;  ///< share of 80 speed units allowed in lessons
    bool noDamage = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool EndsTheLesson(const Collision& collision);
    void TakeDamage(const Collision& collision);
    void Notify(const std::string& message);
};

/// A zone that holds the player's car to `LimitSpeed` while the car is inside it.
class PlayerCarSpeedLimiter : public Component {
public:
    static void Describe(Type<PlayerCarSpeedLimiter>& type);

    float LimitSpeed = 15;  ///< speed units
    float OgSpeed = 0;      ///< speed units, the limit before the car came in

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int inside = 0;  ///< "Car" colliders in the zone
    bool saved = false;
};

}  // namespace kerbside
