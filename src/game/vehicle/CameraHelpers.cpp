/*
 * Small components around the chase camera and the free-look rig. Several act on CarCameras
 * through its public fields: CameraDuck steps its distance, height and pitch when obstacles enter
 * or leave, and Chaser raises the flag that holds its update. ManualFreeLook measures the pointer
 * in OnFrame and hands the result to the rig through a registered reader, while StopFreeLook works
 * on the rig's axis speeds directly.
 */
#include "game/vehicle/CameraHelpers.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"
#include "game/vehicle/CarCameras.h"
#include "kits/cameras/CameraBrain.h"
#include "kits/cameras/FreeLookCamera.h"

namespace kerbside {
namespace {

constexpr float StepWait = 0.025f;  ///< seconds between the steps of a camera transition
constexpr float DuckRearm = 1.5f;   ///< seconds before another obstacle may duck the camera again
/// Pixels of drag for one unit of the free-look axes.
constexpr float PixelsPerUnit = 10;

// Takes ten steps, so 2.5 to 6.5 moves by 0.4 and lasts about 0.25 s; rounding may add one step
// past the end. from sets just the step and the direction, while the field goes on from its
// present value. The field is held by reference across the waits, so its owner must outlive them.
Task StepTowards(float& field, float from, float to) {
    const float step = std::abs(from - to) / 10;
    if (from < to) {
        while (field < to) {
            field += step;
            co_await Seconds(StepWait);
        }
    } else if (from > to) {
        while (field > to) {
            field -= step;
            co_await Seconds(StepWait);
        }
    }
}

}  // namespace

void CameraDuck::Describe(Type<CameraDuck>& type) {
    type.Field("duckDistance", &CameraDuck::duckDistance)
        .Field("duckHeight", &CameraDuck::duckHeight)
        .Field("duckPitch", &CameraDuck::duckPitch)
        .Field("normDistance", &CameraDuck::normDistance)
        .Field("normHeight", &CameraDuck::normHeight)
        .Field("normPitch", &CameraDuck::normPitch);
}

void CameraDuck::OnStart() {
    cam = CarCameras::instance;
    // These assignments replace whatever the described fields held before the start.
    duckDistance = 6, duckHeight = 2.5f, duckPitch = -1;
    normDistance = 13.33f, normHeight = 6.5f, normPitch = -4.93f;
    Start(Restore());
}

void CameraDuck::OnEnable() {
    // cam is empty until OnStart has run, and OnStart begins the first Restore itself.
    if (cam) Start(Restore());
}

Task CameraDuck::LerpDistance(float from, float to) { return StepTowards(cam->distance, from, to); }
Task CameraDuck::LerpHeight(float from, float to) { return StepTowards(cam->height, from, to); }
Task CameraDuck::LerpPitch(float from, float to) { return StepTowards(cam->pitchAngle, from, to); }

Task CameraDuck::Restore() {
    co_await Seconds(0.05f);
    // Tested after the wait, since the camera may have gone in the meantime.
    if (!cam) co_return;
    Start(LerpDistance(cam->distance, normDistance));
    Transition(normHeight, normPitch);
}

void CameraDuck::Transition(float height, float pitch) {
    // A step still running the other way would push the same field back, and neither loop might
    // reach its end.
    heightStep.Stop();
    pitchStep.Stop();
    heightStep = Start(LerpHeight(cam->height, height));
    pitchStep = Start(LerpPitch(cam->pitchAngle, pitch));
}

Task CameraDuck::Rearm() {
    co_await Seconds(DuckRearm);
    canChangeCam = true;
}

void CameraDuck::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Obstacle") || !cam) return;
    // Counted before the rearm test, so that an obstacle that ducks nothing still pairs with its
    // exit.
    ++obstructors;
    if (!canChangeCam) return;
    canChangeCam = false;
    cam->distance = duckDistance;
    Transition(duckHeight, duckPitch);
    Start(Rearm());
}

void CameraDuck::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Obstacle") || !cam) return;
    // With two obstacles inside, the first exit leaves 1 and returns; the second reaches 0 and
    // restores the normal values.
    if (obstructors >= 1 && --obstructors > 0) return;
    cam->distance = normDistance;
    Transition(normHeight, normPitch);
}

void Chaser::Describe(Type<Chaser>&) {}

void Chaser::OnStart() { cam = Object::FindOfType<CarCameras>(); }

void Chaser::OnTriggerEnter(Collider& other) {
    // While this flag is set, CarCameras::OnFrame returns before it moves the camera.
    if (cam && other.HasTag("wall")) cam->stopCameraUpdate = true;
}

void Chaser::OnTriggerExit(Collider& other) {
    if (cam && other.HasTag("wall")) cam->stopCameraUpdate = false;
}

void CamFollw::Describe(Type<CamFollw>& type) { type.Field("isCompass", &CamFollw::isCompass); }

void CamFollw::OnStart() {
    if (CarCameras::instance) _target = &CarCameras::instance->Owner();
}

// CarCameras moves in OnFrame, so running late copies this frame's position and not the last
// one's.
void CamFollw::OnLateFrame() {
    if (!_target) return;
    const Vec3 at = _target->Position();
    Owner().SetPosition({at.x, Owner().Position().y, at.z});
    if (isCompass) Owner().SetRotation(_target->Rotation());
}

void CullingOffTrigger::Describe(Type<CullingOffTrigger>&) {}

void ManualFreeLook::Describe(Type<ManualFreeLook>&) {}

void ManualFreeLook::OnStart() {
    _freeCam = Get<FreeLookCamera>();
    // The reader is registered on the class and not on one rig, so it holds a Ref and answers 0
    // once that is empty.
    FreeLookCamera::SetAxisReader(
        [self = Ref<ManualFreeLook>(this)](std::string_view axis) { return self ? self->GetInputAxis(axis) : 0.f; });
    lastPointer = Input::PointerPosition();
}

void ManualFreeLook::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    drag = pointer - lastPointer;
    // Updated even when nothing is held, so that drag is one frame's movement and not the way
    // covered since the last hold.
    lastPointer = pointer;
    _freeLookActive = Input::PrimaryHeld() && _freeCam && _freeCam->IsEnabled();
}

float ManualFreeLook::GetInputAxis(std::string_view axisName) const {
    if (!_freeLookActive) return 0;
    // A drag of 50 pixels gives 5. Each axis name other than "Mouse Y" gets the horizontal
    // movement.
    return (axisName == "Mouse Y" ? drag.y : drag.x) / PixelsPerUnit;
}

void StopFreeLook::Describe(Type<StopFreeLook>& type) { type.Field("rect", &StopFreeLook::rect); }

void StopFreeLook::OnFrame() {
    // Searched for again each frame until found, so a rig that appears later is still picked up.
    if (!look) look = Object::FindOfType<FreeLookCamera>();
    if (!brain) brain = Object::FindOfType<CameraBrain>();
    if (!look || !rect || Input::PointerCount() != 1) return;
    if (!rect->ContainsScreenPoint(Input::PointerPosition())) return;
    look->XAxis().maxSpeed = 0;
    look->YAxis().maxSpeed = 0;
}

void CamAutoStop::Describe(Type<CamAutoStop>& type) {
    type.Method("Stop", &CamAutoStop::Stop).Method("StartIenumeratoe", &CamAutoStop::StartIenumeratoe);
}

void CamEffect::Describe(Type<CamEffect>& type) { type.Field("cam", &CamEffect::cam); }

}  // namespace kerbside
