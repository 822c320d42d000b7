/*
 * Chooses which virtual camera shows the garage's car and fits the views to that car's size.
 * CarCameraSystem switches cameras on and off and aims the close views at wheels and spoiler,
 * while GarageCameraSwitcher owns the classic camera and works out distances and lens angles. The
 * two find each other through their static instances, so each copes with the other being absent.
 * Switching happens on request, but fitting is driven by a check in every late frame that notices
 * a newly shown car.
 */
#include "game/garage/GarageCameras.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/CarCustomisation.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/cameras/TargetGroup.h"
#include "kits/cameras/VirtualCamera.h"

namespace kerbside {
namespace {

constexpr float FieldOfView = 40;       // degrees, vertical, of every garage view
constexpr float StandRadius = 4.2f;     // metres, of the stand's disc as drawn
constexpr float ReferenceHeight = 720;  // canvas units of the screen's height
constexpr float RoomHalfWidth = 30;     // metres from the stand to just inside the showroom's walls
constexpr float RoomCeiling = 11;       // metres, just under the showroom's ceiling

void SetLive(const Ref<VirtualCamera>& camera, bool live) {
    if (camera) camera->SetEnabled(live);
}

// Joins the world boxes of the body and both doors, leaving out missing or empty ones.
Bounds CarBounds(const Object& car) {
    Bounds bounds;
    const Ref<Cars> cars = car.Get<Cars>();
    for (const Ref<MeshRenderer>& renderer :
         {cars ? cars->body : nullptr, cars ? cars->leftDoor : nullptr, cars ? cars->rightDoor : nullptr}) {
        if (!renderer) continue;
        const Bounds part = renderer->WorldBounds();
        if (part.IsEmpty()) continue;
        bounds.min = glm::min(bounds.min, part.min);
        bounds.max = glm::max(bounds.max, part.max);
    }
    // With nothing to measure, an ordinary car's size stands in. Its centre is raised by 0.7, half
    // of the 1.4 height, so the box rests on the car's position.
    if (bounds.IsEmpty()) return Bounds::Around(car.Position() + Vec3(0, 0.7f, 0), {1.8f, 1.4f, 4.4f});
    return bounds;
}

}  // namespace

void CarCameraSystem::Describe(Type<CarCameraSystem>& type) {
    type.Field("FreeLookCam", &CarCameraSystem::FreeLookCam)
        .Field("DefaultCam", &CarCameraSystem::DefaultCam)
        .Field("WheelCam", &CarCameraSystem::WheelCam)
        .Field("SpoilerCam", &CarCameraSystem::SpoilerCam)
        .Field("DecalCam", &CarCameraSystem::DecalCam)
        .Field("BoundingAnchors", &CarCameraSystem::BoundingAnchors)
        .Method("EnableFreeLookCamera", &CarCameraSystem::EnableFreeLookCamera)
        .Method("EnableDefaultCamera", &CarCameraSystem::EnableDefaultCamera)
        .Method("EnableWheelCam", &CarCameraSystem::EnableWheelCam)
        .Method("EnableSpoilerCam", &CarCameraSystem::EnableSpoilerCam)
        .Method("EnableDecalCam", &CarCameraSystem::EnableDecalCam)
        .Method("SetCar", &CarCameraSystem::SetCar)
        .Method("SetupBoundingAnchors", &CarCameraSystem::SetupBoundingAnchors)
        .Method("SetupWheelCamAnchors", &CarCameraSystem::SetupWheelCamAnchors)
        .Method("SetupSpoilerCamAnchors", &CarCameraSystem::SetupSpoilerCamAnchors);
}

void CarCameraSystem::OnCreate() { instance = this; }

// Switches off the other four cameras and then enables the given one; null leaves all five off.
// The classic camera is not in the list, so it keeps its state and a caller that wants it changed
// must do so itself.
void CarCameraSystem::Only(const Ref<VirtualCamera>& live) {
    for (const Ref<VirtualCamera>& camera : {FreeLookCam, WheelCam, SpoilerCam, DecalCam, DefaultCam})
        if (camera != live) SetLive(camera, false);
    SetLive(live, true);
}

void CarCameraSystem::EnableFreeLookCamera() {
    Only(FreeLookCam);
    // Unlike the part views, the free look does not leave the classic camera running beneath it.
    if (GarageCameraSwitcher::instance) SetLive(GarageCameraSwitcher::instance->ClassicCam(), false);
}

void CarCameraSystem::EnableClassicCam() {
    const Ref<GarageCameraSwitcher> switcher = GarageCameraSwitcher::instance;
    const Ref<VirtualCamera> classic = switcher ? switcher->ClassicCam() : nullptr;
    // Tested before Only(nullptr), so a missing classic camera leaves the present view alone
    // instead of switching every camera off.
    if (!classic) return;
    Only(nullptr);
    SetLive(classic, true);
    // DefaultCam is disabled by now but still supplies the target to look at.
    if (DefaultCam) classic->SetLookAt(DefaultCam->LookAt());
}

void CarCameraSystem::EnableWheelCam() { Only(WheelCam); }
void CarCameraSystem::EnableSpoilerCam() { Only(SpoilerCam); }
void CarCameraSystem::EnableDecalCam() { Only(DecalCam); }

bool CarCameraSystem::ShowsPart() const {
    for (const Ref<VirtualCamera>& camera : {WheelCam, SpoilerCam, DecalCam})
        if (camera && camera->IsEnabled()) return true;
    return false;
}

// The record is not read. The car comes from CarCustomisation::instance, which must therefore
// already refer to the new copy when this runs.
void CarCameraSystem::SetCar(_DynamicCarProperties /*record*/) {
    car = CarCustomisation::instance;
    SetupBoundingAnchors();
    SetupWheelCamAnchors();
    SetupSpoilerCamAnchors();
}

void CarCameraSystem::SetupBoundingAnchors() {
    if (!car || !BoundingAnchors) return;
    // Cleared before the new car's wheels are looked up, so a car without a control script leaves
    // the group empty rather than holding the previous car's wheels.
    BoundingAnchors->Clear();
    const VehicleControl* control = car->CarControlScript();
    if (!control) return;
    const auto& wheels = control->carWheels.wheels;
    for (const Ref<Object>& wheel : {wheels.frontLeft, wheels.backLeft, wheels.frontRight, wheels.backRight})
        if (wheel) BoundingAnchors->AddMember(wheel, 1, 1);
}

void CarCameraSystem::SetupWheelCamAnchors() {
    if (!car || !WheelCam) return;
    const VehicleControl* control = car->CarControlScript();
    // Without a back left wheel the camera keeps its earlier target; the spoiler camera does the
    // same when a car has no "SpoilerAnchor" child.
    if (control && control->carWheels.wheels.backLeft) {
        WheelCam->SetFollow(control->carWheels.wheels.backLeft);
        WheelCam->SetLookAt(control->carWheels.wheels.backLeft);
    }
}

void CarCameraSystem::SetupSpoilerCamAnchors() {
    if (!car || !SpoilerCam || !car->CarScript()) return;
    if (const Ref<Object> anchor = car->CarScript()->Owner().FindChild("SpoilerAnchor")) {
        SpoilerCam->SetFollow(anchor);
        SpoilerCam->SetLookAt(anchor);
    }
}

void GarageCameraSwitcher::Describe(Type<GarageCameraSwitcher>& type) {
    type.Field("ClassicCamera", &GarageCameraSwitcher::ClassicCamera, Required)
        .Field("focus", &GarageCameraSwitcher::focus, Required)
        .Field("stand", &GarageCameraSwitcher::stand)
        .Field("viewDirection", &GarageCameraSwitcher::viewDirection)
        .Field("margin", &GarageCameraSwitcher::margin)
        .Field("sideRoom", &GarageCameraSwitcher::sideRoom)
        .Method("SwitchCameras", &GarageCameraSwitcher::SwitchCameras)
        .Method("SetProperDefaultCamera", &GarageCameraSwitcher::SetProperDefaultCamera);
}

void GarageCameraSwitcher::OnCreate() { instance = this; }

Ref<VirtualCamera> GarageCameraSwitcher::ClassicCam() {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!_classicCam && ClassicCamera) _classicCam = ClassicCamera->Get<VirtualCamera>();
    return _classicCam;
}

