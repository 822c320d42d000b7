/*
 * Forwards physics events to the components of an object. The public calls differ only in the hook
 * and name they hand to Deliver, which does the work.
 */
#include "engine/scene/Hooks.h"

namespace kerbside {

template <class Argument>
void Hooks::Deliver(Object& object, std::string_view name, void (Component::*hook)(Argument&), Argument& argument) {
    object.ForEach<Component>([&](Component& component) {
        // Asked afresh for each component, since an earlier hook may have changed the object's
        // state.
        if (component.IsOnLiveObject()) RunGuarded(component, name, [&] { (component.*hook)(argument); });
    });
}

void Hooks::TriggerEnter(Object& object, Collider& other) {
    Deliver(object, "OnTriggerEnter", &Component::OnTriggerEnter, other);
}
void Hooks::TriggerStay(Object& object, Collider& other) {
    Deliver(object, "OnTriggerStay", &Component::OnTriggerStay, other);
}
void Hooks::TriggerExit(Object& object, Collider& other) {
    Deliver(object, "OnTriggerExit", &Component::OnTriggerExit, other);
}
// Argument is deduced as `const Collision` here, so the same template serves hooks that take a
// mutable reference and hooks that take a read-only one.
void Hooks::CollisionEnter(Object& object, const Collision& collision) {
    Deliver(object, "OnCollisionEnter", &Component::OnCollisionEnter, collision);
}
void Hooks::CollisionStay(Object& object, const Collision& collision) {
    Deliver(object, "OnCollisionStay", &Component::OnCollisionStay, collision);
}
void Hooks::CollisionExit(Object& object, const Collision& collision) {
    Deliver(object, "OnCollisionExit", &Component::OnCollisionExit, collision);
}

}  // namespace kerbside
