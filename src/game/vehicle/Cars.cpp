/*
 * Runs a car's views, paint, needles, sounds and skid marks. OnCreate records the template's
 * materials before a setter can repaint them, and OnStart finds the controller and the main camera
 * that the later methods check for. A view change takes two steps: the wanted view is stored
 * first, then the OnCamPosSet event leads to ChangeCamera, which moves the camera and lets
 * ShowInside swap the shell for the interior. The needles are refreshed from OnFrame, and the
 * sounds play through sources that exist only when the car starts inside a level.
 */
#include "game/vehicle/Cars.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "game/vehicle/CarLevel.h"
#include "game/vehicle/Skidmarks.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

constexpr float BlinkerTick = 0.5f;  ///< seconds between indicator ticks
constexpr float NeedleSweep = -220;  ///< degrees of a needle at full scale
const char* const HornClip = "sounds/Horn";
const char* const TickClip = "sounds/IndicatorTick";

// Gives one material per mesh part, in part order, which is the order Paint expects back. A
// renderer without a mesh gives an empty list.
std::vector<Asset<Material>> SlotsOf(const MeshRenderer& renderer) {
    std::vector<Asset<Material>> slots;
    if (!renderer.GetMesh()) return slots;
    for (size_t i = 0; i < renderer.GetMesh()->PartCount(); ++i)
        slots.push_back(renderer.SlotMaterial(renderer.GetMesh()->SlotName(i)));
    return slots;
}

// Stops at the shorter of parts and materials: with three parts and two materials, the third part
// keeps what it has.
void Paint(MeshRenderer& renderer, const std::vector<Asset<Material>>& materials) {
    if (!renderer.GetMesh()) return;
    for (size_t i = 0; i < renderer.GetMesh()->PartCount() && i < materials.size(); ++i)
        renderer.SetSharedMaterial(renderer.GetMesh()->SlotName(i), materials[i]);
}

// Sets an absolute angle, so repeated updates do not add up; the needle's tilt about x is kept.
void TurnNeedle(Object& needle, float degrees) { needle.SetLocalEuler({needle.LocalEuler().x, 0, degrees}); }

}  // namespace

void Cars::Describe(Type<Cars>& type) {
    type.Field("carName", &Cars::carName)
        .Field("SkidMarksPrefab", &Cars::SkidMarksPrefab)
        .Field("SkidMarkWidth", &Cars::SkidMarkWidth)
        .Field("interiorPoint", &Cars::interiorPoint)
        .Field("interiorPoint2", &Cars::interiorPoint2)
        .Field("speedometer", &Cars::speedometer)
        .Field("tacometer", &Cars::tacometer)
        .Field("steeringWheel", &Cars::steeringWheel)
        .Field("interior", &Cars::interior)
        .Field("ToHide", &Cars::ToHide)
        .Field("OnCamPosSet", &Cars::OnCamPosSet)
        .Field("body", &Cars::body, Required)
        .Field("leftDoor", &Cars::leftDoor)
        .Field("rightDoor", &Cars::rightDoor)
        .Field("isAutorizedVehicle", &Cars::isAutorizedVehicle)
        .Field("isClearSightRequired", &Cars::isClearSightRequired)
        .Field("isHeavyVehicle", &Cars::isHeavyVehicle)
        .Field("interval", &Cars::interval)
        .Method("Honk", &Cars::Honk)
        .Method("StartBlinker", &Cars::StartBlinker)
        .Method("StopBlinker", &Cars::StopBlinker)
        .Method("ChangeCamera", &Cars::ChangeCamera);
}

// The body must be set, since it is dereferenced here without a check. The doors need not be.
void Cars::OnCreate() {
    instance = this;
    OnCamPosSet.AddListener(this, &Cars::ChangeCamera);
    // A car without separate doors uses its body for them, so later code can dereference the doors
    // unchecked. Painting such a door paints the body, and ShowInside tests for this case.
    if (!leftDoor) leftDoor = body;
    if (!rightDoor) rightDoor = body;
    bodyMaterials = SlotsOf(*body);
    doorLeftMaterials = SlotsOf(*leftDoor);
    doorRightMaterials = SlotsOf(*rightDoor);
}

void Cars::OnDestroy() {
    // A newer car may already have taken the place, and its pointer must survive the older car's
    // end.
    if (instance == this) instance = nullptr;
}

void Cars::OnStart() {
    myCar = Get<VehicleControl>();
    currentCamPos = allCamPos::normal;
    // Centres the bonnet point across its parent while keeping its height and depth.
    if (interiorPoint2) {
        const Vec3 at = interiorPoint2->LocalPosition();
        interiorPoint2->SetLocalPosition({0, at.y, at.z});
    }
    if (interior) interior->SetActive(false);
    MainCam = Camera::Main();
    // Outside a level both sources stay null, which turns Honk and StartBlinker into no-ops.
    if (CarLevel::Current()) {
        const MixerGroup effects = FindMixerGroup("sounds/Mixer", "SFX");
        honk = &Owner().Add<AudioSource>();
        honk->SetOutput(effects);
        blinkerAudio = &Owner().Add<AudioSource>();
        blinkerAudio->SetOutput(effects);
    }
    // Must follow the lookup of myCar, whose wheels it needs.
    EnableSkidmarks();
}

