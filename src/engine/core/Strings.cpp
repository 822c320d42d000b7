/*
 * Trims, splits, joins, replaces, re-cases and parses UTF-8 text. Case mapping goes through code
 * points: the text is decoded, each character is mapped alone, and the result is encoded again.
 * Number parsing shares one template that returns nothing unless the whole trimmed text is a
 * finite number.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace kerbside {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading '+', so one is dropped here. "+-5" keeps its plus and is
    // therefore rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // `end != last` refuses "12px". Values out of range arrive as an error, while "inf" and "nan"
    // parse as reals and need the finite test.
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    // `text` must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return ReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in `text` and starts the next character: E2 82
        // 41 gives U+FFFD and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses characters written with more bytes than they need, such as E0 80 80 for zero, as
    // well as surrogates.
    return character < Smallest[following] || character > 0x10FFFF || surrogate ? ReplacementCharacter : character;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made once and kept for the whole run. Passing a locale explicitly leaves the process's own
    // locale alone; "C" is the fallback where "C.UTF-8" is not installed.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    static const locale_t tables = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(character, tables);
    return EncodeUtf8(characters);
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Inserted text is not searched again: replacing
    // "aa" by "a" in "aaa" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

// Mapping one character to one cannot lengthen text, so ß is still there afterwards and is
// replaced separately: "straße" becomes "STRASSE".
std::string ToUpper(std::string_view text) { return Replace(MapCase(text, towupper_l), "ß", "SS"); }
std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(TakeCharacter(text));
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char Lead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // For é (U+00E9) `following` is 1: the lead is 0xC0 | 3 = C3, and the loop adds 0x80 |
        // 0x29 = A9.
        bytes.push_back(static_cast<char>(Lead[following] | character >> 6 * following));
        for (int i = following - 1; i >= 0; --i) bytes.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
    }
    return bytes;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace kerbside
