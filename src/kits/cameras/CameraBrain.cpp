/*
 * Drives the real camera's object from the virtual cameras. Each late frame it picks one enabled
 * camera, updates that one's pose alone, mixes it with the pose held at the last change while a
 * blend runs, and writes the result to its own object and lens. The pose last shown is kept
 * between frames, because the next blend starts from it.
 */
#include "kits/cameras/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/scene/Type.h"
#include "kits/cameras/VirtualCamera.h"

namespace kerbside {
namespace {

constexpr std::string_view LensFieldName = "fieldOfView";

}  // namespace

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("blendSeconds", &CameraBrain::blendSeconds)
        .Field("blendCurve", &CameraBrain::blendCurve)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale)
        .Method("Cut", &CameraBrain::Cut);
}

Ref<VirtualCamera> CameraBrain::Choose() const {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : VirtualCamera::Enabled()) {
        // Priority decides first and the later activation breaks a tie: of priorities 10, 20, 20
        // with activations 3, 1, 2, the third camera wins.
        const bool better = !best || camera->Priority() > best->Priority() ||
                            (camera->Priority() == best->Priority() && camera->Activation() > best->Activation());
        if (better) best = camera;
    }
    return best;
}

void CameraBrain::OnLateFrame() {
    const float seconds = ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    const Ref<VirtualCamera> chosen = Choose();
    // With no camera enabled, the object keeps its last pose and `live` stays as it was, so the
    // same camera coming back resumes without a new blend.
    if (!chosen) return;
    if (chosen != live) {
        GoLive(*chosen, seconds);
    } else {
        chosen->UpdatePose(seconds, false);
        blended += seconds;
    }

    CameraPose pose = chosen->Pose();
    // The test also guards the division: `blended` is below `blendSeconds` only when the latter is
    // above zero. With the defaults, 0.5 s of 2 is a progress of 0.25, which the curve eases to a
    // share of 0.1.
    if (blending && blended < blendSeconds) {
        pose = CameraPose::Blend(blendFrom, pose, blendCurve.Evaluate(blended / blendSeconds));
    } else {
        blending = false;
    }
    Show(pose);
}

void CameraBrain::GoLive(VirtualCamera& camera, float seconds) {
    blending = hasShown && live && blendSeconds > 0 && !std::exchange(cutNext, false);
    // In the middle of a blend this is the mixed pose, so a further change sets out from what is
    // on screen and does not jump.
    blendFrom = shown;
    blended = 0;
    live = camera;
    camera.UpdatePose(seconds, true);
}

void CameraBrain::Show(const CameraPose& pose) {
    shown = pose;
    hasShown = true;
    Object& self = Owner();
    self.SetPosition(pose.position);
    self.SetRotation(pose.rotation);

    // The lens is looked up once and kept; until one is found, the search runs again each frame.
    if (!lens) {
        for (const Ref<Component>& component : self.Components()) {
            // A virtual camera that shares the object has a field of view of its own, but no lens.
            if (dynamic_cast<const VirtualCamera*>(component.Get())) continue;
            const FieldInfo* field = component->Info().FindField(LensFieldName);
            if (field && field->IsNumeric()) {
                lens = component;
                lensField = field;
                break;
            }
        }
    }
    if (lens) lensField->SetNumbers(lens->Address(), Vec4(pose.fieldOfView, 0, 0, 0));
}

}  // namespace kerbside
