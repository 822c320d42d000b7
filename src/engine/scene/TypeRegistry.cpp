/*
 * Finds type descriptions by name; it stores only their addresses, so they must outlive the
 * registry.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/scene/Engine.h"

namespace kerbside {

void TypeRegistry::Add(const TypeInfo& type) {
    // An existing entry stays, so adding the same type again under its name does no harm.
    if (types.emplace(type.name, &type).first->second != &type)
        throw std::logic_error("two types are named " + type.name);
}

const TypeInfo& TypeRegistry::Named(std::string_view name) const {
    const auto found = types.find(name);
    if (found == types.end()) throw ContentError("there is no type " + std::string(name));
    return *found->second;
}

const TypeInfo& RegisteredType(std::string_view name) { return Engine::Current().Types().Named(name); }

}  // namespace kerbside
