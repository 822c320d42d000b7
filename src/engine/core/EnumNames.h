#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kerbside {

/// Members of a scoped enum are found by trying the values from -1 up to this. Specialise it for a larger enum.
template <class E>
inline constexpr int EnumLimit = 32;

namespace detail {

/// The compiler prints "Value = Enum::Name;" for a member and "Value = (Enum)7;" for any other number.
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":) ") + 1);
    return text[text.size() - name.size() - 1] == ':' ? name : std::string_view();
}

template <class E, int... Index>
constexpr auto MemberNames(std::integer_sequence<int, Index...>) {
    return std::array{MemberName<static_cast<E>(Index - 1)>()...};
}

/// Entry i names the value i - 1.
template <class E>
inline constexpr auto Names = MemberNames<E>(std::make_integer_sequence<int, EnumLimit<E> + 2>());

}  // namespace detail

/// The member's name, or the number when the value is no member.
template <class E>
std::string EnumName(E value) {
    const size_t index = static_cast<size_t>(value) + 1;
    if (index < detail::Names<E>.size() && !detail::Names<E>[index].empty())
        return std::string(detail::Names<E>[index]);
    return std::to_string(static_cast<int>(value));
}

/// The member of exactly that name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < detail::Names<E>.size() && !name.empty(); ++i) {
        if (detail::Names<E>[i] == name) return static_cast<E>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

/// Every member, in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (size_t i = 0; i < detail::Names<E>.size(); ++i) {
        if (!detail::Names<E>[i].empty()) values.push_back(static_cast<E>(static_cast<int>(i) - 1));
    }
    return values;
}

}  // namespace kerbside
