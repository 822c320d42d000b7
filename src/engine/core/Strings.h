#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8, and nothing here depends on the player's locale.
namespace kerbside {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The whole text must be the number, apart from surrounding space and a leading '+'. Reals must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Lets a map with string keys be searched by a string_view without a copy.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace kerbside
