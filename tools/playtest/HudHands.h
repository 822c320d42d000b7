#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace kerbside {

class UIManager;

/// The autopilot's fingers on the lesson's HUD: real pointer presses on the pedals, the wheel and the buttons of the
/// hand that the HUD shows, and nothing else. Owned by one drive; it lifts every finger when it ends.
///
///     hands.Hold(HudHands::Pedal::Accelerator, true);
///     hands.Steer(0.3f);         // the wheel held at 30 % of its lock to the right
///     hands.Tap("SeatBelt");     // a button of the shown panel, by name
///     hands.Frame();             // once a frame, before the engine runs it
class HudHands {
public:
    enum class Pedal { Accelerator, Brake };

    HudHands() = default;
    HudHands(const HudHands&) = delete;
    HudHands& operator=(const HudHands&) = delete;
    ~HudHands();

    /// Presses or lifts a pedal; nothing happens when it is already so.
    void Hold(Pedal pedal, bool held);
    bool IsHeld(Pedal pedal) const { return pedals[static_cast<int>(pedal)].down; }
    /// Holds the on-screen wheel turned to `amount` of its lock, -1 (left) .. 1 (right); 0 lets it go.
    void Steer(float amount);
    /// Presses a button of the shown panel now and lifts the finger in the next frame. False when it is not there,
    /// hidden, covered or not interactable.
    bool Tap(const std::string& control);
    /// Whether that button of the shown panel is there to be tapped.
    bool CanTap(const std::string& control) const;
    /// Lifts pending taps; call once a frame before the frame runs.
    void Frame();
    void LiftAll();

private:
    struct Finger {
        int id = 0;
        bool down = false;
        Vec2 at{0};
    };

    Ref<Object> Panel() const;
    Ref<Object> Control(const std::string& name) const;
    void Press(Finger& finger, Vec2 at);
    void Move(Finger& finger, Vec2 at);
    void Lift(Finger& finger);

    Finger pedals[2]{{.id = 901}, {.id = 902}};
    Finger wheel{.id = 903};
    float wheelTurn = 0;  ///< degrees of the wheel that the finger holds it at
    std::vector<Finger> tapping;
    int nextTapFinger = 910;
};

}  // namespace kerbside
