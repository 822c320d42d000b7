/*
 * Stores how a box is placed against its parent and answers where it ended up. Setters only record
 * the value and bump the shared layout version; nothing moves until a layout pass runs. Queries
 * that depend on the result go through Settle first, so a change can be read back at once.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {

void UiRect::Describe(Type<UiRect>& type) {
    type.Property("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin)
        .Property("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax)
        .Property("pivot", &UiRect::Pivot, &UiRect::SetPivot)
        .Property("anchoredPosition", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
        .Property("sizeDelta", &UiRect::SizeDelta, &UiRect::SetSizeDelta);
}

void UiRect::SetAnchorMin(Vec2 value) {
    anchorMin = value;
    MarkLayoutChanged();
}

void UiRect::SetAnchorMax(Vec2 value) {
    anchorMax = value;
    MarkLayoutChanged();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkLayoutChanged();
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    MarkLayoutChanged();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    MarkLayoutChanged();
}

void UiRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    MarkLayoutChanged();
}

void UiRect::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = Vec2(-2 * inset);
    MarkLayoutChanged();
}

// Fits the parent's present size only: with anchors at 0 and 1 in a parent 800 wide, asking for
// 300 stores 300 - 800 = -500, and the box still grows with the parent. Where the anchors meet,
// the span is 0 and the delta is the size itself.
void UiRect::SetSize(int axis, float canvasUnits) {
    const Rect parent = UiLayout::ParentRect(*this);
    const float span = (anchorMax[axis] - anchorMin[axis]) * parent.Size()[axis];
    sizeDelta[axis] = canvasUnits - span;
    MarkLayoutChanged();
}

// Gives 0 without a UiSystem; the system's own count starts at 1.
uint32_t UiRect::LayoutVersion() {
    const UiSystem* ui = Engine::Current().Find<UiSystem>();
    return ui ? ui->Layout().version : 0;
}

void UiRect::MarkLayoutChanged() {
    if (UiSystem* ui = Engine::Current().Find<UiSystem>()) ++ui->Layout().version;
}

Rect UiRect::LocalRect() const {
    Settle();
    return rect;
}

// During a pass, starting another from here would recurse, so callers get the values reached so
// far.
void UiRect::Settle() const {
    if (!UiLayout::IsRunning()) UiLayout::Run();
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    const Rect box = LocalRect();
    return {LocalToScreen(box.min), LocalToScreen({box.max.x, box.min.y}), LocalToScreen(box.max),
            LocalToScreen({box.min.x, box.max.y})};
}

// Tested in the box's own space, so a turned or scaled box is hit by its true shape. Points on the
// edges count as inside.
bool UiRect::ContainsScreenPoint(Vec2 pixels) const {
    const Rect box = LocalRect();
    const Vec2 local = ScreenToLocal(pixels);
    return local.x >= box.min.x && local.x <= box.max.x && local.y >= box.min.y && local.y <= box.max.y;
}

// Settles first because layout moves the object whose transform is used here.
Vec2 UiRect::ScreenToLocal(Vec2 pixels) const {
    Settle();
    return Vec2(Owner().PointToLocal({pixels, 0}));
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
    Settle();
    return Vec2(Owner().PointToWorld({local, 0}));
}

Ref<Canvas> UiRect::OwningCanvas() const { return Owner().GetInParents<Canvas>(); }

}  // namespace kerbside
