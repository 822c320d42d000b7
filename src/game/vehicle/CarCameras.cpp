/*
 * Places the chase camera behind, beside or in front of the player's car and switches between its
 * views. OnFrame finds the car and lets Follow ease yaw, distance, height and aim towards wanted
 * values, which come from the car type's preset and from yawAngle. The view methods mostly don't
 * move the camera: they change camCounter, isBackCam and yawAngle, and Follow turns the new yaw
 * into movement over the next frames. OnLateFrame adjusts damping and field of view from the car's
 * speed. Follow stands still while stopCameraUpdate is set or an inside view is active.
 */
#include "game/vehicle/CarCameras.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/CarTypeData.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/cameras/CameraBrain.h"
#include "kits/cameras/FreeLookCamera.h"

namespace kerbside {
namespace {

/// The older mode holder's city test, snow and rain modes, which pull the camera further back.
bool OlderWeatherMode() {
    if (!GameConstants::constants) return false;
    const GameConstants::Modes mode = GameConstants::constants->currentMode;
    return mode == GameConstants::Modes::City_test || mode == GameConstants::Modes::Snow ||
           mode == GameConstants::Modes::Rain;
}

constexpr float SmallMemoryFar = 200;  ///< metres of view below a gigabyte of memory
constexpr float LargeMemoryFar = 750;
constexpr int SmallMemory = 1024;  ///< megabytes
/// The pitch compensation's degree factor, a little short of the exact one.
constexpr float PitchFactor = 0.0174f;
constexpr float FastEnough = 25;  ///< speed units from which the yaw follows more stiffly

// The clamp keeps a long frame from overshooting: a damping of 5 over 0.3 s gives 1.5, which lands
// on the target instead of half the gap beyond it.
float Damp(float from, float to, float factor) { return Lerp(from, to, Clamp01(factor)); }

}  // namespace

void CarCameras::Describe(Type<CarCameras>& type) {
    type.Field("freeLook", &CarCameras::freeLook)
        .Field("distance", &CarCameras::distance)
        .Field("height", &CarCameras::height)
        .Field("yawAngle", &CarCameras::yawAngle)
        .Field("pitchAngle", &CarCameras::pitchAngle)
        .Field("isDynamicFOV", &CarCameras::isDynamicFOV)
        .Field("FOVSpeedThreshold", &CarCameras::FOVSpeedThreshold)
        .Field("FOVRange", &CarCameras::FOVRange)
        .Field("stopCameraUpdate", &CarCameras::stopCameraUpdate)
        .Method("StartCam", &CarCameras::StartCam)
        .Method("StartFreeCam", &CarCameras::StartFreeCam)
        .Method("CamReady", &CarCameras::CamReady)
        .Method("RefreshVehicle", &CarCameras::RefreshVehicle)
        .Method("NormalCam", &CarCameras::NormalCam)
        .Method("BackCam", &CarCameras::BackCam)
        .Method("InitialCam", &CarCameras::InitialCam)
        .Method("CharacterCam", &CarCameras::CharacterCam)
        .Method("InteriorCam", &CarCameras::InteriorCam)
        .Method("RotateCamAround", &CarCameras::RotateCamAround)
        .Method("FogActive", &CarCameras::FogActive)
        .Method("stopAnim", &CarCameras::stopAnim);
}

void CarCameras::OnCreate() {
    if (freeLook) {
        freeLook->SetEnabled(false);
        freeLook->SetHeadingBias(0);
    }
    brain = Get<CameraBrain>();
    virtualCamera = Get<VirtualCamera>();
    if (brain) brain->SetEnabled(false);
    // Disabled controllers are removed here, before Target first looks for a car to follow.
    for (const Ref<VehicleControl>& controller : Object::FindAllOfType<VehicleControl>())
        if (!controller->IsEnabled()) controller->Destroy();
    instance = this;
    if (Scenes::ActiveName() != "Basement2")
        if (Ref<Object> xray = Resources::LoadTemplate("XRayVision")) xray->Instantiate(&Owner());
}

void CarCameras::OnDestroy() {
    // OnCreate of a newer camera may already have taken the place, and that one must not be
    // cleared.
    if (instance == this) instance = nullptr;
}

void CarCameras::OnStart() {
    RefreshVehicle();
    FOVDamping = 0.15f;
    rotationDamping = 2;
    heightDamping = 5;
    distanceDamping = 0.75f;
    // Holds until the first Follow, which takes the distance from the preset.
    distance = 6;
    MainCam = Camera::Main();
    if (MainCam)
        MainCam->SetClipPlanes(0.5f, Device::SystemMegabytes() < SmallMemory ? SmallMemoryFar : LargeMemoryFar);
    // Yaw 0 is behind the car and 180 in front, so the opening view is from the front, 20 degrees
    // off the axis. CamReady later sets it to 0.
    yawAngle = 160;
    isBackCam = false;
    Delay("SetCamPos", 1, [this] { SetCamPos(); });
    if (GamePlayManager::gameManager)
        if (Ref<Object> arrow = GamePlayManager::gameManager->Arrow()) {
            arrow->SetParent(&Owner());
            arrow->SetLocalPosition(Vec3(0));
            arrow->SetLocalRotation(Quat(1, 0, 0, 0));
        }
}

// Searches when no target is held and points the free-look rig at the same car, so the two cameras
// agree. The result is empty while the scene has no VehicleControl; callers must test it.
Ref<Object> CarCameras::Target() {
    if (!target_)
        if (Ref<VehicleControl> controller = Object::FindOfType<VehicleControl>()) {
            target_ = &controller->Owner();
            if (freeLook) {
                freeLook->SetLookAt(target_);
                freeLook->SetFollow(target_);
            }
        }
    return target_;
}

Ref<Cars> CarCameras::car() {
    if (!_car) {
        _car = Object::FindOfType<Cars>();
        // Logged after each search, including one that found the car.
        Log::Info("Car is null");
    }
    return _car;
}

void CarCameras::LoadPreset(VehicleTypes kind) { carTypeData = CarTypeData::Load(kind); }

// Finds the current car's type by name and loads that preset. When no entry matches, or there is
// no catalogue, the former type and preset stay, and Follow supplies the CAR preset if there is
// none at all.
void CarCameras::RefreshVehicle() {
    if (Ref<CarDynamicData> catalogue = CarDynamicData::carDynamicData) {
        const std::string current = VeskGameConstants::CurrentCar();
        // Bounded by both lists, since the entries are read from the sorted one. The loop doesn't
        // stop at a match, so the last of several equal names decides.
        for (size_t i = 0; i < catalogue->DynamicCars.size() && i < catalogue->SortedDynamicCars.size(); ++i) {
            const _DynamicCarProperties& entry = catalogue->SortedDynamicCars[i];
            if (entry._CarName != current) continue;
            LoadPreset(entry._CarType);
            currentCarType = entry._CarType;
        }
    }
    if (UIManager::ui && UIManager::ui->carTypetext)
        UIManager::ui->carTypetext->SetText(EnumName(currentCarType) + " " + VeskGameConstants::CurrentCar());
}

void CarCameras::OnFrame() {
    if (virtualCamera && !virtualCamera->LookAt())
        if (Ref<Cars> root = car()) virtualCamera->SetLookAt(&root->Owner());
    const Ref<Object> followed = Target();
    if (!followed || stopCameraUpdate) return;
    // In these views the camera belongs inside or on the car, and Follow would pull it away. The
    // interior view counts just when the car has an interior.
    if (Cars* root = Cars::instance) {
        if (root->CurrentCamPos() == Cars::allCamPos::interior && root->interior) return;
        if (root->CurrentCamPos() == Cars::allCamPos::bonet) return;
    }
    Follow(*followed);
}

void CarCameras::Follow(Object& followed) {
    Object& self = Owner();
    const float dt = Time::Delta();
    self.SetPosition(followed.Position());
    if (!carTypeData) RefreshVehicle();
    // RefreshVehicle may find no entry for the car, and the lines below read the preset without a
    // test.
    if (!carTypeData) LoadPreset(VehicleTypes::CAR);
    // The preset holds these every frame; values written by others last only until here.
    pitchAngle = carTypeData->_pitchAngle;
    height = carTypeData->_height;
    distance = carTypeData->_distance;

    wantedYawRotationAngle = followed.Euler().y + yawAngle;
    // Must come after the wanted yaw and the preset values are set, because StartFollowing copies
    // them.
    if (followedBefore != &followed) StartFollowing(followed);
    // Eases by angle, so a turn from 350 to 10 degrees goes through 20 degrees and not back
    // through 340.
    currentYawRotationAngle = LerpAngle(currentYawRotationAngle, wantedYawRotationAngle, Clamp01(rotationDamping * dt));
    currentDistance = Damp(currentDistance, distance, distanceDamping * dt);
    // Steps back from the car along the eased yaw: with a car heading of 0, yawAngle 0 and a
    // distance of 6, the camera stands 6 behind it. The height is set separately below.
    Vec3 place = followed.Position() - (AngleAxis(currentYawRotationAngle, Axis::Up) * Axis::Forward) * currentDistance;
    // The car's up vector scales the height, so a tilted car lowers the camera: at 60 degrees of
    // tilt, a height of 3 counts as 1.5.
    wantedHeight = followed.Position().y + (followed.Up() * height).y + PitchCompensation(followed);
    currentHeight = Damp(currentHeight, wantedHeight, heightDamping * dt);
    place.y = currentHeight;
    self.SetPosition(place);
    // This is an offset in height and not an angle: on level ground, a height of 3 and a
    // pitchAngle of -1 aim the camera at a point 2 above the car's position.
    currentPitchAngle = Damp(currentPitchAngle, pitchAngle, rotationDamping * dt);
    const Vec3 at = followed.Position();
    self.LookAt({at.x, currentHeight + currentPitchAngle - PitchCompensation(followed), at.z});
}

// A new target is framed at once: eased from where the camera stood, the view would start inside the car (a
// lesson starts at time scale 0, so the easing waits for play) or sweep across the town after a swap of cars.
void CarCameras::StartFollowing(const Object& followed) {
    followedBefore = &const_cast<Object&>(followed);
    currentYawRotationAngle = wantedYawRotationAngle;
    currentDistance = distance;
    // Leaves out the pitch compensation, which the easing in Follow then adds gradually.
    currentHeight = followed.Position().y + (followed.Up() * height).y;
    currentPitchAngle = pitchAngle;
}

// Raises the camera on a slope by distance times the tangent of the car's pitch: 6 away at 10
// degrees aims for about 1.05. A pitch of 350 degrees gives a negative value, which ends at 0, so
// the camera is raised for one direction of slope alone. Each call also advances the easing, and
// Follow calls it twice a frame, so an added or dropped call changes how quickly the camera
// reacts.
float CarCameras::PitchCompensation(const Object& followed) {
    const float pitch = Wrap(followed.Euler().x, 360);
    const float value = currentDistance * std::tan(pitch * PitchFactor);
    _cameraupdistance = Damp(_cameraupdistance, value, heightDamping * Time::Delta());
    if (_cameraupdistance <= 0) _cameraupdistance = 0;
    return _cameraupdistance;
}

void CarCameras::OnLateFrame() {
    Cars* root = Cars::instance;
    if (!root) return;
    const Ref<VehicleControl> controller = root->myCar;
    // The stiffer value is kept when the car slows down again; a damping already at 5 or more is
    // left alone.
    if (controller && controller->speed >= FastEnough && rotationDamping < 5) {
        Log::Info("Rot Damp");
        rotationDamping = 3.5f;
    }
    if (isDynamicFOV && controller && MainCam) {
        const float aim = controller->speed >= FOVSpeedThreshold ? FOVRange.y : FOVRange.x;
        // wantedFOV carries the eased value from frame to frame. At a damping of 0.15, a 0.02 s
        // frame covers 0.3% of the gap, so the view widens over many seconds.
        wantedFOV = Damp(wantedFOV, aim, FOVDamping * Time::Delta());
        MainCam->SetFieldOfView(wantedFOV);
    }
}

// Hides the on-screen controls at once. They return about 2 s later: 1 s until CamReady and 1 s
// more in LoadingHUD_button.
void CarCameras::StartCam() {
    Log::Info("Camera Started");
    Delay("CamReady", 1, [this] { CamReady(); });
    if (UIManager::ui && UIManager::ui->onScreenUIPanel) UIManager::ui->onScreenUIPanel->SetActive(false);
}

void CarCameras::StartFreeCam() {
    Delay("CamReady", 2, [this] { CamReady(); });
}

void CarCameras::CamReady() {
    yawAngle = 0;
    Start(LoadingHUD_button());
}

Task CarCameras::LoadingHUD_button() {
    co_await Seconds(1);
    if (UIManager::ui && UIManager::ui->onScreenUIPanel) UIManager::ui->onScreenUIPanel->SetActive(true);
    // OnCreate switched the brain off; this scene alone gets it back here, 2 s after the controls.
    if (Scenes::ActiveName() != "Basement2") co_return;
    co_await Seconds(2);
    if (brain) brain->SetEnabled(true);
}

void CarCameras::AnnounceCamPos() {
    if (Cars* root = Cars::instance) root->OnCamPosSet();
}

// Applies the view that camCounter stands for: 0 and 3 set isBackCam, 1 and 4 clear it, and 2
// leaves it as it was. yawAngle is not touched, so callers that want another angle set it
// themselves. The announcement goes out even when no car was found through car().
void CarCameras::SetCamPos() {
    if (Ref<Cars> root = car()) {
        switch (camCounter()) {
            case 0:
            case 3:
                root->SetCurrentCamPos(Cars::allCamPos::normal);
                isBackCam = true;
                break;
            case 1:
            case 4:
                root->SetCurrentCamPos(Cars::allCamPos::normal);
                isBackCam = false;
                break;
            case 2: root->SetCurrentCamPos(Cars::allCamPos::normal); break;
            default: break;
        }
    }
    AnnounceCamPos();
}

void CarCameras::BackCam() {
    if (mycamera == Cameras::Interior) mycamera = Cameras::SmoothLookAt;
    Log::Info("working here {} {}", std::string(68, '+'), camCounter());
    // Makes the next NormalCam start with the front view.
    isForcedBackCam = false;
    Cars* root = Cars::instance;
    // The order matters: the step decides isBackCam, the aim reads it, and the announcement comes
    // once both are settled.
    StepBackCamCounter(root);
    AimBackCam(root);
    AnnounceCamPos();
}

// Moves the view on by one press, through the counters 0, 1, 2 and back to 0. From 0 it clears
// isBackCam, from 1 it leaves it, and from 2 it sets it again. In a car without an interior point
// the first press also turns the view to 30 degrees.
void CarCameras::StepBackCamCounter(Cars* root) {
    const bool inside = root && root->interiorPoint;
    const auto normal = [&] {
        if (root) root->SetCurrentCamPos(Cars::allCamPos::normal);
    };
    int counter = camCounter();
    // The first press after NormalCam in a car with an interior point is spent here: it clears the
    // flag and reapplies the view of the present counter without moving it on. A counter of 3
    // changes no view.
    if (inside && saveFrontCamPos) {
        saveFrontCamPos = false;
        if (counter == 0) {
            normal();
            isBackCam = true;
        } else if (counter == 1) {
            normal();
            isBackCam = false;
        } else if (counter == 2) {
            normal();
        }
        return;
    }
    if (!inside) Log::Info("shoudl show side view from here {}", counter);
    // NormalCam leaves 3 behind, which starts the cycle again as 0, so this same press already
    // ends at 1.
    if (counter == 3) {
        counter = 0;
        camCounter.Set(0);
        Log::Info("working here {} {}", std::string(63, '='), counter);
    }
    if (counter == 0) {
        normal();
        isBackCam = false;
        if (!inside) yawAngle = 30;
        camCounter.Set(1);
    } else if (counter == 1) {
        normal();
        camCounter.Set(2);
    } else if (counter == 2) {
        normal();
        isBackCam = true;
        camCounter.Set(0);
    }
}

// Picks the yaw for the view just chosen; the back view comes first and overrides the rest. With
// no case met, yawAngle stays, which keeps the 30 degrees set by the step before.
void CarCameras::AimBackCam(Cars* root) {
    if (isBackCam) {
        yawAngle = 0;
    } else if (stopCameraUpdate) {
        if (root && root->interior) {
            Log::Info("stop camera update");
            yawAngle = 180;
        }
        // Follow is paused in this branch, so the preset doesn't overwrite these three values. The
        // distance grows from its present value by 0.433 every 0.1 s towards 5, or by 0.633
        // towards 7.
        Start(LerpDistance(0.67f, OlderWeatherMode() ? 7 : 5));
        pitchAngle = -0.5f;
        height = 1.8f;
    } else if (root && root->interior) {
        Log::Info("stop camera update");
        yawAngle = 0;
    }
}

void CarCameras::NormalCam() {
    saveFrontCamPos = true;
    camCounter.Set(3);
    SetCamPos();
    // Must follow SetCamPos, which sets isBackCam for counter 3. Repeated calls alternate: false
    // gives yaw 180, the front, and the next call gives 0, the back.
    isBackCam = isForcedBackCam;
    isForcedBackCam = !isForcedBackCam;
    Log::Info("cam state {}", camCounter());
    yawAngle = isBackCam ? 0 : 180;
}

void CarCameras::CharacterCam() {
    // Saved first, because the next line overwrites the counter.
    tempCamCounter.Set(camCounter());
    camCounter.Set(0);
    SetCamPos();
}

void CarCameras::InitialCam() {
    isBackCam = false;
    // The yaw below is read from the preset, which may not be loaded before the first Follow.
    if (!carTypeData) LoadPreset(VehicleTypes::CAR);
    yawAngle = carTypeData->_yawAngle_side_initial;
}

void CarCameras::InteriorCam() {
    const Ref<Object> followed = Target();
    if (!followed) return;
    // Parented before the pose is set, because the local values below are relative to the car.
    // OnFrame leaves this pose alone just while the car reports an inside view or stopCameraUpdate
    // is set.
    Owner().SetParent(followed, false);
    mycamera = Cameras::Interior;
    Owner().SetLocalPosition({-0.299f, 0.5655f, -0.199f});
    Owner().SetLocalEuler({-1.081f, 0, 0});
}

// Moves the camera by one frame's share, so it has to be called each frame. During the first 2 s
// after the scene loads it just looks at the car, unless a cut is due; after that it also drifts
// towards newpos.
void CarCameras::RotateCamAround() {
    const Ref<Object> followed = Target();
    if (!followed) return;
    Object& self = Owner();
    const float time = Time::SinceSceneLoad();
    const float dt = Time::Delta();
    self.LookAt(followed->Position());
    if (time > 5) {
        self.LookAt(followed->Position());
        self.SetPosition(Lerp(self.Position(), newpos, 0.05f * dt));
    } else if (time > 2) {
        const Quat facing = LookRotation(followed->Position() - self.Position());
        self.SetRotation(glm::slerp(self.Rotation(), facing, Clamp01(0.5f * dt)));
        self.SetPosition(Lerp(self.Position(), newpos, 0.05f * dt));
    }
    // Cuts to a new random place near the car and picks the next point to drift to. After a cut at
    // 12 s the next one comes once the time passes 17 s.
    if (time > resetCam + 5) {
        const Vec3 at = followed->Position();
        oldpos = at + Vec3(Random::Range(-7, 7), Random::Range(2, 5), Random::Range(-7, 7));
        self.SetPosition(oldpos);
        newpos = at + Vec3(Random::Range(-7, 7), Random::Range(1, 5), Random::Range(-7, 7));
        resetCam = time;
    }
}

// Accepts the call that Describe exposes and changes nothing.
void CarCameras::FogActive(bool) {}

void CarCameras::stopAnim(Ref<Object> animated) {
    if (!animated) return;
    if (Ref<Animator> animator = animated->Get<Animator>()) animator->Play("Empty");
}

// Divides the way into ten steps and waits after each one. Equal ends finish at once and leave the
// field unchanged, even if it holds another value.
Task CarCameras::StepField(float& field, float from, float to, float wait) {
    const float step = std::abs(from - to) / 10;
    if (from < to) {
        while (field < to) {
            field += step;
            co_await Seconds(wait);
        }
    } else if (from > to) {
        while (field > to) {
            field -= step;
            co_await Seconds(wait);
        }
    }
}

// Ten steps at 0.025 s last about 0.25 s, and the distance at 0.1 s about 1 s. The values stay
// just while Follow is paused, since it reloads all three from the preset.
Task CarCameras::LerpHeight(float from, float to) { return StepField(height, from, to, 0.025f); }
Task CarCameras::LerpDistance(float from, float to) { return StepField(distance, from, to, 0.1f); }
Task CarCameras::LerpPitch(float from, float to) { return StepField(pitchAngle, from, to, 0.025f); }

}  // namespace kerbside
