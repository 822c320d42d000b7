/*
 * Checks bundle names character by character before they are used as file names, and escapes text
 * for use in an address. The two functions are independent: escaping accepts any bytes and does
 * not check that the name is plain.
 */
#include "game/catalogue/BundleNames.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr size_t LongestName = 64;

/// The stems of the game's own files and folders in the data folder, which a bundle may never replace.
constexpr std::array<std::string_view, 8> Reserved{"prefs", "settings", "analytics", "linux",
                                                   "logs",  "cache",    "alsoplay",  "lock"};

bool IsNameCharacter(char c) {
    // Spelled out as ASCII ranges, so the answer does not depend on the locale and bytes above 127
    // fail.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsUnreserved(char c) { return IsNameCharacter(c) || c == '.' || c == '~'; }

}  // namespace

bool IsPlainBundleName(std::string_view name) {
    if (name.empty() || name.size() > LongestName || name.front() == '-') return false;
    if (!std::ranges::all_of(name, IsNameCharacter)) return false;
    // The name is lowered before the search, so "Prefs" is refused just like "prefs"; the entries
    // in `Reserved` must therefore be lower case.
    return std::ranges::find(Reserved, ToLower(name)) == Reserved.end();
}

std::string EscapeForAddress(std::string_view name) {
    std::string escaped;
    for (const char c : name) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers where `char`
            // is signed. A space becomes "%20".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace kerbside
