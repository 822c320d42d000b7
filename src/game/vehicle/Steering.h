#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class UiRect;

/// The on-screen steering wheel. The driver turns it by dragging round its centre; let go, it returns to the middle.
/// The level's hub reads `GetAngle` every frame and passes it on to the car's `CarSteer`. It answers the pointer
/// events of its own object, which is also the wheel's graphic unless `UI_Element` names another.
class Steering : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Type<Steering>& type);

    /// -1 (full left) .. 1 (full right).
    float GetAngle();
    float GetClampedValue() const;
    float WheelAngle() const { return wheelAngle; }
    bool IsHeld() const { return wheelBeingHeld; }

    void OnPointerDown(PointerData& pointer) override;
    void OnBeginDrag(PointerData&) override {}
    void OnDrag(PointerData& pointer) override;
    void OnEndDrag(PointerData&) override {}
    void OnPointerUp(PointerData& pointer) override;

    Ref<Object> UI_Element;
    Vec2 centerPoint{0};               ///< screen pixels
    float maximumSteeringAngle = 200;  ///< degrees of wheel at full lock
    float wheelReleasedSpeed = 200;    ///< degrees a second back to the middle
    float wheelAngle = 0;              ///< degrees, clockwise (right) positive
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
    float rotateBy = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void FindCentre();
    void Turn(Vec2 pointer);

    Ref<UiRect> rectT;
};

}  // namespace kerbside
