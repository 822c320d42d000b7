#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UiLayout.h"

/// Sums shared by the layout groups.
namespace kerbside::placing {

/// How far along the spare room a child sits: x from the left, y from the top.
inline Vec2 AlignmentFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

inline Rect Inner(const Rect& rect, const Padding& padding) {
    return {{rect.min.x + padding.left, rect.min.y + padding.bottom},
            {rect.max.x - padding.right, rect.max.y - padding.top}};
}

/// Places a child so that its box spans `min` to `min + size` in the parent's own space.
inline void PlaceAt(UiRect& child, Vec2 min, Vec2 size, const Rect& parentRect) {
    const Vec2 pivot = child.Pivot();
    UiLayout::Drive(child, {0, 0}, {0, 0}, pivot, min + pivot * size - parentRect.min, size, parentRect);
}

}  // namespace kerbside::placing
