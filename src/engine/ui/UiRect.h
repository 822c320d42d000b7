#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Canvas;

/// The box of a UI element, placed against its parent's box. Anchors are fractions of the parent's box (0,0 bottom
/// left, 1,1 top right); where the two anchors differ the box stretches with the parent. The element's object is moved
/// to its pivot, so rotation and scale of the object turn and grow the box about that point. Every UI element below a
/// Canvas has one; the canvas lays them out when anything changed, and at the latest before the frame is drawn.
///
///     UiRect& badge = object.Add<UiRect>();
///     badge.SetAnchors({1, 1}, {1, 1});            // the parent's top right corner
///     badge.SetPivot({1, 1});
///     badge.SetAnchoredPosition({-16, -16});       // canvas units in from that corner
///     badge.SetSizeDelta({48, 48});
class UiRect : public Component {
public:
    static void Describe(Type<UiRect>& type);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    /// A fraction of the own box: (0.5, 0.5) is its centre.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Canvas units from the anchors' reference point (weighted by the pivot) to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    /// Canvas units that the box is larger than the span between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// Fills the parent, less `inset` canvas units on each side.
    void Stretch(float inset = 0);

    /// In the object's own space, in canvas units: the pivot is at (0, 0).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size delta so that the box has that size along the axis (0 for x, 1 for y).
    void SetSize(int axis, float canvasUnits);
    /// The four corners in screen pixels, bottom left first and anticlockwise.
    std::array<Vec2, 4> ScreenCorners() const;
    /// Whether a point in screen pixels lies in the box.
    bool ContainsScreenPoint(Vec2 pixels) const;
    /// A point in screen pixels in the object's own space, in canvas units.
    Vec2 ScreenToLocal(Vec2 pixels) const;
    Vec2 LocalToScreen(Vec2 local) const;

    /// The nearest canvas at or above this element; null outside one.
    Ref<Canvas> OwningCanvas() const;

    /// Whether the last layout mirrors what lies inside this box left for right, as right-to-left languages read.
    bool Mirrored() const { return mirrored; }
    /// Any change to a box, layout or text bumps this, so that cached layouts know to redo themselves.
    static uint32_t LayoutVersion();
    static void MarkLayoutChanged();

private:
    friend class UiLayout;

    void OnEnable() override { MarkLayoutChanged(); }
    void OnDisable() override { MarkLayoutChanged(); }
    /// Brings the box in line with the canvas, laying out the canvas if anything changed since its last layout.
    void Settle() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Rect rect;  ///< the last layout's result, in own space
    bool mirrored = false;
};

/// Keeps what lies inside its box laid out as written when the interface reads right to left, while the box itself
/// takes its mirrored place: for things placed by the player's own choice of hand, such as the driving controls, or
/// that stand for directions in the world.
class FixedDirection : public Component {
public:
    static void Describe(Type<FixedDirection>&) {}
};

}  // namespace kerbside
