#pragma once

#include "engine/ui/UiRect.h"

namespace kerbside {

class Canvas;

/// The layout pass: sizes each root canvas from the screen, then places every box below it, top down. Layout groups
/// and size fitters change the boxes they drive through here, without counting as a change of layout.
class UiLayout {
public:
    /// Lays out all root canvases if anything changed since the last pass, or always when forced.
    static void Run(bool force = false);
    static bool IsRunning();

    /// Right to left, every box is placed as in a mirror across its parent's vertical centre line, and texts swap
    /// their left and right alignment; subtrees under a FixedDirection keep their layout.
    static void SetRightToLeft(bool rightToLeft);
    static bool IsRightToLeft();

    /// Sets a driven box's anchors, pivot, position and size delta, and works out its rect in `parentRect`.
    static void Drive(UiRect& box, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta,
                      const Rect& parentRect);
    /// The parent's rect, in the parent's own space.
    static Rect ParentRect(const UiRect& box);
    /// The box's children that take part in layout, in sibling order.
    static std::vector<UiRect*> LaidOutChildren(const UiRect& box);

private:
    static void LayOutCanvas(Canvas& canvas);
    static void Place(UiRect& box, const Rect& parentRect, bool mirror);
    static void PlaceChildren(UiRect& box);
};

}  // namespace kerbside
