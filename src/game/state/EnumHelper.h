#pragma once

#include <string_view>

#include "engine/core/EnumNames.h"

namespace kerbside {

/// Turns a stored or configured name back into an enumeration value.
struct EnumHelper {
    /// The member named exactly `text` (case matters; numbers are not names), else `defaultValue`.
    template <class T>
    static T ToEnum(std::string_view text, T defaultValue) {
        return ParseEnum<T>(text).value_or(defaultValue);
    }
};

}  // namespace kerbside
