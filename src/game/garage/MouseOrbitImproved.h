#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The garage's drag-to-turn control. A drag above the bottom fifth of the screen (where the buttons are) orbits the
/// component's own object around `target`, or, with `rotatePlatform`, turns `platform` about the vertical axis,
/// opposite to the drag. It runs on after the finger lifts, slowing slowly; the pitch stays within its limits. Nothing
/// turns before the first press. The garage parents every shown car under `garageBaseObject`.
class MouseOrbitImproved : public Component {
public:
    static void Describe(Type<MouseOrbitImproved>& type);

    /// Back to the local place and angles of the start; the orbit's yaw and pitch are kept.
    void ResetPos();
    static float ClampAngle(float angle, float min, float max);

    Ref<Object> target;
    Ref<Object> garageBaseObject;
    float distance = 5;  ///< m
    // Not read by the orbit, which turns by fixed factors.
    float xSpeed = 120, ySpeed = 120, distanceMin = 0.5f, distanceMax = 15;
    float yMinLimit = -20, yMaxLimit = 80;  ///< degrees of pitch
    bool CanTouchRotate = true;
    Ref<Object> center, rotationCenter;
    bool rotatePlatform = false;
    Ref<Object> platform;

private:
    void OnStart() override;
    void OnFrame() override;
    void TakeStartPose();
    void ReadDrag();
    void Apply();

    float x = 0, y = 0;  ///< degrees of yaw and pitch
    bool canRotate = false;
    Quat rotation;
    Vec3 delta{0};    ///< pointer pixels a frame, doubled: the drag's speed
    Vec3 lastPos{0};  ///< pointer pixels
    Vec3 negDistance{0}, position{0};
    Vec3 originalPos{0}, originalRot{0};
    float platformStartYaw = 0;  ///< degrees, where the part views expect the stand
};

}  // namespace kerbside
