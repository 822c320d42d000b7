/*
 * Turns pointer drags into a yaw and a pitch, then poses either its own object or a platform from
 * them. Each frame ReadDrag updates the drag speed, OnFrame adds it to the angles, and Apply turns
 * the angles into a pose. Speed and angles last between frames, which is what lets the turn run on
 * after release.
 */
#include "game/garage/MouseOrbitImproved.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/garage/GarageCameras.h"
#include "game/vehicle/Characters.h"

namespace kerbside {
namespace {

// Reached at 15 pixels a frame, since DragGain doubles them; with YawPerDrag it caps the turn at
// 30 * 6 = 180 degrees a second.
constexpr float MaxDeltaX = 30;  // pointer pixels a frame, doubled
constexpr float DragGain = 2;    // pointer pixels to drag speed
constexpr float Decay = 0.1f;    // share of the drag's speed lost per second of frame time, once let go
constexpr float YawPerDrag = 6;  // degrees a second per unit of drag speed
// Negative, so dragging upwards lowers the pitch.
constexpr float PitchPerDrag = -3;
constexpr float EaseToDistance = 2;  // a second

}  // namespace

void MouseOrbitImproved::Describe(Type<MouseOrbitImproved>& type) {
    type.Field("target", &MouseOrbitImproved::target)
        .Field("garageBaseObject", &MouseOrbitImproved::garageBaseObject)
        .Field("distance", &MouseOrbitImproved::distance)
        .Field("xSpeed", &MouseOrbitImproved::xSpeed)
        .Field("ySpeed", &MouseOrbitImproved::ySpeed)
        .Field("distanceMin", &MouseOrbitImproved::distanceMin)
        .Field("distanceMax", &MouseOrbitImproved::distanceMax)
        .Field("yMinLimit", &MouseOrbitImproved::yMinLimit)
        .Field("yMaxLimit", &MouseOrbitImproved::yMaxLimit)
        .Field("CanTouchRotate", &MouseOrbitImproved::CanTouchRotate)
        .Field("center", &MouseOrbitImproved::center)
        .Field("rotationCenter", &MouseOrbitImproved::rotationCenter)
        .Field("rotatePlatform", &MouseOrbitImproved::rotatePlatform)
        .Field("platform", &MouseOrbitImproved::platform)
        .Method("ResetPos", &MouseOrbitImproved::ResetPos);
}

void MouseOrbitImproved::OnStart() {
    TakeStartPose();
    // Taken once here and not in TakeStartPose, so ResetPos cannot change the angle the part views
    // rely on.
    if (platform) platformStartYaw = platform->Euler().y;
}

void MouseOrbitImproved::TakeStartPose() {
    // Starts at the full distance, so the easing in Apply has nothing to catch up on.
    negDistance = {0, 0, -distance};
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->SetConstraints(body->Constraints() | Freeze::Rotation);
    originalPos = Owner().LocalPosition();
    originalRot = Owner().LocalEuler();
}

void MouseOrbitImproved::ResetPos() {
    Owner().SetLocalPosition(originalPos);
    Owner().SetLocalEuler(originalRot);
    // Runs after the pose is restored: it reads the pose back as the original, so calling it first
    // would store the turned pose instead.
    TakeStartPose();
}

// Takes off or adds one full turn at most before clamping: with limits of -20 and 80, 400 becomes
// 40, and 100 becomes 80.
float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void MouseOrbitImproved::OnFrame() {
    if (!VehicleCharacterSettings::instance) return;
    if (center && rotationCenter) center->SetEuler({0, rotationCenter->Euler().y, 0});
    // A close view of one part keeps the stand at the angle the part cameras were placed for.
    if (rotatePlatform && platform && CarCameraSystem::instance && CarCameraSystem::instance->ShowsPart()) {
        // Clears the speed, so an earlier drag does not run on once the close view ends.
        delta = Vec3(0);
        // Negated because Apply negates the yaw again: a stand that started at 30 gets x = -30 and
        // ends at 30.
        x = -platformStartYaw;
        Apply();
        return;
    }
    if (!CanTouchRotate) return;
    // The first press unlocks turning for good; later frames skip this test.
    if (!canRotate) {
        if (!Input::PrimaryDown()) return;
        canRotate = true;
    }
    ReadDrag();
    const float dt = Time::Delta();
    x += delta.x * dt * YawPerDrag;
    y = ClampAngle(y + delta.y * dt * PitchPerDrag, yMinLimit, yMaxLimit);
    Apply();
}

void MouseOrbitImproved::ReadDrag() {
    const Vec3 pointer(Input::PointerPosition(), 0);
    // The press itself sets the reference point, so the first frame of a drag has no movement and
    // the view does not jump from the last touch.
    if (Input::PrimaryDown()) lastPos = pointer;
    if (Input::PrimaryHeld() && pointer.y > static_cast<float>(Screen::Height() / 5)) {
        delta = (pointer - lastPos) * DragGain;
        lastPos = pointer;
    }
    // Only the sideways speed is capped here; the pitch is held by its limits in OnFrame.
    delta.x = std::clamp(delta.x, -MaxDeltaX, MaxDeltaX);
    if (!Input::PrimaryHeld() || Input::PrimaryUp()) {
        // At 0.02 s a frame the fade is 0.002, so a speed of 30 drops to 29.94.
        const float fade = Time::Delta() * Decay;
        delta.x = Lerp(delta.x, 0.f, fade);
        delta.y = Lerp(delta.y, 0.f, fade);
    }
}

void MouseOrbitImproved::Apply() {
    rotation = FromEuler(y, x, 0);
    // A changed distance is approached gradually, by 4% of the gap in a frame of 0.02 s.
    negDistance = Lerp(negDistance, Vec3(0, 0, -distance), Time::Delta() * EaseToDistance);
    // Without a target the orbit is around the world's origin.
    position = rotation * negDistance + (target ? target->Position() : Vec3(0));
    if (!rotatePlatform) {
        Owner().SetRotation(rotation);
        Owner().SetPosition(position);
        return;
    }
    if (!platform) return;
    platform->SetRotation(rotation);
    // Keeps only the yaw of the rotation just set, reversed: x = 40 leaves the platform upright at
    // -40, whatever the pitch.
    platform->SetEuler({0, -platform->Euler().y, 0});
}

}  // namespace kerbside