void Cars::Honk() {
    if (!honk) return;
    honk->SetClip(Resources::Load<AudioClip>(HornClip));
    honk->Play();
}

void Cars::StartBlinker() {
    if (!blinkerAudio) return;
    blinkerAudio->SetClip(Resources::Load<AudioClip>(TickClip));
    // The name is the handle by which StopBlinker cancels the ticking, so both must use the same
    // text.
    Repeat("PlayBlinkerAudio", BlinkerTick, BlinkerTick, [this] { PlayBlinkerAudio(); });
}

void Cars::StopBlinker() { CancelDelayed("PlayBlinkerAudio"); }

void Cars::PlayBlinkerAudio() {
    if (blinkerAudio && blinkerAudio->Clip()) blinkerAudio->Play();
}

void Cars::EnableSkidmarks() {
    if (!SkidMarksPrefab || !myCar) return;
    Object& marks = SkidMarksPrefab->Instantiate();
    Ref<Skidmarks> skids = marks.Get<Skidmarks>();
    if (!skids) return;
    skids->markWidth = SkidMarkWidth;
    skids->Set_wheels(myCar->Owner().GetAllInChildren<WheelCollider>());
}

void Cars::OnFrame() {
    // An interval of zero or less stops the needles and also keeps the modulo from dividing by
    // zero.
    if (interval > 0 && Time::Frame() % interval == 0) UpdateGuages();
}

void Cars::UpdateGuages() {
    CarLevel* level = CarLevel::Current();
    if (!level || !speedometer || !tacometer || !myCar) return;
    // A speed of 40 gives 40 * -220 / 80 = -110 degrees, half the sweep; 80 and more stay at -220,
    // and negative speeds rest at 0.
    TurnNeedle(*speedometer, Clamp(myCar->speed * NeedleSweep / 80, NeedleSweep, 0));
    // At 1000 rpm the needle stands at -110 degrees. A running engine never shows less than 10
    // degrees of deflection, while a stopped one drops to 0.
    TurnNeedle(*tacometer, level->EngineStarted() ? Clamp(myCar->motorRPM * NeedleSweep / 2000, NeedleSweep, -10) : 0);
}

void Cars::SetBodyMaterials(const std::vector<Asset<Material>>& materials) { Paint(*body, materials); }
void Cars::SetDoorLeftMaterials(const std::vector<Asset<Material>>& materials) { Paint(*leftDoor, materials); }
void Cars::SetDoorRightMaterials(const std::vector<Asset<Material>>& materials) { Paint(*rightDoor, materials); }

void Cars::ShowInside(bool inside, float nearPlane) {
    if (MainCam) MainCam->SetClipPlanes(nearPlane, MainCam->Far());
    if (interior) interior->SetActive(inside);
    // Only the body's renderer is switched, so its object stays active. Separate doors are
    // switched as whole objects, which must not happen when a door is really the body.
    body->SetEnabled(!inside);
    if (leftDoor != body) leftDoor->Owner().SetActive(!inside);
    if (rightDoor != body) rightDoor->Owner().SetActive(!inside);
    for (Ref<Object>& hidden : ToHide)
        if (hidden) hidden->SetActive(!inside);
}

void Cars::ChangeCamera() {
    CarLevel* level = CarLevel::Current();
    // Other cars may receive the event too; only the one the player drives may move the camera.
    if (!level || !myCar || level->PlayerCar() != myCar.Get() || !MainCam) return;
    MainCam->SetClipPlanes(0.8f, MainCam->Far());
    Object& camera = MainCam->Owner();
    // Zeroing the local pose after parenting puts the camera exactly on the point, looking the way
    // the point does. The near plane is shorter inside so that close surfaces are not cut away.
    const auto seat = [&](Ref<Object> point, float nearPlane) {
        camera.SetParent(point, false);
        camera.SetLocalPosition(Vec3(0));
        camera.SetLocalRotation(Quat(1, 0, 0, 0));
        ShowInside(true, nearPlane);
    };
    switch (currentCamPos) {
        case allCamPos::bonet:
            // Without the point the camera keeps its parent and the car keeps its visible parts;
            // only the near plane set above has changed.
            if (!interiorPoint2) return;
            seat(interiorPoint2, 0.4f);
            if (!myCar->leftBlinker.empty() && myCar->leftBlinker[0] && myCar->leftBlinker[0]->Parent())
                myCar->leftBlinker[0]->Parent()->SetActive(false);
            break;
        case allCamPos::interior:
            if (!interiorPoint) return;
            seat(interiorPoint, 0.1f);
            break;
        case allCamPos::normal:
        case allCamPos::far:
            // Normal and far are handled alike here: the camera leaves the car for the car's own
            // parent, and the shell and the blinkers hidden by the bonnet view come back.
            camera.SetParent(Owner().Parent());
            ShowInside(false, 0.8f);
            if (!myCar->leftBlinker.empty() && myCar->leftBlinker[0] && myCar->leftBlinker[0]->Parent())
                myCar->leftBlinker[0]->Parent()->SetActive(true);
            break;
    }
}

}  // namespace kerbside
