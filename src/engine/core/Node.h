#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

namespace kerbside {

/// A tree of plain data, as read from JSON or YAML. Maps keep their order.
class Node {
public:
    struct Member;
    using List = std::vector<Node>;
    using Map = std::vector<Member>;

    Node() = default;
    Node(bool flag) : value(flag) {}
    Node(std::integral auto number) : value(static_cast<double>(number)) {}
    Node(double number) : value(number) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Node(float number);
    Node(const char* text) : value(std::string(text)) {}
    Node(std::string_view text) : value(std::string(text)) {}
    Node(std::string text) : value(std::move(text)) {}
    Node(List items);
    /// `Node::Map{{"name", "Bay"}, {"size", Node::List{3, 1, 6}}}`
    Node(Map members);

    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(Node other) noexcept;
    ~Node();

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsNumber() const { return std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsList() const { return std::holds_alternative<List>(value); }
    bool IsMap() const { return std::holds_alternative<Map>(value); }

    // Each throws ContentError when the node holds something else.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;

    // The same, with a value for null: `node["width"].AsFloat(3.5f)`.
    bool AsBool(bool absent) const { return IsNull() ? absent : AsBool(); }
    int AsInt(int absent) const { return IsNull() ? absent : AsInt(); }
    float AsFloat(float absent) const { return IsNull() ? absent : AsFloat(); }
    std::string AsString(std::string_view absent) const { return IsNull() ? std::string(absent) : AsString(); }

    /// A string as it is, null as nothing, and anything else as JSON.
    std::string ToText() const;

    // Null counts as an empty list or map, and becomes one when edited.
    const List& Items() const;
    const Map& Members() const;
    List& EditItems();
    Map& EditMembers();

    /// A missing member reads as null, as does any member of something that is not a map.
    const Node& operator[](std::string_view key) const;
    const Node* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, added as null when missing.
    Node& Edit(std::string_view key);
    Node& Set(std::string_view key, Node member);
    /// Removes a member and returns it.
    Node Take(std::string_view key);
    Node& Add(Node item);
    /// Lays `changes` over this node: maps merge member by member, anything else is replaced.
    void Merge(const Node& changes);

    bool operator==(const Node& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, double, std::string, List, Map> value;
};

struct Node::Member {
    std::string key;
    Node value;

    bool operator==(const Member&) const = default;
};

/// Runs `action`, putting `place` in front of any ContentError, so that nested readers build up the full location.
template <class Action>
decltype(auto) Within(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}

}  // namespace kerbside
