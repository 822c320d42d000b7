#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace kerbside {

/// The object that a scene file means by a reference; throws ContentError when there is none.
///     .  ./Child/Grandchild  ../Sibling    relative to the object that holds the field
///     /Root/Child                          from the top of the file
///     $Name  $Name/Child                   the nearest object of that name: below this one, then below each ancestor
///     res:ui/Toast                         a template
Object& ResolveReference(const std::string& reference, const ReadContext& context);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        Object& object = ResolveReference(node.AsString(), context);
        if constexpr (std::same_as<T, Object>) {
            value = object;
        } else {
            value = object.Get<T>();
            if (!value) throw ContentError(object.Path() + " has no " + TypeName(typeid(T)));
        }
    }
    static Node Write(const Ref<T>& value) {
        if constexpr (std::same_as<T, Object>) {
            return value ? Node("/" + value->Path()) : Node();
        } else {
            return value ? Node("/" + value->Owner().Path()) : Node();
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        const auto copy = remap.find(from.Get());
        to = copy == remap.end() ? from : Ref<T>(static_cast<T*>(copy->second));
    }
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& value, const Node& node, const ReadContext& context) {
        if constexpr (!DecodedAsset<T>) {
            if (node.IsMap()) {
                value = ReadShared<T>(node, context);
                return;
            }
        }
        value = Resources::Load<T>(node.AsString());
        if (!value) throw ContentError("there is no asset " + node.AsString());
    }
    static Node Write(const Asset<T>& value) { return value ? Node(TypeName(typeid(T))) : Node(); }
};

/// Reads a list of `{target: REFERENCE, call: Type.Method, with: ARGUMENT}`. The target defaults to the event's own
/// object, and the type may be `Object`. Without `with`, a method that has a parameter gets the event's first argument.
void ReadWiring(EventBase& event, const std::type_info* argument, const Node& node, const ReadContext& context);
void CopyWiring(EventBase& to, const EventBase& from, const Remap& remap);

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Node& node, const ReadContext& context) {
        const std::type_info* arguments[] = {&typeid(Args)..., nullptr};
        ReadWiring(event, arguments[0], node, context);
    }
    static Node Write(const Event<Args...>& event) { return event.Wired().size(); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const Remap& remap) {
        CopyWiring(to, from, remap);
    }
};

}  // namespace kerbside
