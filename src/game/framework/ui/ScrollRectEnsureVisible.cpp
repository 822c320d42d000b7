/*
 * Turns an item's place on screen into a normalized scroll position and moves the list there.
 * CenterOnItem does the measuring and passes the result to ScrollToPosition, which sets it at once
 * or starts Glide to spread it over frames. Item and content are both converted to the view's
 * local units, so that a distance can be divided by the hidden length.
 */
#include "game/framework/ui/ScrollRectEnsureVisible.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollRect.h"

namespace kerbside {
namespace {

/// The box's centre in the view's own units.
Vec2 CentreIn(const UiRect& view, const UiRect& box) {
    const std::array<Vec2, 4> corners = box.ScreenCorners();
    return view.ScreenToLocal((corners[0] + corners[2]) * 0.5f);
}

/// The content's size in the view's own units.
Vec2 SizeIn(const UiRect& view, const UiRect& box) {
    const std::array<Vec2, 4> corners = box.ScreenCorners();
    return glm::abs(view.ScreenToLocal(corners[2]) - view.ScreenToLocal(corners[0]));
}

}  // namespace

void ScrollRectEnsureVisible::Describe(Type<ScrollRectEnsureVisible>& type) {
    type.Field("Time", &ScrollRectEnsureVisible::Time).Field("Viewport", &ScrollRectEnsureVisible::Viewport);
}

void ScrollRectEnsureVisible::OnCreate() {
    scrollRect = Get<ScrollRect>();
    if (!Viewport && scrollRect) Viewport = scrollRect->Viewport();
}

void ScrollRectEnsureVisible::CenterOnItem(const UiRect& target) {
    if (!scrollRect || !Viewport || !scrollRect->Content()) return;
    const UiRect& view = *Viewport;
    const Vec2 offset = view.LocalRect().Center() - CentreIn(view, target);
    const Vec2 hidden = SizeIn(view, *scrollRect->Content()) - view.Size();
    Vec2 position = GetScrollPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // Content that just fits, or fits with room to spare, does not scroll on that axis.
        const bool moves = axis == 0 ? scrollRect->Horizontal() : scrollRect->Vertical();
        if (!moves || hidden[axis] <= 1e-3f) continue;
        // Content 500 high in a view of 300 hides 200; an item 50 above the centre gives an offset
        // of -50, so the position rises by 0.25.
        position[axis] -= offset[axis] / hidden[axis];
        if (scrollRect->GetMovement() != ScrollRect::Movement::unrestricted) {
            position[axis] = std::clamp(position[axis], 0.f, 1.f);
        }
    }
    ScrollToPosition(position, Time);
}

void ScrollRectEnsureVisible::ScrollToPosition(Vec2 position, float seconds) {
    if (!scrollRect) return;
    // Ends a glide still under way, which would otherwise go on writing positions towards its old
    // target.
    StopTasks();
    if (seconds <= 0) {
        scrollRect->SetNormalizedPosition(position);
        return;
    }
    Start(Glide(GetScrollPosition(), position, seconds));
}

Task ScrollRectEnsureVisible::Glide(Vec2 from, Vec2 to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        // Qualified because the member `Time` hides the class of that name.
        elapsed += kerbside::Time::RealDelta();
        // The cap at 1 makes the last step land exactly on the target when a frame overshoots the
        // duration.
        scrollRect->SetNormalizedPosition(glm::mix(from, to, std::min(elapsed / seconds, 1.f)));
    }
}

Vec2 ScrollRectEnsureVisible::GetScrollPosition() const {
    return scrollRect ? scrollRect->NormalizedPosition() : Vec2(0);
}

}  // namespace kerbside
