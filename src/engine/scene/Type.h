#pragma once

#include "engine/scene/Polymorphic.h"
#include "engine/scene/References.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

enum class Presence { Optional, Required };
inline constexpr Presence Required = Presence::Required;

template <class T>
concept Described = requires {
    &T::Describe;
};

/// Collects what scene files may set and call on a T. Loading, copying, wiring and animation all follow from it:
///
///     void LapLine::Describe(Type<LapLine>& type) {
///         type.Field("laps", &LapLine::laps).Field("banner", &LapLine::banner, Required).Method("Reset",
///         &LapLine::Reset);
///     }
///
/// Plain structs can be described too, and then serve as fields and as data assets. A class without a Describe of its
/// own has its base's. Include this header in sources, not in headers.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over all that Base describes. Component itself is implied.
    template <class Base>
    Type& Extends() {
        info.bases.push_back(&TypeOf<Base>());
        Inherit(info, TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        return *this;
    }

    template <class Value, class Class>
    Type& Field(std::string name, Value Class::*member, Presence presence = Presence::Optional) {
        info.fields.push_back({std::move(name), OpsOf<Value>(), presence == Required,
                               [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
        return *this;
    }

    /// A field behind accessors. Loading and copying call the setter before OnCreate, and on templates.
    template <class Getter, class Setter>
    Type& Property(std::string name, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        const auto get = [getter](const void* self, void* value) {
            *static_cast<Value*>(value) = std::invoke(getter, *static_cast<const T*>(self));
        };
        const auto set = [setter](void* self, const void* value) {
            std::invoke(setter, *static_cast<T*>(self), *static_cast<const Value*>(value));
        };
        info.fields.push_back({std::move(name), OpsOf<Value>(), false, nullptr, get, set});
        return *this;
    }

    /// A method of no or one parameter. One that returns a Task is started on its component.
    template <class Return, class Class, class... Parameter>
    Type& Method(std::string name, Return (Class::*method)(Parameter...)) {
        return AddMethod<Return, std::remove_cvref_t<Parameter>...>(std::move(name), method);
    }
    template <class Return, class Class, class... Parameter>
    Type& Method(std::string name, Return (Class::*method)(Parameter...) const) {
        return AddMethod<Return, std::remove_cvref_t<Parameter>...>(std::move(name), method);
    }

    /// Runs `void T::Step()` once a file's fields are read, to check them (throw ContentError) or to prepare an asset.
    template <class Step>
    Type& AfterRead(Step step) {
        info.afterRead.push_back([step](void* self) { std::invoke(step, *static_cast<T*>(self)); });
        return *this;
    }

private:
    template <class Return, class... Parameter, class Pointer>
    Type& AddMethod(std::string name, Pointer method) {
        static_assert(sizeof...(Parameter) <= 1, "a scene can pass one argument at most");
        MethodInfo& added = info.methods.emplace_back(MethodInfo{std::move(name)});
        (DescribeParameter<Parameter>(added), ...);
        added.invoke = [method](void* self, [[maybe_unused]] const void* argument) -> Task {
            const auto call = [&] {
                return (static_cast<T*>(self)->*method)(*static_cast<const Parameter*>(argument)...);
            };
            if constexpr (std::same_as<Return, Task>) {
                return call();
            } else {
                static_cast<void>(call());
                return {};
            }
        };
        return *this;
    }

    template <class Parameter>
    static void DescribeParameter(MethodInfo& method) {
        method.parameter = &typeid(Parameter);
        if constexpr (HasCodec<Parameter>) method.parameterOps = OpsOf<Parameter>();
    }

    TypeInfo& info;
};

namespace detail {

template <class T, class Describer>
void RunDescribe(Type<T>& type, void (*describe)(Type<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(type);
    } else {
        type.template Extends<Describer>();
    }
}

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo info{ShortTypeName(typeid(T))};
    if constexpr (std::derived_from<T, Referable> && std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Referable> { return std::make_unique<T>(); };
    }
    Type<T> type(info);
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) type.template Extends<Component>();
    if constexpr (Described<T>) RunDescribe(type, &T::Describe);
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::BuildTypeInfo<T>();
    return info;
}

/// Makes a T, or the registered subtype that the node names under `type`, and reads its fields.
template <class T>
std::shared_ptr<T> ReadShared(const Node& node, const ReadContext& context, const TypeInfo** actualType) {
    Node fields = node;
    const Node typeName = TypeOf<T>().FindField("type") ? Node() : fields.Take("type");
    const TypeInfo& type = typeName.IsNull() ? TypeOf<T>() : RegisteredType(typeName.AsString());
    if (actualType) *actualType = &type;

    std::shared_ptr<T> value;
    if constexpr (std::derived_from<T, Referable>) {
        if (type.create) value = std::dynamic_pointer_cast<T>(std::shared_ptr<Referable>(type.create()));
        if (value) type.Read(dynamic_cast<void*>(value.get()), fields, context);
    } else if (&type == &TypeOf<T>()) {
        value = std::make_shared<T>();
        type.Read(value.get(), fields, context);
    }
    if (!value) throw ContentError(type.name + " cannot serve as a " + TypeOf<T>().name);
    return value;
}

template <class T>
requires Described<T> &&(!std::derived_from<T, Entity>)struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext& context) {
        TypeOf<T>().Read(&value, node, context);
    }
    static Node Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const Remap& remap) {
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        TypeOf<T>().Copy(&to, &from, remap);
    }
};

template <class Base>
struct Codec<Polymorphic<Base>> {
    static void Read(Polymorphic<Base>& value, const Node& node, const ReadContext& context) {
        const TypeInfo* type = nullptr;
        const std::shared_ptr<Base> made = ReadShared<Base>(node, context, &type);
        value = {made, *type};
    }
    static Node Write(const Polymorphic<Base>& value) {
        if (!value) return {};
        return value.Info().Write(dynamic_cast<const void*>(value.Get())).Set("type", value.Info().name);
    }
    static void Copy(Polymorphic<Base>& to, const Polymorphic<Base>& from, const Remap& remap) {
        to = from;
        if (!from) return;
        to = {std::dynamic_pointer_cast<Base>(std::shared_ptr<Referable>(from.Info().create())), from.Info()};
        from.Info().Copy(dynamic_cast<void*>(to.Get()), dynamic_cast<const void*>(from.Get()), remap);
    }
};

}  // namespace kerbside
