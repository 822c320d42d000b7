// The HUD's camera buttons and the free-look drag.
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/play/CarLink.h"
#include "game/play/UIManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/vehicle/CarCameras.h"
#include "kits/cameras/CameraBrain.h"
#include "kits/cameras/FreeLookCamera.h"

namespace kerbside {

namespace {
constexpr float RecentreSeconds = 0.1f;  // also how long the rig stays on after a camera button
constexpr float DragTurnSpeed = 120;     // degrees a second at full drag
constexpr float DragRiseSpeed = 3;       // orbits a second at full drag
}  // namespace

void UIManager::TakeCameras() {
    const Ref<CarCameras> rig = CarCameras::instance;
    if (!rig) return;
    brain = rig->Get<CameraBrain>();
    freeLookObj = rig->freeLook;
    cameras = brain ? brain->Get<CarCameras>() : nullptr;
    if (cameras) cameras->SetEnabled(true);
}

void UIManager::BackCam() {
    CarLink::NextCameraView();
    RecentreCamera();
}

void UIManager::NormalCam() {
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "camera_third_person_view", true);
    CarLink::NormalCameraView();
    RecentreCamera();
}

void UIManager::FreeLookButton() {
    freelook = false;
    if (freeLookObj) freeLookObj->SetHeadingBias(0);
    RecentreCamera();
}

void UIManager::RecentreCamera() {
    if (freeLookObj) {
        Recentering& recentre = freeLookObj->RecenterToTargetHeading();
        recentre.enabled = true;
        recentre.seconds = RecentreSeconds;
        recentre.waitSeconds = 0;
    }
    if (cameras) cameras->SetEnabled(true);
    Start(TurnFreeLookOff());
}

Task UIManager::TurnFreeLookOff() {
    co_await Seconds(RecentreSeconds);
    if (freeLookObj) freeLookObj->SetEnabled(false);
}

void UIManager::FollowFreeLookDrag() {
    // A finger lifted this frame still counts, so that lifting it ends the drag.
    const size_t touches = Input::Pointers().size();
    if (touches >= 2) {
        systemBool = false;
        freelook = false;
        return;
    }
    if (touches != 1 || !TutorialDone()) return;
    if (freeLookTouch && freeLookTouch->ContainsScreenPoint(Input::PointerPosition()))
        systemBool = true;
    else if (Input::PrimaryUp())
        systemBool = false;
    freelook = systemBool;
    if (!systemBool || !freeLookObj) return;
    freeLookObj->RecenterToTargetHeading().enabled = false;
    freeLookObj->SetEnabled(true);
    freeLookObj->XAxis().maxSpeed = DragTurnSpeed;
    freeLookObj->YAxis().maxSpeed = DragRiseSpeed;
}

}  // namespace kerbside
