#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class VehicleControl;

/// On the player car's root: turns collisions into lost health on the level hub. Each damaging hit costs one point
/// (with a cooldown), turns the instructor stern and refreshes the health bar; pedestrians and trains end the lesson
/// at once. With no health left the level goes into its lose state and the revive offer follows.
class CustomPlayerController : public Component {
public:
    static void Describe(Type<CustomPlayerController>& type);

    static constexpr float DamageCooldown = 0.7f;  // s after any counted collision
    static constexpr float CollideCooldown = 1.f;  // s after a damaging collision

    bool readyToCollide = true;
    bool canTakeDamage = true;
    bool noDamage = true;
    std::string msg1;
    std::string msg2;

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    bool EndsLesson(Object& other);
};

}  // namespace kerbside
