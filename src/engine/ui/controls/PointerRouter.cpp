/*
 * Turns the frame's pointer events into enter, exit, press, click, drag and scroll calls on
 * components. Route brings the pointer's entry in presses up to date, settles the hover and then
 * handles the press. Down looks up the targets from the hit object through its parents and stores
 * them, and Move and Up send to those stored targets wherever the pointer is. Send reaches the
 * running handlers of one object and does not climb.
 */
#include "engine/ui/controls/PointerRouter.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/Ui.h"

namespace kerbside {
namespace {

std::vector<Ref<Object>> SelfAndAncestors(Ref<Object> object) {
    std::vector<Ref<Object>> chain;
    for (; object; object = object->Parent()) chain.push_back(object);
    return chain;
}

bool Contains(const std::vector<Ref<Object>>& chain, const Ref<Object>& object) {
    return std::ranges::find(chain, object) != chain.end();
}

template <class Handler>
bool HasRunning(const Object& object) {
    bool found = false;
    // The cast to a reference throws if the handler is not also a Component, so these interfaces
    // belong on components. Send relies on the same.
    object.ForEach<Handler>([&](Handler& handler) { found |= dynamic_cast<Component&>(handler).IsRunning(); });
    return found;
}

/// Each running handler of the object hears it, inside the engine's net.
template <class Handler, class Call>
void Send(const Ref<Object>& object, Call call) {
    if (!object) return;
    object->ForEach<Handler>([&](Handler& handler) {
        Component& component = dynamic_cast<Component&>(handler);
        // Checked for each handler as its turn comes, since an earlier one may have stopped it.
        if (component.IsRunning()) RunGuarded(component, "a pointer event", [&] { call(handler); });
    });
}

float ScaledDragThreshold() {
    if (PointerRouter::DragThresholdOverride() > 0) return PointerRouter::DragThresholdOverride();
    // The threshold grows with screens taller than 720 pixels: 1440 doubles it, while 360 leaves
    // it as it is. An override is used unscaled.
    return PointerRouter::DragThreshold * std::max(1.f, Screen::Height() / 720.f);
}

}  // namespace

template <class Handler>
Ref<Object> PointerRouter::HandlerAbove(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        if (HasRunning<Handler>(*object)) return object;
    }
    return nullptr;
}

// The template's body is in this source file, so each handler kind looked up from another one
// needs a line here to link.
template Ref<Object> PointerRouter::HandlerAbove<PointerClickHandler>(Ref<Object>);
template Ref<Object> PointerRouter::HandlerAbove<PointerDownHandler>(Ref<Object>);
template Ref<Object> PointerRouter::HandlerAbove<DragHandler>(Ref<Object>);
template Ref<Object> PointerRouter::HandlerAbove<ScrollHandler>(Ref<Object>);

Ref<Object> PointerRouter::ObjectAt(Vec2 pixels) {
    const std::vector<Ref<Graphic>> hits = Ui::Raycast(pixels);
    return hits.empty() ? nullptr : Ref<Object>(hits.front()->Owner());
}

void PointerRouter::BeginFrame() {
    // Each event is handled in full before the next, so a press and release within one frame still
    // make a click.
    for (const PointerEvent& event : Input::PointerEvents()) Route(event);
    if (const Vec2 wheel = Input::Wheel(); wheel != Vec2(0)) Scroll(wheel);
}

void PointerRouter::Route(const PointerEvent& event) {
    Press& press = presses[event.pointer];
    PointerData& data = press.data;
    data.pointer = event.pointer;
    // Worked out before the position is overwritten, or it would be zero.
    data.delta = event.position - data.position;
    data.position = event.position;
    const Ref<Object> hit = ObjectAt(event.position);
    // Comes before the press is handled, so an object hears that the pointer entered before it
    // hears the press.
    Hover(data, hit);

    switch (event.kind) {
        case PointerEvent::Kind::Down: Down(press, hit); break;
        case PointerEvent::Kind::Move: Move(press); break;
        case PointerEvent::Kind::Up: Up(press, hit); break;
    }
    // A finger that lifts is gone, and leaves what it was over.
    if (event.kind == PointerEvent::Kind::Up && event.pointer != MousePointer) {
        // The exits have to be sent before the erase, as data lives in the erased entry.
        Hover(data, nullptr);
        presses.erase(event.pointer);
    }
}

