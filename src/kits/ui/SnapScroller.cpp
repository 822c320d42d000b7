/*
 * Turns a scroll view into a strip that rests with an item centred. Each frame OnFrame lists the
 * active items, measures how far each is from the centre, passes that to the Measured hook, and
 * then either leaves the strip to the player or moves it. ScrollTo only leaves a request for
 * OnFrame to glide to, while SnapTo moves at once. Both routes end in Settle, which announces a
 * newly centred item to the Snapped hook and then to onSnapped. The magnifying variant uses the
 * two hooks to scale items, gate their taps and switch on their toggles.
 */
#include "kits/ui/SnapScroller.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"

namespace kerbside {
namespace {

/// Canvas units from the centre at which an item counts as centred.
constexpr float SettledDistance = 0.5f;

Vec2 CentreOf(const UiRect& box) {
    const std::array<Vec2, 4> corners = box.ScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// The second modulo brings negative indices into range: with 5 items, -1 gives -1 + 5 = 4, and 5
// gives 0. An empty strip gives 0 rather than dividing by zero.
int Wrapped(int index, int count) { return count == 0 ? 0 : ((index % count) + count) % count; }

}  // namespace

void SnapScroller::Describe(Type<SnapScroller>& type) {
    type.Field("center", &SnapScroller::center)
        .Field("startAt", &SnapScroller::startAt)
        .Field("glideRate", &SnapScroller::glideRate)
        .Field("snapSpeed", &SnapScroller::snapSpeed)
        .Field("onSnapped", &SnapScroller::onSnapped)
        .Method("ScrollTo", &SnapScroller::ScrollTo)
        .Method("SnapTo", &SnapScroller::SnapTo)
        .Method("Next", &SnapScroller::Next)
        .Method("Previous", &SnapScroller::Previous);
}

void SnapScroller::OnEnable() {
    scroll = Get<ScrollRect>();
    // The strip keeps itself within its items.
    if (scroll) scroll->SetMovement(ScrollRect::Movement::unrestricted);
}

void SnapScroller::OnStart() {
    if (startAt >= 0) SnapTo(startAt);
}

// Only a purely vertical view uses y; one that scrolls both ways, or none at all, uses x.
int SnapScroller::Axis() const { return scroll && scroll->Vertical() && !scroll->Horizontal() ? 1 : 0; }

std::vector<Ref<UiRect>> SnapScroller::Items() const {
    std::vector<Ref<UiRect>> items;
    if (!scroll || !scroll->Content()) return items;
    for (const Ref<Object>& child : scroll->Content()->Owner().Children()) {
        if (const Ref<UiRect> box = child->Get<UiRect>(); box && child->IsActive()) items.push_back(box);
    }
    return items;
}

int SnapScroller::ItemCount() const { return static_cast<int>(Items().size()); }

// Each offset is what Move must add to centre that item: with the centre at 0, an item at 30 gives
// -30. Callers check `scroll` first, as it is used here unchecked.
std::vector<float> SnapScroller::Offsets(const std::vector<Ref<UiRect>>& items) const {
    const Ref<UiRect> viewport = scroll->Viewport();
    const Vec2 middle = center ? viewport->ScreenToLocal(CentreOf(*center)) : viewport->LocalRect().Center();
    std::vector<float> offsets;
    for (const Ref<UiRect>& item : items) {
        offsets.push_back(middle[Axis()] - viewport->ScreenToLocal(CentreOf(*item))[Axis()]);
    }
    return offsets;
}

void SnapScroller::ScrollTo(int index) { requested = Wrapped(index, ItemCount()); }

void SnapScroller::SnapTo(int index) {
    const std::vector<Ref<UiRect>> items = Items();
    if (items.empty() || !scroll) return;
    const int at = Wrapped(index, static_cast<int>(items.size()));
    Move(Offsets(items)[static_cast<size_t>(at)]);
    Settle(at);
}

void SnapScroller::Move(float canvasUnits) {
    Vec2 position = scroll->ContentOffset();
    position[Axis()] += canvasUnits;
    scroll->SetContentOffset(position);
}

// OnFrame comes here on every frame at rest, so an unchanged index must not raise the event again.
// The request is cleared and `selected` set before the callbacks, so a handler reads the new
// selection and may ask for another scroll.
void SnapScroller::Settle(int index) {
    requested = -1;
    if (index == selected) return;
    selected = index;
    Snapped(*Items()[static_cast<size_t>(index)]);
    onSnapped(index);
}

void SnapScroller::OnFrame() {
    if (!scroll || !scroll->Content()) return;
    const std::vector<Ref<UiRect>> items = Items();
    if (items.empty()) return;
    const std::vector<float> offsets = Offsets(items);
    // The projection compares distances whatever their sign; on a tie the earlier item wins.
    nearest =
        static_cast<int>(std::ranges::min_element(offsets, {}, [](float o) { return std::abs(o); }) - offsets.begin());
    Measured(items, offsets);

    if (scroll->IsDragging()) {
        requested = -1;
        return;
    }
    // Without a request the strip coasts until it is slower than `snapSpeed`; a request takes over
    // at any speed.
    if (requested < 0 && std::abs(scroll->Velocity()[Axis()]) >= snapSpeed) return;
    // Items may have gone since the request was made: a request for 7 with 5 items left becomes 4.
    const int target = requested >= 0 ? std::min(requested, static_cast<int>(items.size()) - 1) : nearest;
    scroll->StopMovement();
    const float offset = offsets[static_cast<size_t>(target)];
    if (std::abs(offset) < SettledDistance) {
        Move(offset);
        Settle(target);
        return;
    }
    // Covers a share of what remains, so the glide slows as it nears. At a rate of 8, a 0.025 s
    // frame covers a fifth; the clamp keeps a frame over 0.125 s from overshooting.
    Move(offset * Clamp01(Time::RealDelta() * glideRate));
}

void MagnifyScroller::Describe(Type<MagnifyScroller>& type) {
    type.Extends<SnapScroller>()
        .Field("magnification", &MagnifyScroller::magnification)
        .Field("reach", &MagnifyScroller::reach)
        .Field("centerInteractable", &MagnifyScroller::centerInteractable);
}

void MagnifyScroller::Measured(const std::vector<Ref<UiRect>>& items, const std::vector<float>& offsets) {
    for (size_t i = 0; i < items.size(); ++i) {
        UiRect& item = *items[i];
        const float length = reach > 0 ? reach : item.Size()[Axis()];
        // With a length of 100, an item 25 away has nearness 0.75, and a magnification of 1.25
        // scales it by 1.1875. A zero length leaves the scale at 1 and avoids the division.
        const float nearness = length > 0 ? Clamp01(1 - std::abs(offsets[i]) / length) : 0;
        const float scale = 1 + (magnification - 1) * nearness;
        item.Owner().SetLocalScale({scale, scale, 1});
        if (!centerInteractable) continue;
        if (const Ref<CanvasGroup> group = item.Get<CanvasGroup>())
            group->SetInteractable(static_cast<int>(i) == Nearest());
    }
}

void MagnifyScroller::Snapped(const UiRect& item) {
    if (const Ref<Toggle> toggle = item.Get<Toggle>()) toggle->SetIsOn(true);
}

}  // namespace kerbside
