#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

enum class BodyType2D { Dynamic, Kinematic, Static };

/// Flat physics is not simulated: game code only reads and switches these settings, so they hold them, and nothing
/// moves or touches.
class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);

    BodyType2D BodyType() const { return bodyType; }
    void SetBodyType(BodyType2D type) { bodyType = type; }
    bool IsKinematic() const { return bodyType == BodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { bodyType = kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic; }

private:
    BodyType2D bodyType = BodyType2D::Dynamic;
};

/// A flat shape that reports no contacts; see Rigidbody2D.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger) { trigger = isTrigger; }

private:
    bool trigger = false;
};

}  // namespace kerbside
