#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside::garage {

/// The key's text in the current language, or the key itself.
inline std::string Tr(std::string_view key) { return GlobalLocalisation::GetText(key, {}, true).value_or(""); }

/// The key's text with a number in its placeholder; the number alone when the key has no text.
inline std::string Tr(std::string_view key, int number) {
    const std::vector<FormatArg> arguments{number};
    return GlobalLocalisation::FormatText(key, arguments).value_or(std::to_string(number));
}

}  // namespace kerbside::garage
