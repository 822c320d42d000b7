/*
 * Stores each node as one variant and builds reading, editing and merging on it. Typed readers
 * check the kind before they touch the variant and throw ContentError on a mismatch. Keys are
 * found by scanning the members in order. Edits return references into vectors, which adding or
 * removing entries can invalidate.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace kerbside {

// Widening 0.1f directly would store about 0.10000000149; going through its shortest text stores
// 0.1.
Node::Node(float number) : value(ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Node::Node(List items) : value(std::move(items)) {}
Node::Node(Map members) : value(std::move(members)) {}
// Copying, moving and destroying are defined here because Member is still incomplete inside the
// class in the header.
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node::~Node() = default;

// The argument is a separate node by now, so a node can be assigned from one of its own
// descendants.
Node& Node::operator=(Node other) noexcept {
    value = std::move(other.value);
    return *this;
}

bool Node::operator==(const Node& other) const { return value == other.value; }

void Node::ThrowExpected(std::string_view kind) const {
    throw ContentError(fmt::format("expected {}, found {:.60}", kind, IsNull() ? "nothing" : Json::Write(*this)));
}

bool Node::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(value);
}

int Node::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) ThrowExpected("a smaller number");
    return static_cast<int>(number);
}

int64_t Node::AsInt64() const {
    const double number = AsDouble();
    // Must come before the cast: 9e18 is below 2^63, so whatever passes fits. Infinity and NaN are
    // refused here too.
    if (number != std::trunc(number) || std::abs(number) > 9e18) ThrowExpected("a whole number");
    return static_cast<int64_t>(number);
}

double Node::AsDouble() const {
    if (!IsNumber()) ThrowExpected("a number");
    return std::get<double>(value);
}

const std::string& Node::AsString() const {
    if (!IsString()) ThrowExpected("a text");
    return std::get<std::string>(value);
}

std::string Node::ToText() const { return IsNull() ? "" : IsString() ? AsString() : Json::Write(*this); }

const Node::List& Node::Items() const {
    static const List none;
    if (!IsNull() && !IsList()) ThrowExpected("a list");
    return IsNull() ? none : std::get<List>(value);
}

const Node::Map& Node::Members() const {
    static const Map none;
    if (!IsNull() && !IsMap()) ThrowExpected("a map");
    return IsNull() ? none : std::get<Map>(value);
}

Node::List& Node::EditItems() {
    // Items() is called first for its check, which throws before a node of another kind is
    // changed.
    if (Items().empty() && IsNull()) value = List();
    return std::get<List>(value);
}

Node::Map& Node::EditMembers() {
    if (Members().empty() && IsNull()) value = Map();
    return std::get<Map>(value);
}

const Node* Node::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == Members().end() ? nullptr : &found->value;
}

const Node& Node::operator[](std::string_view key) const {
    static const Node null;
    const Node* member = Find(key);
    return member ? *member : null;
}

Node& Node::Edit(std::string_view key) {
    Map& members = EditMembers();
    const auto found = std::ranges::find(members, key, &Member::key);
    // Adding a member may reallocate the map, so references from earlier calls to Edit on this
    // node may dangle.
    return found != members.end() ? found->value : members.emplace_back(Member{std::string(key), {}}).value;
}

Node& Node::Set(std::string_view key, Node member) {
    Edit(key) = std::move(member);
    return *this;
}

Node Node::Take(std::string_view key) {
    // Edit would add a missing key, and would throw on a node that is neither a map nor null; this
    // returns null for both.
    if (!Has(key)) return {};
    Node member = std::move(Edit(key));
    std::erase_if(EditMembers(), [&](const Member& other) { return other.key == key; });
    return member;
}

Node& Node::Add(Node item) {
    EditItems().push_back(std::move(item));
    return *this;
}

void Node::Merge(const Node& changes) {
    if (!IsMap() || !changes.IsMap()) {
        *this = changes;
        return;
    }
    // Edit adds missing keys as null, which the merge then replaces. Laying {b: {d: 3}} over {a:
    // 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. A null in `changes` overwrites, and lists are
    // replaced whole.
    for (const auto& [key, change] : changes.Members()) Edit(key).Merge(change);
}

}  // namespace kerbside
