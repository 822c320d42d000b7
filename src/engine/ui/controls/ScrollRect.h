#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class UiRect;

/// A view onto content larger than itself, moved by dragging or by the wheel. On release the content glides on and
/// slows (inertia); past its edge it gives like rubber and springs back (elastic), or it stops there (clamped).
/// The content is a child of the viewport (the scroll view's own box unless set), usually under a Mask.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    enum class Movement { unrestricted, elastic, clamped };

    static void Describe(Type<ScrollRect>& type);

    Ref<UiRect> Content() const { return content; }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    Movement GetMovement() const { return movement; }
    void SetMovement(Movement value) { movement = value; }
    Ref<UiRect> Viewport() const;
    /// Where the content shows, canvas units from its anchored place. Laid out right to left, it moves the other way
    /// from its anchored position, so that scrolling reads the same in either direction.
    Vec2 ContentOffset() const;
    void SetContentOffset(Vec2 offset);
    /// 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    /// Canvas units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragging; }
    Event<Vec2>& OnValueChanged() { return onValueChanged; }

    void OnPotentialDrag(PointerData& pointer) override;
    void OnBeginDrag(PointerData& pointer) override;
    void OnDrag(PointerData& pointer) override;
    void OnEndDrag(PointerData& pointer) override;
    void OnScroll(PointerData& pointer) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's box in the viewport's own space, canvas units.
    Rect ContentBounds() const;
    /// How far the content, if moved by `delta`, would have to move back to be within its limits.
    Vec2 Overshoot(Vec2 delta) const;
    Vec2 ViewportPoint(Vec2 pixels) const;
    void MoveContentTo(Vec2 position);
    void Glide(float seconds);

    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::elastic;
    float elasticity = 0.1f;  ///< seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< the share of the speed left after a second
    float scrollSensitivity = 40;     ///< canvas units per wheel notch
    Event<Vec2> onValueChanged;

    bool dragging = false;
    Vec2 velocity{0};
    Vec2 pointerStart{0};  ///< in the viewport's space
    Vec2 contentStart{0};
    Vec2 lastPosition{0};
};

}  // namespace kerbside
