/*
 * Moves a content box inside a viewport by drag, wheel and leftover speed. Drag and wheel input
 * become a wanted offset, Overshoot measures how far that breaks the limits, and MoveContentTo
 * applies the result and raises the change event. While a drag lasts, OnLateFrame measures the
 * content's speed; otherwise Glide uses that speed to coast, spring back or stop. Offsets are kept
 * as if laid out left to right, and are flipped only where the content's anchored position is read
 * or written.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"

namespace kerbside {
namespace {

/// Below this speed, canvas units a second, gliding stops.
constexpr float RestingSpeed = 1;
/// Canvas units past the edge that a spring-back treats as home.
constexpr float SettledOvershoot = 0.01f;
/// How fast the measured speed follows the drag.
constexpr float SpeedFollowRate = 10;

/// How far content dragged `overshoot` past its limit actually goes: less and less as it goes further.
float Rubber(float overshoot, float viewSize) {
    // The result nears `viewSize` but never reaches it, and keeps the sign of `overshoot`. In a
    // view of 200, a pull of 100 gives 1 - 1 / 1.275, about 0.216, so the content goes about 43.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * Sign(overshoot);
}

/// Whether the content is placed as in a mirror, which is when the box it hangs under lays out right to left.
bool PlacedMirrored(const UiRect& content) {
    const Ref<Object> parent = content.Owner().Parent();
    const Ref<UiRect> box = parent ? parent->Get<UiRect>() : nullptr;
    return box && box->Mirrored();
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content, Required)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movement", &ScrollRect::movement)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

Ref<UiRect> ScrollRect::Viewport() const { return viewport ? viewport : Get<UiRect>(); }

Rect ScrollRect::ContentBounds() const {
    const std::array<Vec2, 4> corners = content->ScreenCorners();
    // Starts inside out, so that the first corner replaces both ends.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : corners) {
        // Going through screen space takes in whatever scale or rotation lies between the two
        // boxes; the result is the box around all four corners.
        const Vec2 local = Viewport()->ScreenToLocal(corner);
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    return bounds;
}

// Zero means within the limits. Bounds are read where the content stands now, so `delta` must be
// relative to its present offset. With a view of 0 to 100 and content that would span 10 to 250,
// the answer is -10.
Vec2 ScrollRect::Overshoot(Vec2 delta) const {
    Vec2 back{0};
    if (movement == Movement::unrestricted || !content) return back;
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 pivot = content->Pivot();
    if (PlacedMirrored(*content)) pivot.x = 1 - pivot.x;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        float low = bounds.min[axis] + delta[axis], high = bounds.max[axis] + delta[axis];
        // Content smaller than the view rests against the side of its pivot.
        if (const float spare = view.Size()[axis] - (high - low); spare > 0) {
            // Widens the span to the view's size. Content of 0 to 40 in a view of 0 to 100 with
            // pivot 1 counts as -60 to 40, which gives 60 back and rests it at 60 to 100.
            low -= spare * pivot[axis];
            high += spare * (1 - pivot[axis]);
        }
        if (low > view.min[axis]) {
            back[axis] = view.min[axis] - low;
        } else if (high < view.max[axis]) {
            back[axis] = view.max[axis] - high;
        }
    }
    return back;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no length to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0) return view.min[axis] > bounds.min[axis] ? 1.f : 0.f;
    // A view of 0 to 100 over content from -50 to 250 hides 200, of which 50 lies before the view:
    // 0.25.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

Vec2 ScrollRect::NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    const Rect view = Viewport()->LocalRect(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    Vec2 moved = ContentOffset();
    // Solves NormalizedPosition for the content's low edge and shifts by the difference. The
    // position isn't clamped here, so a value outside 0 to 1 goes past the edge.
    moved[axis] += view.min[axis] - position * hidden - bounds.min[axis];
    MoveContentTo(moved);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

Vec2 ScrollRect::ViewportPoint(Vec2 pixels) const { return Viewport()->ScreenToLocal(pixels); }

Vec2 ScrollRect::ContentOffset() const {
    if (!content) return Vec2(0);
    Vec2 offset = content->AnchoredPosition();
    if (PlacedMirrored(*content)) offset.x = -offset.x;
    return offset;
}

void ScrollRect::SetContentOffset(Vec2 offset) {
    if (!content) return;
    // The same flip as in ContentOffset, so an offset that is read and set again leaves the
    // content in place.
    if (PlacedMirrored(*content)) offset.x = -offset.x;
    content->SetAnchoredPosition(offset);
}

// Holds the axes that may not scroll and raises the event only on a real change. SetContentOffset
// does neither.
void ScrollRect::MoveContentTo(Vec2 position) {
    const Vec2 now = ContentOffset();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    SetContentOffset(position);
    onValueChanged(NormalizedPosition());
}

// Stops a glide before any drag begins. Content past its edge still springs back, because
// `dragging` isn't set yet.
void ScrollRect::OnPotentialDrag(PointerData&) { velocity = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerData& pointer) {
    dragging = true;
    // From the press, so that the content stays under the finger.
    pointerStart = ViewportPoint(pointer.pressPosition);
    contentStart = ContentOffset();
}

void ScrollRect::OnDrag(PointerData& pointer) {
    if (!dragging) return;
    // Worked out from the start of the drag and not from the last frame, so the rubber's
    // shortening doesn't build up from one move to the next.
    Vec2 position = contentStart + ViewportPoint(pointer.position) - pointerStart;
    const Vec2 back = Overshoot(position - ContentOffset());
    position += back;
    if (movement == Movement::elastic) {
        const Vec2 view = Viewport()->LocalRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // `position` is at the limit by now. `back` points inward, so subtracting its rubber
            // length puts the content past the edge again, by less than the pointer went.
            if (back[axis] != 0) position[axis] -= Rubber(back[axis], view[axis]);
        }
    }
    MoveContentTo(position);
}

// Keeps the measured velocity, which Glide carries on from.
void ScrollRect::OnEndDrag(PointerData&) { dragging = false; }

void ScrollRect::OnScroll(PointerData& pointer) {
    Vec2 notches = pointer.scroll;
    // A list that moves one way takes the wheel either way; turning the wheel down moves on to the right.
    if (!horizontal) notches.x = 0;
    if (!vertical) notches = {std::abs(notches.x) > std::abs(notches.y) ? notches.x : -notches.y, 0};
    // With the default sensitivity, a notch of -1 on a vertical list adds 40 to the offset: the
    // content rises and shows what is below.
    Vec2 position = ContentOffset() - Vec2(notches.x, notches.y) * scrollSensitivity;
    if (movement != Movement::unrestricted) position += Overshoot(position - ContentOffset());
    velocity = Vec2(0);
    MoveContentTo(position);
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollRect::OnLateFrame() {
    if (!content) return;
    // The UI goes on while the game is paused.
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        if (inertia) {
            const Vec2 measured = (ContentOffset() - lastPosition) / seconds;
            // Blending evens out jumps between frames: a frame of 0.02 seconds takes a fifth of
            // the new measurement.
            velocity = Lerp(velocity, measured, seconds * SpeedFollowRate);
        }
    } else {
        Glide(seconds);
    }
    // Kept up while gliding too, so the first measurement of a drag spans one frame and not the
    // time since the last drag.
    lastPosition = ContentOffset();
}

void ScrollRect::Glide(float seconds) {
    const Vec2 back = Overshoot(Vec2(0));
    if (back == Vec2(0) && velocity == Vec2(0)) return;
    const Vec2 start = ContentOffset();
    Vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        // A reference into `velocity`, so what is done to the speed here lasts into the next
        // frame.
        float& speed = velocity[axis];
        if (!Moves(axis)) {
            speed = 0;
        } else if (movement == Movement::elastic && back[axis] != 0) {
            const bool home = std::abs(back[axis]) < SettledOvershoot;
            position[axis] = home ? position[axis] + back[axis]
                                  : SmoothDamp(position[axis], position[axis] + back[axis], speed, elasticity, seconds);
        } else if (inertia) {
            // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000
            // is 135 after one second, however many frames that took.
            speed *= std::pow(decelerationRate, seconds);
            position[axis] += speed * seconds;
        } else {
            speed = 0;
        }
        if (std::abs(speed) < RestingSpeed) speed = 0;
    }
    // Checked after the move, so a fast glide ends exactly at the edge. It also loses its speed
    // there, or it would push against the edge in later frames.
    if (movement == Movement::clamped) {
        const Vec2 stop = Overshoot(position - start);
        position += stop;
        for (int axis = 0; axis < 2; ++axis) {
            if (stop[axis] != 0) velocity[axis] = 0;
        }
    }
    MoveContentTo(position);
}

}  // namespace kerbside
