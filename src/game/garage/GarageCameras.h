#pragma once

#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

class CarCustomisation;
class TargetGroup;
class VirtualCamera;

/// The garage's views of the shown car: free look, default, wheel, spoiler and decal. Each Enable operation makes one
/// of them live; the wheel, spoiler and decal cameras outrank the classic one, which stays enabled under them. It
/// aims the part cameras and `BoundingAnchors` at the car each time the garage shows one (`SetCar`, wired to
/// `_vehicleChanged`).
class CarCameraSystem : public Component {
public:
    static void Describe(Type<CarCameraSystem>& type);

    static inline Ref<CarCameraSystem> instance;

    void EnableFreeLookCamera();
    void EnableDefaultCamera() { EnableClassicCam(); }
    void EnableClassicCam();
    void EnableWheelCam();
    void EnableSpoilerCam();
    void EnableDecalCam();
    /// Takes the newest car copy and aims the part cameras at it.
    void SetCar(_DynamicCarProperties record);
    /// The car's four wheels, front left, back left, front right, back right.
    void SetupBoundingAnchors();
    void SetupWheelCamAnchors();
    void SetupSpoilerCamAnchors();
    /// Whether a close view of one part is live (the stand then keeps still).
    bool ShowsPart() const;

    Ref<VirtualCamera> FreeLookCam, DefaultCam, WheelCam, SpoilerCam, DecalCam;
    Ref<TargetGroup> BoundingAnchors;
    Ref<CarCustomisation> car;

private:
    void OnCreate() override;
    void Only(const Ref<VirtualCamera>& live);
};

/// The "classic" garage view, chosen for every car when the shown car changes (its framing is AutoAdjustCamera's). It
/// also fits the other views to the shown car: the free look stands off along a three-quarter view far enough that the
/// whole car fits the screen with `margin` to spare, and the part cameras stand off in proportion.
class GarageCameraSwitcher : public Component {
public:
    static void Describe(Type<GarageCameraSwitcher>& type);

    static inline Ref<GarageCameraSwitcher> instance;

    void SwitchCameras(_DynamicCarProperties record);
    void SetProperDefaultCamera();
    /// The virtual camera of `ClassicCamera`, found once.
    Ref<VirtualCamera> ClassicCam();

    Ref<Object> ClassicCamera;
    /// The point the views look at, put at the shown car's centre.
    Ref<Object> focus;
    /// The stand's disc, widened under a long car.
    Ref<Object> stand;
    Vec3 viewDirection{-0.62f, 0.3f, 0.72f};  ///< from the car towards the classic camera
    float margin = 1.15f;                     ///< room around the car, as a share of its size
    float sideRoom = 560;                     ///< canvas units across taken by the panels at the sides
    bool isClassicCam = true;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Frame();

    Ref<Object> framed;  ///< the car the views were last fitted to
    Ref<VirtualCamera> _classicCam;
};

}  // namespace kerbside
