/*
 * Moves a scroll list's content a little each frame until the chosen element sits at its snap
 * position. OnCreate looks up the content and collects its children, and OnFrame then calls
 * ScrollToElementByIndex for as long as canMove is set. Arrival clears canMove, so a new index
 * alone does not move the list: the flag has to be set again.
 */
#include "game/shell/ListScrollers.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollRect.h"

namespace kerbside {
namespace {

constexpr float EaseRate = 5.5f;          // of the remaining distance, per second
constexpr float ArrivedDistance = 0.05f;  // canvas units from the target at which the easing stops

}  // namespace

void ScrollRectSnapElement::Describe(Type<ScrollRectSnapElement>& type) {
    type.Field("_arrayOfElements", &ScrollRectSnapElement::_arrayOfElements)
        .Field("isHorizontal", &ScrollRectSnapElement::isHorizontal)
        .Field("snapFactor", &ScrollRectSnapElement::snapFactor)
        .Field("scrollSpeed", &ScrollRectSnapElement::scrollSpeed)
        .Property("canMove", &ScrollRectSnapElement::CanMove, &ScrollRectSnapElement::SetCanMove)
        .Property("currentIndex", &ScrollRectSnapElement::currentIndex, &ScrollRectSnapElement::SetcurrentIndex)
        .Method("ScrollToElementByIndex", &ScrollRectSnapElement::ScrollToElementByIndex);
}

void ScrollRectSnapElement::OnCreate() {
    m_ScrollRect = Get<ScrollRect>();
    m_RectTransform = Get<UiRect>();
    if (m_ScrollRect) m_ContentRectTransform = m_ScrollRect->Content();
    // Must follow the lookup of the content, whose children it collects. Elements already set are
    // kept.
    GetElements();
}

void ScrollRectSnapElement::GetElements() {
    if (!_arrayOfElements.empty() || !m_ContentRectTransform) return;
    Object& content = m_ContentRectTransform->Owner();
    for (int i = 0; i < content.ChildCount(); ++i) _arrayOfElements.emplace_back(&content.Child(i));
}

void ScrollRectSnapElement::OnFrame() {
    if (!_arrayOfElements.empty() && canMove) ScrollToElementByIndex(_currentIndex);
}

void ScrollRectSnapElement::ScrollToElementByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_arrayOfElements.size()) || !m_ContentRectTransform) return;
    const Ref<Object>& element = _arrayOfElements[index];
    const Ref<UiRect> rect = element ? element->Get<UiRect>() : nullptr;
    if (!rect) return;
    const int axis = isHorizontal ? 0 : 1;
    // An element 200 wide at 600, with a snapFactor of 1.5, gives 300 - 600 = -300 for the
    // content.
    const float target = rect->Size()[axis] * snapFactor - rect->AnchoredPosition()[axis];
    Vec2 position = m_ContentRectTransform->AnchoredPosition();
    // A frame of 0.02 s covers 0.11 of what remains: from 0 towards -300 the first step is 33
    // units. Steps shrink with the distance, hence the arrival margin.
    position[axis] = Lerp(position[axis], target, Time::Delta() * EaseRate);
    m_ContentRectTransform->SetAnchoredPosition(position);
    if (std::abs(position[axis] - target) <= ArrivedDistance) canMove = false;
}

}  // namespace kerbside
