#pragma once

#include <map>
#include <string>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

/// The types that scene files may name: components, and the subtypes of polymorphic values. The Engine owns it.
class TypeRegistry {
public:
    /// Under the classes' own names. Needs Type.h.
    template <class... T>
    TypeRegistry& Add() {
        (Add(TypeOf<T>()), ...);
        return *this;
    }
    /// For an instance of a class template.
    template <class T>
    TypeRegistry& AddAs(std::string name) {
        TypeOf<T>().name = std::move(name);
        return Add<T>();
    }

    /// Throws ContentError for an unknown name.
    const TypeInfo& Named(std::string_view name) const;

private:
    void Add(const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> types;
};

/// Looks in the current engine's registry.
const TypeInfo& RegisteredType(std::string_view name);

}  // namespace kerbside
