/*
 * Reaches fields and methods by name, through the entity's type information and its most derived
 * address.
 */
#include "engine/scene/Entity.h"

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

// References are read relative to an object: a component's owner, or the entity itself.
ReadContext ContextOf(Entity& entity) {
    const auto* component = dynamic_cast<Component*>(&entity);
    return {component ? &component->Owner() : dynamic_cast<Object*>(&entity)};
}

}  // namespace

Node Entity::GetField(std::string_view name) const { return Info().Field(name).Write(Address()); }

void Entity::SetField(std::string_view name, const Node& value) {
    Info().Field(name).Read(Address(), value, ContextOf(*this));
}

void Entity::CallMethod(std::string_view name, const Node& argument) {
    const MethodInfo& method = Info().Method(name);
    // The argument is a temporary that lives until the call returns, so a method must not keep its
    // address.
    method.Call(*this, method.ReadArgument(argument, ContextOf(*this)).get());
}

}  // namespace kerbside
