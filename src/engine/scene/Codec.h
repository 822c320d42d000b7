/*
 * Picks at compile time how a C++ type is read, written and copied as scene data. The
 * specialisations for containers call the codec of their element, so nested types work without
 * further code. CopyValue takes a codec's own Copy where there is one and assigns otherwise. OpsOf
 * then hides the type behind a table of functions on void pointers, for callers that know a field
 * only at run time.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

/// How a value is spelt in a scene file. A specialisation has
///     static void Read(T&, const Node&, const ReadContext&);   // throws ContentError
///     static Node Write(const T&);
/// and, only if the value holds references, `static void Copy(T& to, const T& from, const Remap&)`.
template <class T>
struct Codec {};

// Looks for Write only. The empty primary template has none, so a type without a specialisation
// fails here.
template <class T>
concept HasCodec = requires(const T& value) {
    Codec<T>::Write(value);
};

// Containers below define Copy whatever they hold, so a copy descends through them and plain
// assignment happens at the leaves. That descent is what brings the remap to references nested
// inside.
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
        Codec<T>::Copy(to, from, remap);
    } else {
        to = from;
    }
}

/// For code that reads plain data by hand: `ReadValue<Vec3>(node["size"])`.
template <class T>
T ReadValue(const Node& node, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(value, node, context);
    return value;
}

/// Vectors are lists, or one number for all places. A rotation is Euler degrees. A colour is "#RRGGBB[AA]" or a list.
/// A curve is a list of [input, value].
template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> ||
    std::same_as<T, uint8_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> ||
    std::same_as<T, Color> || std::same_as<T, Curve> || std::same_as<T, LayerMask> || std::same_as<T, Node>;

// Only declared here; the bodies are instantiated in Codec.cpp for the types of PlainValue.
template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&);
    static Node Write(const T& value);
};

// Spells an enum by its member names, so renaming a member changes what scene files must say,
// while renumbering does not.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Node& node, const ReadContext&) {
        const std::optional<E> member = ParseEnum<E>(node.AsString());
        if (!member) throw ContentError(TypeName(typeid(E)) + " has no member " + node.AsString());
        value = *member;
    }
    static Node Write(E value) { return EnumName(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const Node& item : node.Items()) {
            // The count read so far is the zero-based index of this item, so the third is "item
            // 2".
            const std::string place = "item " + std::to_string(values.size());
            // A null item still takes its place, as a default T, so the items after it keep their
            // indexes.
            values.push_back(item.IsNull() ? T{} : Within(place, [&] { return ReadValue<T>(item, context); }));
        }
    }
    static Node Write(const std::vector<T>& values) {
        Node list = Node::List();
        for (const T& value : values) list.Add(Codec<T>::Write(value));
        return list;
    }
    // The two vectors must be distinct, since clearing the target first would empty the source as
    // well. Each element is finished in a local before it moves in.
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        to.clear();
        for (const T& value : from) {
            T copy{};
            CopyValue(copy, value, remap);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const Node::Member& member : node.Members()) {
            // Unlike in a list, a null adds nothing: the key stays absent from the map.
            if (member.value.IsNull()) continue;
            // The index operator makes a default entry, and the codec fills it in place.
            Within(member.key, [&] { Codec<T>::Read(values[member.key], member.value, context); });
        }
    }
    static Node Write(const Map& values) {
        Node map = Node::Map();
        for (const auto& [key, value] : values) map.Set(key, Codec<T>::Write(value));
        return map;
    }
    static void Copy(Map& to, const Map& from, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        value = ReadValue<T>(node, context);
    }
    static Node Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Node(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        // Without the reset, an empty source would leave the old value standing.
        to.reset();
        if (from) CopyValue(to.emplace(), *from, remap);
    }
};

namespace detail {

// The types that fit into four floats. Only these get the number conversions in their table.
template <class T>
concept Numeric = std::is_arithmetic_v<T> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Color>;

// Unused places are 0: a Vec2 of (3, 4) becomes (3, 4, 0, 0), and an int of 5 becomes (5, 0, 0,
// 0).
template <Numeric T>
Vec4 ToNumbers(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {static_cast<float>(value), 0, 0, 0};
    } else if constexpr (std::same_as<T, Color>) {
        return value.ToVector();
    } else {
        Vec4 numbers(0);
        for (int i = 0; i < T::length(); ++i) numbers[i] = value[i];
        return numbers;
    }
}

template <Numeric T>
T FromNumbers(Vec4 numbers) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(RoundToInt(numbers.x));
    } else if constexpr (std::is_floating_point_v<T>) {
        return numbers.x;
    } else if constexpr (std::same_as<T, Color>) {
        return Color::FromVector(numbers);
    } else {
        return T(numbers);
    }
}

// Each function casts its void pointer straight to T without a check, so a table may only be used
// on values of the type it was made for. The lambdas capture nothing, which lets the table be a
// compile-time constant.
template <class T>
constexpr ValueOps MakeOps() {
    ValueOps ops{
        [] { return std::shared_ptr<void>(std::make_shared<T>()); },
        [](void* value, const Node& node, const ReadContext& at) { Codec<T>::Read(*static_cast<T*>(value), node, at); },
        [](const void* value) -> Node { return Codec<T>::Write(*static_cast<const T*>(value)); },
        [](void* to, const void* from, const Remap& remap) {
            CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
        },
        nullptr,
        nullptr};
    // For other types both entries stay null, so a caller must test them before use.
    if constexpr (Numeric<T>) {
        ops.toNumbers = [](const void* value) { return ToNumbers(*static_cast<const T*>(value)); };
        ops.fromNumbers = [](void* value, Vec4 numbers) { *static_cast<T*>(value) = FromNumbers<T>(numbers); };
    }
    return ops;
}

}  // namespace detail

// One table per type, in static storage, so the pointer can be kept for the whole run and is not
// for the caller to free.
template <class T>
const ValueOps* OpsOf() {
    static_assert(HasCodec<T>, "a scene file cannot spell this type: give it a Describe or a Codec");
    static constexpr ValueOps ops = detail::MakeOps<T>();
    return &ops;
}

}  // namespace kerbside
