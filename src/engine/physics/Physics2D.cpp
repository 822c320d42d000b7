/*
 * Publishes the body type and trigger flag of the flat components as named properties, through
 * their getters and setters.
 */
#include "engine/physics/Physics2D.h"

#include "engine/scene/Type.h"

namespace kerbside {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType);
}

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Property("trigger", &Collider2D::IsTrigger, &Collider2D::SetTrigger);
}

}  // namespace kerbside
