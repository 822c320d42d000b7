/*
 * Computes the rectangles of all UI boxes, from each root canvas down to its children. A pass runs
 * only when forced, or when the layout version or screen size differs from the last pass, and a
 * flag keeps passes from nesting. A parent's rectangle is settled before its children are placed,
 * since theirs derive from it; a layout group first rewrites its children's settings, and the
 * ordinary placing then reads them. Right-to-left mirroring is handed down the same way, until a
 * FixedDirection stops it.
 */
#include "engine/ui/UiLayout.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

// Returns the rectangle around the box's own pivot and gives the pivot's place in the parent's
// space. In a parent from 0 to 200, anchors at 0.5, pivot 0.5, position 10 and size delta 100 give
// -50 to 50 with the pivot at 110. With anchors 0 and 1 the delta adds to the parent's width: -20
// gives 180.
Rect RectInParent(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta, const Rect& parent,
                  Vec2& pivotInParent) {
    const Vec2 low = parent.min + anchorMin * parent.Size();
    const Vec2 high = parent.min + anchorMax * parent.Size();
    const Vec2 size = high - low + sizeDelta;
    pivotInParent = low + (high - low) * pivot + position;
    return {-pivot * size, (Vec2(1) - pivot) * size};
}

// Keeps z, and writes only when x or y differs.
void MoveTo(Object& object, Vec2 position) {
    const Vec3 now = object.LocalPosition();
    if (now.x != position.x || now.y != position.y) object.SetLocalPosition({position, now.z});
}

/// Process-wide, like the language it follows.
bool rightToLeft = false;

struct Mirror {
    Vec2 anchorMin, anchorMax, pivot, position;
};

/// The box's settings as placed in a mirror across the parent's vertical centre line.
Mirror MirroredX(const UiRect& box, bool mirror) {
    if (!mirror) return {box.AnchorMin(), box.AnchorMax(), box.Pivot(), box.AnchoredPosition()};
    return {{1 - box.AnchorMax().x, box.AnchorMin().y},
            {1 - box.AnchorMin().x, box.AnchorMax().y},
            {1 - box.Pivot().x, box.Pivot().y},
            {-box.AnchoredPosition().x, box.AnchoredPosition().y}};
}

// Clears the flag on leaving the scope, also by an exception; a flag left set would block all
// later passes.
struct Flag {
    explicit Flag(bool& flag) : flag(flag) { flag = true; }
    ~Flag() { flag = false; }
    bool& flag;
};

}  // namespace

void UiLayout::SetRightToLeft(bool value) {
    if (rightToLeft == value) return;
    rightToLeft = value;
    UiRect::MarkLayoutChanged();
}

bool UiLayout::IsRightToLeft() { return rightToLeft; }

// Also true when there is no UI system.
bool UiLayout::IsRunning() {
    const UiSystem* ui = Engine::Current().Find<UiSystem>();
    return !ui || ui->Layout().running;
}

void UiLayout::Run(bool force) {
    UiSystem* ui = Engine::Current().Find<UiSystem>();
    if (!ui || ui->Layout().running) return;
    UiSystem::LayoutState& state = ui->Layout();
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    if (!force && state.laidOutVersion == state.version && state.laidOutScreen == screen) return;
    const Flag busy(state.running);
    for (const Ref<Canvas>& canvas : ui->RootCanvases()) LayOutCanvas(*canvas);
    // Read after the pass, so version changes made by the layout itself do not cause another one.
    state.laidOutVersion = state.version;
    state.laidOutScreen = screen;
}

void UiLayout::LayOutCanvas(Canvas& canvas) {
    Object& object = canvas.Owner();
    const Ref<UiRect> root = object.Get<UiRect>();
    if (!root) return;
    const float scale = canvas.ScaleFactor();
    const Vec2 size = canvas.Size();
    // The canvas covers the screen whatever its object hangs under: its world space is the screen's pixels.
    const Ref<Object> parent = object.Parent();
    const Vec3 above = parent ? parent->Scale() : Vec3(1);
    // Divides out the parent's scale: a canvas scale of 2 under a parent scaled by 4 needs a local
    // scale of 0.5.
    const Vec3 local(scale / above.x, scale / above.y, 1 / above.z);
    if (Distance(object.LocalScale(), local) > 1e-6f) object.SetLocalScale(local);
    if (object.Rotation() != Quat()) object.SetRotation(Quat());
    const Vec3 position(root->pivot * Screen::Size(), 0);
    // The tolerance keeps rounding differences from moving the object on each pass.
    if (Distance(object.Position(), position) > 1e-4f) object.SetPosition(position);
    root->rect = {-root->pivot * size, (Vec2(1) - root->pivot) * size};
    root->mirrored = rightToLeft && !object.Get<FixedDirection>();
    PlaceChildren(*root);
}

