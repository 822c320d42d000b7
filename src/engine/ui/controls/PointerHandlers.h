#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kerbside {

class Object;

/// What a handler learns of one pointer. Positions are screen pixels, origin bottom left; turn them into a box's own
/// units with UiRect::ScreenToLocal.
struct PointerData {
    int pointer = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last event of this pointer
    Vec2 pressPosition{0};
    Vec2 scroll{0};       ///< wheel notches, for scroll handlers
    Ref<Object> hovered;  ///< the topmost object under the pointer
    Ref<Object> pressed;  ///< the object that took the press, while the pointer is down
    Ref<Object> dragged;  ///< the object that takes the drag, once it has begun
    bool dragging = false;
    float pressSeconds = 0;  ///< real time of the press
};

// Interfaces for components that answer pointers. A component implements those it needs; the UI's pointer events go
// to the topmost object under the pointer, or else to its nearest parent that has a running handler of that kind.
// While a pointer is down, its press, drag and release stay with the objects that took the press, wherever it goes.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& pointer) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& pointer) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerData& pointer) = 0;
};

/// Goes to the object that took the press, on release or when a drag on another object takes the pointer away.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerData& pointer) = 0;
};

/// A release over the same object that took the press, with no drag elsewhere in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerData& pointer) = 0;
};

/// A drag begins once a held pointer has moved past a small threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press, before any drag: a moving list stops here.
    virtual void OnPotentialDrag(PointerData& /*pointer*/) {}
    virtual void OnBeginDrag(PointerData& pointer) = 0;
    virtual void OnDrag(PointerData& pointer) = 0;
    virtual void OnEndDrag(PointerData& pointer) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerData& pointer) = 0;
};

}  // namespace kerbside
