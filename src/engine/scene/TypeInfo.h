#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Entity.h"

namespace kerbside {

class Object;

/// Where a value is being read. References are looked up from `self`; a data asset has none.
struct ReadContext {
    Object* self = nullptr;
};

/// While a tree is being copied: each source object and component, and its copy.
using Remap = std::unordered_map<const Referable*, Referable*>;

/// What the engine can do with a value of one type, given only its address. Made from the type's Codec.
struct ValueOps {
    std::shared_ptr<void> (*create)();
    void (*read)(void* value, const Node&, const ReadContext&);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Remap&);
    // Null unless the value is a flag, number, vector or colour.
    Vec4 (*toNumbers)(const void* value);
    void (*fromNumbers)(void* value, Vec4);
};

/// One described field or property. `self` is the address of the whole instance (Entity::Address).
struct FieldInfo {
    std::string name;
    const ValueOps* ops = nullptr;
    bool required = false;
    std::function<void*(void* self)> locate;  ///< empty for a property, which has the two below
    std::function<void(const void* self, void* value)> get;
    std::function<void(void* self, const void* value)> set;

    void Read(void* self, const Node& node, const ReadContext& context) const;
    Node Write(const void* self) const;
    void Copy(void* to, const void* from, const Remap& remap) const;

    // For animation. A flag is 0 or 1; unused places are 0.
    bool IsNumeric() const { return ops->toNumbers != nullptr; }
    Vec4 Numbers(const void* self) const;
    void SetNumbers(void* self, Vec4 numbers) const;
};

/// One described method, of no or one parameter.
struct MethodInfo {
    std::string name;
    const std::type_info* parameter = nullptr;
    const ValueOps* parameterOps = nullptr;  ///< null when a scene file cannot spell the parameter
    /// Gives the method's task, if it is one, for the caller to start.
    std::function<Task(void* self, const void* argument)> invoke;

    /// The argument as the method takes it; null for a method without one.
    std::shared_ptr<void> ReadArgument(const Node& node, const ReadContext& context) const;
    /// Starts the method if it is a task.
    void Call(Entity& target, const void* argument) const;
};

/// What a type's Describe said. There is one for each type, from TypeOf<T>().
struct TypeInfo {
    mutable std::string name;  ///< registering may give a template instance a plain name
    std::vector<const TypeInfo*> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::function<void(void* self)>> afterRead;
    std::unique_ptr<Referable> (*create)() = nullptr;  ///< only for a concrete type that derives from Referable
    mutable uint8_t idleHooks = 0;                     ///< per-frame hooks seen not to be overridden

    bool Is(std::string_view typeName) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // These throw ContentError for an unknown name.
    const FieldInfo& Field(std::string_view fieldName) const;
    const MethodInfo& Method(std::string_view methodName) const;

    /// Sets the fields that `node` gives (null leaves a default) and insists on the required ones.
    void Read(void* self, const Node& node, const ReadContext& context) const;
    Node Write(const void* self) const;
    void Copy(void* to, const void* from, const Remap& remap) const;
};

/// Adds the base's fields and methods that `derived` does not have yet.
void Inherit(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void*));

/// Without any namespace.
std::string ShortTypeName(const std::type_info& type);

/// Defined in Type.h.
template <class T>
std::shared_ptr<T> ReadShared(const Node& node, const ReadContext& context, const TypeInfo** actualType = nullptr);

/// The data with each "=name" replaced by that entry of the resource "theme".
Node WithTheme(const Node& data);

}  // namespace kerbside
