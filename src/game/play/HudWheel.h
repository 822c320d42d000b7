#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class Text;

/// The HUD's on-screen steering wheel: a finger turns it about its centre, and it springs back when let go. Its
/// turn, as a fraction of its largest, is what the hub steers by in wheel mode.
class HudWheel : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Type<HudWheel>& type);

    /// -1 (full left) .. 1 (full right).
    float GetAngle() const { return angle / maxAngle; }
    bool wheelBeingHeld = false;

    float maxAngle = 270;      // degrees of wheel turn at full lock
    float returnSpeed = 540;   // degrees a second back to straight when released
    Ref<Object> rim;           // the part that turns

    void OnPointerDown(PointerData& pointer) override;
    void OnPointerUp(PointerData& pointer) override;
    void OnBeginDrag(PointerData&) override {}
    void OnDrag(PointerData& pointer) override;
    void OnEndDrag(PointerData&) override {}

    /// Turns the wheel by keys as a finger would: toward `direction` (-1, 0 or 1).
    void TurnBy(float direction, float seconds);

private:
    void OnFrame() override;
    float PointerAngle(Vec2 screen) const;

    float angle = 0;      // degrees, right positive
    float lastPointer = 0;
    bool keysTurning = false;
};

/// The speed and gear read-out of the HUD, drawn from the player's car each frame.
class HudGauge : public Component {
public:
    static void Describe(Type<HudGauge>& type);

    Ref<Text> speedText;
    Ref<Text> GearText;

private:
    void OnFrame() override;
};

}  // namespace kerbside
