#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// A plain orbit of the camera it sits on around `player` (found by the tag "Car" when unset): while the pointer is
/// held, dragging turns the view; the camera never passes through what stands between it and the car.
class Orbit : public Component {
public:
    static void Describe(Type<Orbit>& type);

    Ref<Object> player;
    float distance = 5;  ///< metres from the target
    float x = 0, y = 0;  ///< degrees of yaw and pitch
    float xSpeed = 120;  ///< degrees per screen width dragged, per metre of distance
    float ySpeed = 120;  ///< degrees per screen height dragged

private:
    void OnLateFrame() override;
};

/// The older car screen's drag to look around: a press on its collider (or anywhere on the car-select screen) and a
/// drag turn the object, its pitch held between level and 30 degrees; `ResetCam` leaves for `backScene` a moment later.
class DragMouseOrbit : public Component {
public:
    static void Describe(Type<DragMouseOrbit>& type);

    void OnMouseDown();
    void OnMouseUp();
    void ResetCam();
    void Back();

    float _sensitivity = 0.4f;  ///< degrees per pixel dragged
    float smoothing = 10;       ///< per second, of the easing towards the dragged angles
    std::string backScene = "Menu";
    bool reset = false;

private:
    void OnFrame() override;

    Vec2 _mouseReference{0};
    bool _isRotating = false;
};

}  // namespace kerbside
