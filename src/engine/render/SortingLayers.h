#pragma once

#include <string_view>

namespace kerbside {

/// The name every drawable starts on.
inline constexpr std::string_view DefaultSortingLayer = "Default";

/// Where see-through surfaces of a sorting layer draw: the layer's place in the list "sortinglayers" of the
/// resources, counted from "Default" (so layers listed before it draw under it). An unknown name is "Default", with a
/// warning; a run without the list knows only "Default".
int SortingLayerNamed(std::string_view name);

}  // namespace kerbside
