#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// Puts its object on an edge of what the main camera shows, once at start.
class AlignScreenBounds : public Component {
public:
    enum class BorderType { Top, Bottom, Left, Right };
    static void Describe(Type<AlignScreenBounds>& type);
    BorderType Border = BorderType::Top;
    float Offset = 0;  ///< metres beyond the edge

private:
    void OnStart() override;
};

/// Keeps its object before the main camera. `Offset.z` is added to its own z every frame, so it moves along z.
class CenterInCamera : public Component {
public:
    static void Describe(Type<CenterInCamera>& type);
    Vec3 Offset{0};  ///< metres

private:
    void OnFrame() override;
};

/// Moves its object steadily along its own axes, by default only while the level runs.
class FixedMovement : public Component {
public:
    static void Describe(Type<FixedMovement>& type);
    Vec3 Speed{0, 0, 1};  ///< metres a second
    bool OnlyWhenLevelRunning = true;

private:
    void OnFrame() override;
};

/// Turns its object steadily, in the world's axes or its own.
class FixedRotation : public Component {
public:
    enum class SpaceType { World, Self };
    static void Describe(Type<FixedRotation>& type);
    SpaceType Space = SpaceType::World;
    float XAngle = 0, YAngle = 0, ZAngle = 0;  ///< degrees a second
    bool OnlyWhenLevelRunning = false;

private:
    void OnFrame() override;
};

/// Turns its object to face another after each frame.
class LookAtTransform : public Component {
public:
    static void Describe(Type<LookAtTransform>& type);
    Ref<Object> LookAtTansform;

private:
    void OnLateFrame() override;
};

/// Follows another object at the distance it had at start, easing each physics step. A frozen axis stays put.
class MoveWithTransform : public Component {
public:
    static void Describe(Type<MoveWithTransform>& type);
    Ref<Object> Target;
    float Smoothing = 5;  ///< share of the way per second
    bool FreezeX = false, FreezeY = false, FreezeZ = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Vec3 offset{0};  ///< metres from the target, as at start
};

/// Removes what touches it, or its parent: anything with an empty `DestroyTag`.
class ObjectDestroyer : public Component {
public:
    enum class DestroyModeType { DestroyCollidingGameObject, DestroyCollidingParentGameObject };
    static void Describe(Type<ObjectDestroyer>& type);
    DestroyModeType DestroyMode = DestroyModeType::DestroyCollidingGameObject;
    std::string DestroyTag = "Obstacle";

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void DestroyIfTagged(Object& other);
};

}  // namespace kerbside
