#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace kerbside {

/// The UI theme's entries for code: "color.accent", "radius.button", "type.body". Templates reach the same entries as
/// `=color.accent`. A missing or mistyped entry is a ContentError that names it.
namespace Theme {

Color GetColor(std::string_view entry);
float Number(std::string_view entry);

}  // namespace Theme
}  // namespace kerbside
