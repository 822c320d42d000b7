#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/catalogue/VehicleTypes.h"
#include "game/state/Stored.h"

namespace kerbside {

class Camera;
class CameraBrain;
class Cars;
class FreeLookCamera;
class VirtualCamera;
struct CarTypeData;

/// The level's chase camera, on its main camera. Each frame it places the camera behind, or around, the player's car
/// with damped yaw, distance, height and pitch from the current vehicle type's preset; after the frame it stiffens
/// the yaw once the car is fast and widens the view at speed. The HUD's two camera buttons step through the views;
/// each change is announced to the car root, which moves the camera inside the car for the inside views.
///
///     CarCameras::instance->StartCam();  // the level's intro is done: swing behind the car, then show the controls
class CarCameras : public Component {
public:
    enum class Cameras {
        SmoothLookAt = 0,
        MouseOrbit = 1,
        FixedTo = 2,
        Map = 3,
        Temp = 4,
        Interior = 5,
        Near = 6,
        Interior2 = 7
    };

    static void Describe(Type<CarCameras>& type);

    static inline Ref<CarCameras> instance;
    /// The view the camera buttons have reached, kept across levels and runs: 0..2 the cycle, 3 the third-person
    /// view, 4 understood only at start.
    static constexpr Stored<int> camCounter{"cam", 0};
    /// The view kept while the driver character has the camera.
    static constexpr Stored<int> tempCamCounter{"tempcam", 0};

    Ref<Object> Target();
    void SetTarget(Ref<Object> target) { target_ = target; }
    Ref<Cars> car();
    Ref<Camera> cam() const { return MainCam; }

    void StartCam();
    void StartFreeCam();
    void CamReady();
    void RefreshVehicle();
    void NormalCam();
    void BackCam();
    void InitialCam();
    void CharacterCam();
    void InteriorCam();
    void SetCamPos();
    void RotateCamAround();
    void FogActive(bool on);
    void stopAnim(Ref<Object> animated);
    Task LerpHeight(float from, float to);
    Task LerpDistance(float from, float to);
    Task LerpPitch(float from, float to);

    std::shared_ptr<const CarTypeData> carTypeData;
    Cameras mycamera = Cameras::SmoothLookAt;
    float distance = 6;             ///< metres
    float height = 1.3f;            ///< metres above the target
    float yawAngle = 0;             ///< degrees added to the car's heading; 180 looks back at its front
    float pitchAngle = 0;           ///< metres added to the height of the point looked at
    float rotationDamping = 2;      ///< per second
    float heightDamping = 5;        ///< per second
    float distanceDamping = 0.75f;  ///< per second
    float wantedFOV = 50;           ///< degrees
    bool isDynamicFOV = true;
    float FOVDamping = 0.1f;       ///< per second
    float FOVSpeedThreshold = 50;  ///< speed units
    Vec2 FOVRange{45, 60};         ///< degrees below and from the threshold
    float currentYawRotationAngle = 0, wantedYawRotationAngle = 0, currentHeight = 0, wantedHeight = 0;
    float currentDistance = 0, currentPitchAngle = 0;
    float resetCam = 0;  ///< seconds since the level loaded
    Vec3 newpos{0}, oldpos{0};
    Ref<FreeLookCamera> freeLook;
    bool isBackCam = false;
    bool headlightsOn = false;
    VehicleTypes currentCarType = VehicleTypes::CAR;
    bool startUpdatingCamera = false;
    float _cameraupdistance = 0;  ///< metres, never negative
    bool stopCameraUpdate = false;
    bool isForcedBackCam = false;
    bool saveFrontCamPos = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Follow(Object& followed);
    void StartFollowing(const Object& followed);
    float PitchCompensation(const Object& followed);
    void LoadPreset(VehicleTypes kind);
    void AnnounceCamPos();
    /// Each back-view press steps the view counter, except the first after an inside view, which only comes out.
    void StepBackCamCounter(Cars* root);
    void AimBackCam(Cars* root);
    Task LoadingHUD_button();
    Task StepField(float& field, float from, float to, float wait);

    Ref<Object> target_;
    Ref<Object> followedBefore;  ///< the target the smoothing state belongs to
    Ref<Camera> MainCam;
    Ref<Cars> _car;
    Ref<CameraBrain> brain;
    Ref<VirtualCamera> virtualCamera;
};

}  // namespace kerbside
