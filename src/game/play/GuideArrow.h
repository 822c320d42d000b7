#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The guide arrow, the compass of a lesson: a copy of the level's `ArrowCam` template, made by the hub when the
/// level wakes and hung in front of the camera. Unlike the car's own compass it leans toward the viewer, since here
/// the rig is the camera itself and a level arrow would be seen edge on. Every frame it turns toward the spot to drive
/// to (or that spot's "CheckPoint" marker), about the vertical, and leans back so that the player reads it as a needle
/// on a dial. Turning it off and on makes it take the new spot at once. It shows only while the level is in play.
///
///     hub.tempCompass->SetEnabled(false);  // the next spot is open: aim there without swinging
///     hub.tempCompass->SetEnabled(true);
class GuideArrow : public Component {
public:
    static void Describe(Type<GuideArrow>& type);

    /// The way the needle points, in degrees clockwise from straight ahead of the camera, for a camera looking along
    /// `cameraForward` from `from` at `target`; only the horizontal parts count.
    static float Bearing(Vec3 from, Vec3 target, Vec3 cameraForward);
    /// The point the arrow aims at now, or none outside a level.
    static Ref<Object> Target();

    float arrowY = 0.47f;   // m above the camera's axis
    float arrowZ = 1.885f;  // m ahead of the camera
    float tilt = 55;        // degrees the needle's face leans back toward the camera
    Ref<Object> needle;     // the visible arrow; hidden outside play

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLateFrame() override;

    bool InPlay() const;
    Quat Aim(const Object& target) const;
};

}  // namespace kerbside
