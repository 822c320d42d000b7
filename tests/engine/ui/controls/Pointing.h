#pragma once

#include "engine/input/Input.h"
#include "engine/ui/UiTest.h"

namespace kerbside {

/// A UI scene that a test presses and drags through the input device, one frame per step, as a finger would.
class PointingTest : public UiTest {
protected:
    using Kind = PointerEvent::Kind;
    static constexpr int Finger = 1;

    Vec2 CentreOf(std::string_view object) {
        const std::array<Vec2, 4> corners = The<UiRect>(object).ScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    void Send(Kind kind, Vec2 at, int pointer = Finger) {
        Input::Inject(PointerEvent{kind, pointer, at});
        Step();
    }
    void Tap(Vec2 at) {
        Send(Kind::Down, at);
        Send(Kind::Up, at);
    }
    void Tap(std::string_view object) { Tap(CentreOf(object)); }
    /// Presses, moves by `by` in `frames` even steps, and with `release` lets go at the end.
    void Drag(Vec2 from, Vec2 by, int frames = 10, bool release = true) {
        Send(Kind::Down, from);
        for (int i = 1; i <= frames; ++i) Send(Kind::Move, from + by * (static_cast<float>(i) / frames));
        if (release) Send(Kind::Up, from + by);
    }
};

}  // namespace kerbside
