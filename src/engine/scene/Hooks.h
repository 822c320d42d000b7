#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// How the physics device reaches components' private hooks. Each call goes, inside the engine's net, to every
/// component of an active object, enabled or not.
struct Hooks {
    static void TriggerEnter(Object& object, Collider& other);
    static void TriggerStay(Object& object, Collider& other);
    static void TriggerExit(Object& object, Collider& other);
    static void CollisionEnter(Object& object, const Collision& collision);
    static void CollisionStay(Object& object, const Collision& collision);
    static void CollisionExit(Object& object, const Collision& collision);

private:
    template <class Argument>
    static void Deliver(Object& object, std::string_view name, void (Component::*hook)(Argument&), Argument& argument);
};

}  // namespace kerbside
