#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class CameraBrain;
class CarCameras;
class FreeLookCamera;
class UiRect;

/// A zone where obstacles crowd the camera: while one is inside, the chase camera comes in closer and lower.
class CameraDuck : public Component {
public:
    static void Describe(Type<CameraDuck>& type);

    Task LerpDistance(float from, float to);
    Task LerpHeight(float from, float to);
    Task LerpPitch(float from, float to);

    Ref<CarCameras> cam;
    bool canChangeCam = true;
    int obstructors = 0;
    float duckDistance = 6, duckHeight = 2.5f, duckPitch = -1;
    float normDistance = 13.33f, normHeight = 6.5f, normPitch = -4.93f;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task Restore();
    Task Duck();
    Task Rearm();
    void Transition(float height, float pitch);

    TaskHandle heightStep, pitchStep;
};

/// Stops the chase camera while it touches a wall.
class Chaser : public Component {
public:
    static void Describe(Type<Chaser>& type);

    Ref<CarCameras> cam;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Follows the chase camera across the ground at its own height.
class CamFollw : public Component {
public:
    static void Describe(Type<CamFollw>& type);

    Ref<Object> _target;
    bool isCompass = false;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// The engine draws without occlusion culling; this zone keeps the place of the switch a car in it would throw.
class CullingOffTrigger : public Component {
public:
    static void Describe(Type<CullingOffTrigger>& type);
};

/// Feeds the free-look rig the pointer's drag while the rig is on and the pointer is held.
class ManualFreeLook : public Component {
public:
    static void Describe(Type<ManualFreeLook>& type);

    float GetInputAxis(std::string_view axisName) const;

    bool _freeLookActive = false;
    Ref<FreeLookCamera> _freeCam;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 lastPointer{0};
    Vec2 drag{0};  ///< pixels the pointer moved this frame
};

/// A screen rectangle where one finger does not turn the free-look rig.
class StopFreeLook : public Component {
public:
    static void Describe(Type<StopFreeLook>& type);

    Ref<UiRect> rect;
    Ref<FreeLookCamera> look;
    Ref<CameraBrain> brain;

private:
    void OnFrame() override;
};

/// Places scenes may bind; they do nothing.
class CamAutoStop : public Component {
public:
    static void Describe(Type<CamAutoStop>& type);
    void Stop() {}
    void StartIenumeratoe() {}
};

class CamEffect : public Component {
public:
    static void Describe(Type<CamEffect>& type);
    Ref<Object> cam;
};

}  // namespace kerbside