void GarageCameraSwitcher::SwitchCameras(_DynamicCarProperties record) {
    isClassicCam = record._CustomiseOption < 2;
    SetProperDefaultCamera();
}

void GarageCameraSwitcher::SetProperDefaultCamera() {
    const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
    if (!cameras) return;
    // Both branches arrive at EnableClassicCam, because EnableDefaultCamera forwards to it.
    if (isClassicCam) {
        cameras->EnableClassicCam();
    } else {
        cameras->EnableDefaultCamera();
    }
}

void GarageCameraSwitcher::OnLateFrame() {
    const Ref<BaseGarage> garage = BaseGarage::_inst;
    const Ref<Object> shown = garage ? garage->CurrentVisibleCar() : nullptr;
    // Fits once per newly shown car object, so the screen shape read at that moment holds until
    // another car appears. While no car is shown, the last fit stays.
    if (shown && shown != framed) {
        framed = shown;
        Frame();
    }
}

void GarageCameraSwitcher::Frame() {
    const Bounds bounds = CarBounds(*framed);
    const Vec3 size = bounds.Size();
    focus->SetPosition(bounds.Center());
    if (stand)
        stand->SetLocalScale(Vec3(std::max(1.f, (0.5f * size.z + 0.5f) / StandRadius), 1,
                                  std::max(1.f, (0.5f * size.z + 0.5f) / StandRadius)));
    // Fit the car's sphere to both the height and the width of the view.
    const float radius = 0.5f * std::sqrt(size.x * size.x + size.z * size.z) + 0.15f;
    // Half the view's height at a distance of one metre, about 0.364 for 40 degrees. The example's
    // radius is about 2.53 m.
    const float vertical = std::tan(FieldOfView * 0.5f * DegToRad);
    // The panels at the sides leave the car the middle of the screen: fit it there.
    const float canvasWidth = ReferenceHeight * std::max(Screen::Aspect(), 0.5f);
    // The example's canvas is 1280 units wide, so (1280 - 560) / 1280 leaves 0.5625 for the car.
    // The lower limit of 0.4 keeps the divisor below from reaching zero on narrow screens. The
    // wanted distance then comes to about 8 m.
    const float freeShare = std::clamp((canvasWidth - sideRoom) / canvasWidth, 0.4f, 1.f);
    const float horizontal = vertical * std::max(Screen::Aspect(), 0.5f) * freeShare;
    // Seen from above at three quarters, a long car also stands tall on the screen.
    const float wanted = margin * std::max(radius / horizontal, std::max(radius * 0.8f, size.y) / vertical);
    // A long car on a narrow screen would put the camera through the walls or the ceiling: it stays inside the
    // room and a wider lens takes in the rest.
    const Vec3 direction = glm::normalize(viewDirection);
    // The farthest the camera can go along the direction before meeting the ceiling or a wall,
    // whichever is nearer. In the example the ceiling comes first, at about 34 m, so the wanted 8
    // m stands. The 0.01 floors prevent division by zero for a level direction.
    const float room = std::min((RoomCeiling - bounds.Center().y) / std::max(direction.y, 0.01f),
                                RoomHalfWidth / std::max({std::abs(direction.x), std::abs(direction.z), 0.01f}));
    const float distance = std::min(wanted, room);
    // Keeps the car as large on screen as at the wanted distance. With no shortening this gives
    // back 40 degrees; a wanted 40 m held at 34.2 m widens the lens to about 46.
    const float fieldOfView = 2 * std::atan(vertical * wanted / distance) / DegToRad;
    const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
    if (!cameras) return;
    const float reach = std::max(size.z, 3.f);  // metres: close views stand off in proportion to the car
    if (cameras->DecalCam) {
        // Fits the car's length, seen from the side, to the free width, plus 0.6 m; about 7.6 m in
        // the example.
        const float side = margin * 0.5f * size.z / horizontal + 0.6f;
        const float sideInRoom = std::min(side, RoomHalfWidth);
        cameras->DecalCam->SetFollowOffset(Vec3(-1, 0.28f, 0.1f) * sideInRoom);
        // The same exchange of distance for lens angle as above, needed only when the side view is
        // cut to the room's half width.
        cameras->DecalCam->SetFieldOfView(2 * std::atan(vertical * side / sideInRoom) / DegToRad);
    }
    // For the 4.4 m car this is about 3.5 m to the side, 0.7 m up and 2 m along.
    if (cameras->WheelCam) cameras->WheelCam->SetFollowOffset(Vec3(-0.8f, 0.16f, -0.45f) * reach);
    if (cameras->SpoilerCam) cameras->SpoilerCam->SetFollowOffset(Vec3(-0.45f, 0.38f, -0.9f) * reach);
    if (cameras->FreeLookCam) {
        cameras->FreeLookCam->SetFollowOffset(direction * distance);
        cameras->FreeLookCam->SetFieldOfView(fieldOfView);
    }
}

}  // namespace kerbside
