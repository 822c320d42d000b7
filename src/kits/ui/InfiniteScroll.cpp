#include "kits/ui/InfiniteScroll.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollRect.h"

namespace kerbside {

void InfiniteScroll::Describe(Type<InfiniteScroll>& type) {
    type.Field("spacing", &InfiniteScroll::spacing).Method("Init", &InfiniteScroll::Init);
}

void InfiniteScroll::Init() {
    scroll = Get<ScrollRect>();
    // Content of no size of its own would be held back by the scroll view's edges.
    if (scroll) scroll->SetMovement(ScrollRect::Movement::unrestricted);
    Wrap();
}

int InfiniteScroll::Axis() const { return scroll && scroll->Vertical() && !scroll->Horizontal() ? 1 : 0; }

std::vector<Ref<UiRect>> InfiniteScroll::Items() const {
    std::vector<Ref<UiRect>> items;
    if (!scroll || !scroll->Content()) return items;
    for (const Ref<Object>& child : scroll->Content()->Owner().Children())
        if (const Ref<UiRect> box = child->Get<UiRect>(); box && child->IsActive()) items.push_back(box);
    return items;
}

float InfiniteScroll::LoopLength() const {
    float length = 0;
    for (const Ref<UiRect>& item : Items()) length += item->Size()[Axis()] + spacing;
    return length;
}

void InfiniteScroll::Wrap() {
    const std::vector<Ref<UiRect>> items = Items();
    const float loop = LoopLength();
    if (items.empty() || loop <= 0) return;
    const int axis = Axis();
    // Down a vertical strip the order runs against the axis.
    const float forward = axis == 1 ? -1.f : 1.f;
    UiRect& content = *scroll->Content();
    // Kept within one loop of its start, which shows the same, so that the numbers stay small.
    Vec2 offset = content.AnchoredPosition();
    offset[axis] -= loop * std::round(offset[axis] / loop);
    content.SetAnchoredPosition(offset);
    float along = 0;
    for (const Ref<UiRect>& item : items) {
        const float length = item->Size()[axis];
        float place = forward * (along + length * 0.5f);
        place -= loop * std::round((place + offset[axis]) / loop);
        item->SetAnchorMin({0.5f, 0.5f});
        item->SetAnchorMax({0.5f, 0.5f});
        item->SetPivot({0.5f, 0.5f});
        Vec2 position = item->AnchoredPosition();
        position[axis] = place;
        position[1 - axis] = 0;
        item->SetAnchoredPosition(position);
        along += length + spacing;
    }
}

}  // namespace kerbside
