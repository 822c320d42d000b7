#pragma once

#include <map>

#include "engine/input/InputEvent.h"
#include "engine/scene/System.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

/// Turns the input device's pointer events into the UI's enter, exit, down, up, click, drag and scroll events (see
/// PointerHandlers.h), aimed by the UI's raycast. The Engine owns it and runs it right after the input device.
class PointerRouter : public System {
public:
    /// Screen pixels that a held pointer must move before a drag begins, on a screen 720 pixels high.
    static constexpr float DragThreshold = 12;
    /// Pixels a drag needs whatever the screen's height, as a game may set for its canvas; 0 returns to the default.
    static void SetDragThreshold(float pixels) { dragThresholdOverride = pixels; }
    static float DragThresholdOverride() { return dragThresholdOverride; }

    /// The topmost object under a screen point that catches pointers; null when there is none.
    static Ref<Object> ObjectAt(Vec2 pixels);
    /// The nearest object at or above `object` with a running component of that kind.
    template <class Handler>
    static Ref<Object> HandlerAbove(Ref<Object> object);

    void BeginFrame() override;

private:
    struct Press {
        PointerData data;
        Ref<Object> clickTarget;  ///< where a release must land to click
        bool down = false;
    };

    void Route(const PointerEvent& event);
    void Hover(PointerData& data, Ref<Object> hit);
    void Down(Press& press, Ref<Object> hit);
    void Move(Press& press);
    void Up(Press& press, Ref<Object> hit);
    void Scroll(Vec2 wheel);

    std::map<int, Press> presses;  ///< by pointer number
    static inline float dragThresholdOverride = 0;
};

}  // namespace kerbside
