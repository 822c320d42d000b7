/*
 * Turns a sorting layer's name into a signed drawing order by finding its place in a list from the
 * resources.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace kerbside {

int SortingLayerNamed(std::string_view name) {
    const auto layers = Resources::LoadData("sortinglayers");
    if (!layers) return 0;
    const Node::List& names = layers->Items();
    const auto place = [&](std::string_view wanted) { return std::ranges::find(names, Node(wanted)) - names.begin(); };
    const auto found = place(name);
    const auto base = std::min(place(DefaultSortingLayer), static_cast<std::ptrdiff_t>(names.size()));
    if (found == static_cast<std::ptrdiff_t>(names.size())) {
        // The default may be left out of the list, so its absence is not worth a warning.
        if (name != DefaultSortingLayer) Log::Warning("there is no sorting layer {}", name);
        return 0;
    }
    // In the list Ground, Default, Signs, Ground gives -1 and Signs 1.
    return static_cast<int>(found - base);
}

}  // namespace kerbside