void PointerRouter::Hover(PointerData& data, Ref<Object> hit) {
    if (data.hovered == hit) return;
    const std::vector<Ref<Object>> left = SelfAndAncestors(data.hovered);
    const std::vector<Ref<Object>> entered = SelfAndAncestors(hit);
    data.hovered = hit;
    for (const Ref<Object>& object : left) {
        // Parents common to both chains hear nothing. Going from one button to its neighbour in a
        // panel sends an exit and an enter to the buttons and neither to the panel.
        if (!Contains(entered, object)) Send<PointerExitHandler>(object, [&](auto& h) { h.OnPointerExit(data); });
    }
    for (const Ref<Object>& object : entered) {
        if (!Contains(left, object)) Send<PointerEnterHandler>(object, [&](auto& h) { h.OnPointerEnter(data); });
    }
}

void PointerRouter::Down(Press& press, Ref<Object> hit) {
    PointerData& data = press.data;
    press.down = true;
    data.pressPosition = data.position;
    data.pressSeconds = Time::RealNow();
    data.dragging = false;
    press.clickTarget = HandlerAbove<PointerClickHandler>(hit);
    data.pressed = HandlerAbove<PointerDownHandler>(hit);
    // An object that handles clicks but not presses is still recorded as pressed.
    if (!data.pressed) data.pressed = press.clickTarget;
    Send<PointerDownHandler>(data.pressed, [&](auto& h) { h.OnPointerDown(data); });
    data.dragged = HandlerAbove<DragHandler>(hit);
    Send<DragHandler>(data.dragged, [&](auto& h) { h.OnPotentialDrag(data); });
}

void PointerRouter::Move(Press& press) {
    PointerData& data = press.data;
    if (!press.down || !data.dragged) return;
    if (!data.dragging) {
        // Movement below the threshold is not sent on, so the first OnDrag carries just the delta
        // of the event that crossed it. pressPosition gives the full distance.
        if (Distance(data.position, data.pressPosition) < ScaledDragThreshold()) return;
        data.dragging = true;
        Send<DragHandler>(data.dragged, [&](auto& h) { h.OnBeginDrag(data); });
        // A list dragged under a button takes the pointer from it, and no click follows.
        if (data.pressed && data.pressed != data.dragged) {
            // An object that takes both the press and the drag is left out of this: it keeps its
            // press, and a click may still follow.
            Send<PointerUpHandler>(data.pressed, [&](auto& h) { h.OnPointerUp(data); });
            data.pressed = nullptr;
            press.clickTarget = nullptr;
        }
    }
    Send<DragHandler>(data.dragged, [&](auto& h) { h.OnDrag(data); });
}

void PointerRouter::Up(Press& press, Ref<Object> hit) {
    PointerData& data = press.data;
    if (!press.down) return;
    // The release may carry movement of its own, which goes out as a last OnDrag before the drag
    // ends.
    if (data.dragging && data.delta != Vec2(0)) Send<DragHandler>(data.dragged, [&](auto& h) { h.OnDrag(data); });
    Send<PointerUpHandler>(data.pressed, [&](auto& h) { h.OnPointerUp(data); });
    // Compares the handlers found above the two hits, not the hits themselves, so pressing a
    // button's label and releasing on its icon is a click.
    if (press.clickTarget && HandlerAbove<PointerClickHandler>(hit) == press.clickTarget)
        Send<PointerClickHandler>(press.clickTarget, [&](auto& h) { h.OnPointerClick(data); });
    if (data.dragging) Send<DragHandler>(data.dragged, [&](auto& h) { h.OnEndDrag(data); });
    press.down = false;
    data.dragging = false;
    // Cleared after the sends, because handlers may read pressed and dragged from data.
    data.pressed = data.dragged = press.clickTarget = nullptr;
}

void PointerRouter::Scroll(Vec2 wheel) {
    PointerData& data = presses[MousePointer].data;
    data.scroll = wheel;
    Send<ScrollHandler>(HandlerAbove<ScrollHandler>(ObjectAt(Input::PointerPosition())),
                        [&](auto& h) { h.OnScroll(data); });
    // Reset so that the mouse's later events do not carry this wheel movement.
    data.scroll = Vec2(0);
}

}  // namespace kerbside