void UiLayout::Place(UiRect& box, const Rect& parentRect, bool mirror) {
    // The box itself flows with its parent; a FixedDirection keeps what lies inside it as written.
    const Mirror placed = MirroredX(box, mirror);
    box.mirrored = mirror && !box.Get<FixedDirection>();
    Vec2 pivotAt;
    box.rect = RectInParent(placed.anchorMin, placed.anchorMax, placed.pivot, placed.position, box.sizeDelta,
                            parentRect, pivotAt);
    MoveTo(box.Owner(), pivotAt);
    if (const Ref<ContentSizeFitter> fitter = box.Get<ContentSizeFitter>(); fitter && fitter->IsRunning()) {
        // Asked only now, because a preferred size can depend on the box's present width, as the
        // height of wrapped text does.
        const Vec2 wanted = PreferredSizeOf(box);
        const Vec2 span = (box.anchorMax - box.anchorMin) * parentRect.Size();
        // The size is anchor span plus delta, so the span is taken off: 120 wanted over a span of
        // 200 stores -80. This overwrites the box's own setting.
        if (fitter->Horizontal() == ContentSizeFitter::Fit::preferred) box.sizeDelta.x = wanted.x - span.x;
        if (fitter->Vertical() == ContentSizeFitter::Fit::preferred) box.sizeDelta.y = wanted.y - span.y;
        box.rect = RectInParent(placed.anchorMin, placed.anchorMax, placed.pivot, placed.position, box.sizeDelta,
                                parentRect, pivotAt);
        MoveTo(box.Owner(), pivotAt);
    }
    PlaceChildren(box);
}

void UiLayout::PlaceChildren(UiRect& box) {
    if (const Ref<LayoutGroup> group = box.Get<LayoutGroup>(); group && group->IsRunning()) {
        // The group reads the children's present sizes where it does not set them.
        for (UiRect* child : LaidOutChildren(box)) {
            Vec2 pivotAt;
            child->rect = RectInParent(child->anchorMin, child->anchorMax, child->pivot, child->anchoredPosition,
                                       child->sizeDelta, box.rect, pivotAt);
        }
        group->Arrange(box);
    }
    // Covers children that the group passes over too, such as those that ignore layout; inactive
    // ones and disabled boxes keep their old rectangles.
    for (int i = 0; i < box.Owner().ChildCount(); ++i) {
        Object& child = box.Owner().Child(i);
        if (!child.IsActive()) continue;
        if (const Ref<UiRect> rect = child.Get<UiRect>(); rect && rect->IsEnabled())
            Place(*rect, box.rect, box.mirrored);
    }
}

// The children a group arranges, in sibling order. The pointers are not owning and hold only while
// the children exist.
std::vector<UiRect*> UiLayout::LaidOutChildren(const UiRect& box) {
    std::vector<UiRect*> children;
    for (int i = 0; i < box.Owner().ChildCount(); ++i) {
        Object& child = box.Owner().Child(i);
        if (!child.IsActive()) continue;
        const Ref<UiRect> rect = child.Get<UiRect>();
        if (!rect || !rect->IsEnabled()) continue;
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (element && element->IsRunning() && element->IgnoresLayout()) continue;
        children.push_back(rect.Get());
    }
    return children;
}

// Stores the settings along with the rectangle, because Place derives the rectangle from them
// again. The object itself is not moved here.
void UiLayout::Drive(UiRect& box, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta,
                     const Rect& parentRect) {
    box.anchorMin = anchorMin;
    box.anchorMax = anchorMax;
    box.pivot = pivot;
    box.anchoredPosition = position;
    box.sizeDelta = sizeDelta;
    Vec2 pivotAt;
    box.rect = RectInParent(anchorMin, anchorMax, pivot, position, sizeDelta, parentRect, pivotAt);
}

// Without a box above, the screen stands in, with its corner at 0, 0.
Rect UiLayout::ParentRect(const UiRect& box) {
    const Ref<Object> parent = box.Owner().Parent();
    const Ref<UiRect> parentBox = parent ? parent->Get<UiRect>() : nullptr;
    if (!parentBox) return {{0, 0}, Screen::Size()};
    return parentBox->rect;
}

}  // namespace kerbside
