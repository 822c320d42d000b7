#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Positional formats, for patterns that are data (localised texts, scene fields). Code uses fmt for its own.
namespace kerbside {

/// A value to put into a pattern.
struct FormatArg {
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}

    std::variant<int64_t, float, double, std::string> value;
};

/// One value in a style: "" (shortest), "D2" (digits), "F1" (decimals), "n2" (decimals and thousands separators), or
/// a picture such as "00", "0.0", "#,##0" and "0.##". Text ignores the style.
std::string ToText(const FormatArg& value, std::string_view style = {});

/// Fills "{0}" and "{1:D2}"; "{{" and "}}" are braces. A hole without a value stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> values);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... values) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(values)...});
}

}  // namespace kerbside
