#include "game/garage/MouseOrbitImproved.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/garage/GarageCameras.h"

namespace kerbside {
namespace {

constexpr float MaxDelta = 30;  // pointer pixels a frame
constexpr float DegreesPerPixel = 0.2f;
constexpr float Decay = 2.5f;   // share of the drag's speed lost a second
constexpr float IdleAfter = 3;  // s after a drag before the stand turns by itself again

}  // namespace

void MouseOrbitImproved::Describe(Type<MouseOrbitImproved>& type) {
    type.Field("garageBaseObject", &MouseOrbitImproved::garageBaseObject)
        .Field("platform", &MouseOrbitImproved::platform, Required)
        .Field("CanTouchRotate", &MouseOrbitImproved::CanTouchRotate)
        .Field("idleSpeed", &MouseOrbitImproved::idleSpeed)
        .Method("ResetPos", &MouseOrbitImproved::ResetPos);
}

void MouseOrbitImproved::OnStart() {
    startYaw = platform->LocalEuler().y;
    x = startYaw;
}

void MouseOrbitImproved::ResetPos() {
    x = startYaw;
    delta = 0;
    sinceDrag = 0;
    platform->SetLocalEuler({0, x, 0});
}

void MouseOrbitImproved::OnFrame() {
    const float dt = Time::RealDelta();
    // A close view of one part keeps the stand still where the camera expects the car.
    if (CarCameraSystem::instance && CarCameraSystem::instance->ShowsPart()) {
        if (x != startYaw) ResetPos();
        return;
    }
    if (CanTouchRotate) {
        const Vec2 pointer = Input::PointerPosition();
        const float height = static_cast<float>(Screen::Height());
        const bool inArea = pointer.y > height / 5 && pointer.y < height * 0.8f;
        if (Input::PrimaryDown() && inArea) {
            dragging = true;
            lastX = pointer.x;
        }
        if (dragging && Input::PrimaryHeld()) {
            delta = std::clamp(pointer.x - lastX, -MaxDelta, MaxDelta);
            lastX = pointer.x;
            sinceDrag = 0;
        }
        if (Input::PrimaryUp()) dragging = false;
    }
    if (!dragging) {
        delta -= delta * std::min(1.f, Decay * dt);
        sinceDrag += dt;
    }
    x -= delta * DegreesPerPixel;
    if (!dragging && sinceDrag > IdleAfter) x += idleSpeed * dt;
    if (x > 360) x -= 360;
    if (x < -360) x += 360;
    platform->SetLocalEuler({0, x, 0});
}

}  // namespace kerbside
