#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr int MostDigits = 15;

struct NumberStyle {
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

NumberStyle ParseStyle(std::string_view style) {
    const auto digits = [&](int usual) { return std::clamp(ParseInt(style.substr(1)).value_or(usual), 0, MostDigits); };
    switch (style.front()) {
        case 'D':
        case 'd': return {.wholeDigits = digits(1)};
        case 'F':
        case 'f': return {.fewestDecimals = digits(2), .mostDecimals = digits(2)};
        case 'N':
        case 'n': return {.fewestDecimals = digits(2), .mostDecimals = digits(2), .grouped = true};
    }
    const size_t point = style.find('.');
    const std::string_view whole = style.substr(0, point);
    const std::string_view decimals = point == style.npos ? "" : style.substr(point + 1, MostDigits);
    return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
            static_cast<int>(decimals.size()), Contains(whole, ",")};
}

/// "1234567" gives "1,234,567".
std::string Grouped(std::string_view digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

/// Shown numbers round halves away from zero, as a reader expects.
std::string Styled(long double number, const NumberStyle& style) {
    if (!std::isfinite(number)) return fmt::format("{}", number);
    const long double scaled = std::round(std::abs(number) * std::pow(10.L, style.mostDecimals));
    const std::string digits = fmt::format("{:0{}.0f}", scaled, std::max(1, style.wholeDigits) + style.mostDecimals);
    const std::string_view whole = std::string_view(digits).substr(0, digits.size() - style.mostDecimals);
    std::string_view decimals = std::string_view(digits).substr(whole.size());

    while (std::ssize(decimals) > style.fewestDecimals && decimals.back() == '0') decimals.remove_suffix(1);
    const std::string shownWhole = style.grouped ? Grouped(whole) : std::string(whole);
    return fmt::format("{}{}{}{}", number < 0 && scaled > 0 ? "-" : "", shownWhole, decimals.empty() ? "" : ".",
                       decimals);
}

std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArg> values) {
    const size_t colon = hole.find(':');
    const int index = ParseInt(hole.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(values)) return std::nullopt;
    return ToText(values[index], colon == hole.npos ? "" : hole.substr(colon + 1));
}

}  // namespace

std::string ToText(const FormatArg& value, std::string_view style) {
    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                if (!style.empty()) return Styled(held, ParseStyle(style));
            }
            return fmt::format("{}", held);
        },
        value.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = !escaped && pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        if (const auto filled = close == pattern.npos ? std::nullopt : FillHole(pattern.substr(1, close - 1), values)) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(escaped ? 2 : 1);
        }
    }
    return text;
}

}  // namespace kerbside
