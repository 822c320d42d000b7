#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class AudioSource;
class Camera;
class CarCameras;
class MeshRenderer;
class VehicleControl;
struct Material;

/// The root of every car template, beside `VehicleControl`: what the rest of the game knows about the car as an
/// object. Its catalogue name, the body and door renderers the garage paints, the camera points inside the car and the
/// switch between outside, bonnet and interior views, the dashboard needles, the horn and the blinker tick, and the
/// car's skid marks.
///
///     Cars::instance->Honk();
///     car.SetCurrentCamPos(Cars::allCamPos::bonet);  // then OnCamPosSet() moves the camera
class Cars : public Component {
public:
    enum class allCamPos { interior = 0, bonet = 1, normal = 2, far = 3 };

    static void Describe(Type<Cars>& type);

    /// The car root created last: in a level, the player's car.
    static inline Cars* instance = nullptr;

    void Honk();
    void StartBlinker();
    void StopBlinker();
    void PlayBlinkerAudio();
    void ChangeCamera();
    void EnableSkidmarks();
    void UpdateGuages();

    allCamPos CurrentCamPos() const { return currentCamPos; }
    void SetCurrentCamPos(allCamPos view) { currentCamPos = view; }

    /// The materials of body and doors as the template had them.
    const std::vector<Asset<Material>>& BodyMaterials() const { return bodyMaterials; }
    const std::vector<Asset<Material>>& DoorLeftMaterials() const { return doorLeftMaterials; }
    const std::vector<Asset<Material>>& DoorRightMaterials() const { return doorRightMaterials; }
    /// Paints the renderer's slots in order; the captured materials stay as they were.
    void SetBodyMaterials(const std::vector<Asset<Material>>& materials);
    void SetDoorLeftMaterials(const std::vector<Asset<Material>>& materials);
    void SetDoorRightMaterials(const std::vector<Asset<Material>>& materials);

    std::string carName;
    Ref<VehicleControl> myCar;
    Ref<Object> SkidMarksPrefab;
    float SkidMarkWidth = 0;  ///< metres
    Ref<Object> interiorPoint;
    Ref<Object> interiorPoint2;
    Ref<Object> speedometer;
    Ref<Object> tacometer;
    Ref<Object> steeringWheel;
    Ref<Object> interior;
    std::vector<Ref<Object>> ToHide;
    Event<> OnCamPosSet;
    Ref<MeshRenderer> body;
    Ref<MeshRenderer> leftDoor;
    Ref<MeshRenderer> rightDoor;
    Ref<CarCameras> cam;
    Ref<Camera> MainCam;
    Ref<AudioSource> honk;
    Ref<AudioSource> blinkerAudio;
    bool isAutorizedVehicle = false;
    bool isClearSightRequired = true;
    bool isHeavyVehicle = false;
    int interval = 5;  ///< frames between needle updates

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowInside(bool inside, float nearPlane);

    allCamPos currentCamPos = allCamPos::normal;
    std::vector<Asset<Material>> bodyMaterials;
    std::vector<Asset<Material>> doorLeftMaterials;
    std::vector<Asset<Material>> doorRightMaterials;
};

}  // namespace kerbside
