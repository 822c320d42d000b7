#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The garage's turning stand. The player drags across the middle of the screen (clear of the buttons below and the
/// category strip above) to turn it, and it runs on after the finger lifts, slowing down; left alone, it turns slowly
/// by itself. The garage parents every shown car under `garageBaseObject`, which sits on the stand.
class MouseOrbitImproved : public Component {
public:
    static void Describe(Type<MouseOrbitImproved>& type);

    /// Back to the angle it had at start, and still.
    void ResetPos();
    float Yaw() const { return x; }

    Ref<Object> garageBaseObject;
    Ref<Object> platform;
    bool CanTouchRotate = true;
    float idleSpeed = 8;  ///< degrees a second while nobody drags; 0 keeps it still

private:
    void OnStart() override;
    void OnFrame() override;

    float x = 0;         ///< degrees of yaw
    float startYaw = 0;  ///< degrees, at start
    float delta = 0;     ///< pointer pixels a frame, the drag's speed
    float lastX = 0;     ///< pointer pixels
    bool dragging = false;
    float sinceDrag = 10;  ///< s since the last drag ended
};

}  // namespace kerbside
