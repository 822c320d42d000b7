/*
 * Brings the characters into and out of the player's car and moves the view between the character
 * camera and the car camera. `CheckForCharacterAnimation` picks an opening, and
 * `VehicleCharacterSettings` starts the enter or exit task on the group it instantiated for the
 * car. The animator states then carry the sequence on: one fires `EnterCar` near the door, two
 * count the characters in and out, and one has the car choose between game over and normal play.
 * They find the car through its static `instance`. `InstantiateCharacterInGame` must run before a
 * sequence, as without a group each sequence returns early.
 */
#include "game/vehicle/Characters.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/play/GamePlayManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/CharacterGroup.h"

namespace kerbside {
namespace {

InGameCharacterSettings* CurrentGroup() {
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get();
    return car ? car->_characterManager.Get() : nullptr;
}

void ToggleCharacter(Animator& animator, bool on) {
    if (Ref<CharacterToggleMesh> meshes = animator.Owner().Get<CharacterToggleMesh>()) meshes->Toggle(on);
}

bool RightSide() {
    return CharacterManager::instance && CharacterManager::instance->StartVehicleSide == VehicleSide::RIGHT;
}

}  // namespace

void CharacterManager::Describe(Type<CharacterManager>& type) {
    type.Field("InGameCharacter", &CharacterManager::InGameCharacter)
        .Field("IntroCharacter", &CharacterManager::IntroCharacter)
        .Field("StartVehicleSide", &CharacterManager::StartVehicleSide)
        .Field("currentSettingsFromParking", &CharacterManager::currentSettingsFromParking)
        .Field("isCharacterVisibleatStart", &CharacterManager::isCharacterVisibleatStart)
        .Field("isCharacterAlreadyInside", &CharacterManager::isCharacterAlreadyInside)
        .Method("CheckForCharacterAnimation", &CharacterManager::CheckForCharacterAnimation);
}

void CharacterManager::OnCreate() { instance = this; }

void CharacterManager::OnDestroy() {
    // A newer component may already have registered itself, and clearing without this test would
    // drop its registration.
    if (instance == this) instance = nullptr;
}

void CharacterManager::OnStart() {
    // A group that is seen walking to the car cannot also start seated, so the visible flag wins
    // when both are set.
    if (isCharacterVisibleatStart) isCharacterAlreadyInside = false;
}

// Chooses one of three openings. A visible group walks in: the character camera follows after 1 s
// and `VehicleEnter` gets 2. A hidden group starts on the car camera; if it is already inside, the
// entry still runs, with `VehicleEnter` given 0.6 and no character camera. Otherwise the meshes
// are switched off and the hub gets `CheckParkingSpotType(0)`.
void CharacterManager::CheckForCharacterAnimation() {
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get();
    if (!car) return;
    if (isCharacterVisibleatStart) {
        car->StartCharacterEntryAnim(true, 1);
        return;
    }
    if (CarCameras::instance) CarCameras::instance->InitialCam();
    if (car->_characterManager) car->_characterManager->StartCarCamera(2);
    if (isCharacterAlreadyInside) {
        car->StartCharacterEntryAnim(false, 0.3f);
        return;
    }
    if (car->_characterManager) car->_characterManager->ToggleMesh(false);
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->CheckParkingSpotType(0);
}

void VehicleCharacterSettings::Describe(Type<VehicleCharacterSettings>& type) {
    type.Field("initialPos", &VehicleCharacterSettings::initialPos)
        .Field("distanceToDoor", &VehicleCharacterSettings::distanceToDoor)
        .Method("InstantiateCharacterInGame", &VehicleCharacterSettings::InstantiateCharacterInGame)
        .Method("StartCharacterParkingEntryAnim", &VehicleCharacterSettings::StartCharacterParkingEntryAnim)
        .Method("StartCharacterExitAnim", &VehicleCharacterSettings::StartCharacterExitAnim)
        .Method("CheckAfterAnim", &VehicleCharacterSettings::CheckAfterAnim);
}

void VehicleCharacterSettings::OnCreate() {
    instance = this;
    myCar = Get<Cars>();
    MeasureBody();
}

void VehicleCharacterSettings::OnStart() { MeasureBody(); }

void VehicleCharacterSettings::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A world-space snapshot, taken at creation and again at start, which does not follow the car
// afterwards. Without a car or body the previous bounds stay.
void VehicleCharacterSettings::MeasureBody() {
    if (myCar && myCar->body) vehicleBound = myCar->body->WorldBounds();
}

Vec3 VehicleCharacterSettings::InitialPos() const {
    Vec3 point = initialPos;
    const Object& car = Owner();
    // Only the height is taken from the hit, converted back to car space; x and z stay as
    // authored. When the ray hits nothing, the authored height stays too.
    if (const auto hit = Physics::Raycast({car.PointToWorld(initialPos), -Axis::Up}))
        point.y = car.PointToLocal(hit->point).y;
    if (!RightSide()) point.x = -point.x;
    return point;
}

Vec3 VehicleCharacterSettings::DoorPos() const {
    Vec3 door = InitialPos();
    // The step goes towards the centre line, so its sign depends on the side. With the default 0.9
    // and 0.3 the door is at x = 0.6 on the right and at -0.6 on the left.
    door.x += RightSide() ? -distanceToDoor : distanceToDoor;
    return door;
}

Vec3 VehicleCharacterSettings::DoorWorldPos() const { return Owner().PointToWorld(DoorPos()); }

float VehicleCharacterSettings::VehicleAspect() const {
    const Vec3 size = vehicleBound.Size();
    // Bounds that were never measured may have no height, and the test avoids dividing by it.
    return size.y > 0 ? size.z / size.y : 0;
}

// Searches the catalogue by car name and returns a copy of the first match, so changing the result
// leaves the catalogue alone.
_DynamicCarProperties VehicleCharacterSettings::VehicleData() const {
    if (!myCar || !CarDynamicData::carDynamicData) return {};
    for (const _DynamicCarProperties& entry : CarDynamicData::carDynamicData->SortedDynamicCars)
        if (entry._CarName == myCar->carName) return entry;
    return {};
}

void VehicleCharacterSettings::InstantiateCharacterInGame() {
    if (!CharacterManager::instance || !CharacterManager::instance->InGameCharacter) return;
    Character_InGame = &CharacterManager::instance->InGameCharacter->Instantiate(&Owner());
    // Inactive children are searched as well, because the group may stay switched off until a
    // sequence activates it.
    _characterManager = Character_InGame->GetInChildren<InGameCharacterSettings>(Search::IncludeInactive);
}

// `delayAnim` sets both timings: the camera, if wanted, comes after that many seconds, and
// `VehicleEnter` gets twice the value. The meshes follow the manager's visible flag, so a hidden
// group runs the same entry unseen.
void VehicleCharacterSettings::StartCharacterEntryAnim(bool iscamera, float delayAnim) {
    if (!Character_InGame || !_characterManager) return;
    Character_InGame->SetActive(true);
    _characterManager->ToggleMesh(CharacterManager::instance && CharacterManager::instance->isCharacterVisibleatStart);
    _characterManager->SetStartEntryPositons();
    if (iscamera) {
        InGameCharacterSettings* group = _characterManager.Get();
        group->Delay("StartCharacterCamera", delayAnim, [group] { group->StartCharacterCamera(); });
    }
    _characterManager->Start(_characterManager->VehicleEnter(2 * delayAnim));
}

void VehicleCharacterSettings::StartCharacterParkingEntryAnim() {
    if (!_characterManager) return;
    // Moves the group's parent, and the group with it, under this car. A group without a parent
    // stays where it is.
    if (Ref<Object> root = _characterManager->Owner().Parent()) root->SetParent(&Owner());
    _characterManager->StartCharacterCamera();
    _characterManager->Start(_characterManager->VehicleEnter(0.2f));
}

void VehicleCharacterSettings::StartCharacterExitAnim() {
    if (!Character_InGame || !_characterManager) return;
    Character_InGame->SetActive(true);
    _characterManager->SetParkingEndPositions();
    _characterManager->StartCharacterCamera();
    _characterManager->Start(_characterManager->VehicleExit());
}

void VehicleCharacterSettings::CheckAfterAnim() { Start(CheckAfterAnimationEnd()); }

Task VehicleCharacterSettings::CheckAfterAnimationEnd() {
    co_await Seconds(1.5f);
    // The group and the parking spot are read after the wait, since either may have changed during
    // those 1.5 s.
    if (!_characterManager) co_return;
    const Ref<PSCharacterAnimationSettings> spot =
        CharacterManager::instance ? CharacterManager::instance->currentSettingsFromParking : nullptr;
    if (spot && spot->parkType == ParkingType::EXIT && VeskGameConstants::Level_win_lose) {
        _characterManager->CallGameOver();
        co_return;
    }
    _characterManager->StartCarCamera(1);
    _characterManager->ResetCharacter();
}

void CharacterToggleMesh::Describe(Type<CharacterToggleMesh>& type) {
    type.Method("Toggle", &CharacterToggleMesh::Toggle);
}

void CharacterToggleMesh::OnStart() {
    // Emptying the list first keeps a repeated start from adding duplicates. Until this has run
    // the list is empty and `Toggle` changes nothing.
    meshes.clear();
    for (const Ref<MeshRenderer>& mesh : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        meshes.push_back(&mesh->Owner());
}

void CharacterToggleMesh::Toggle(bool on) {
    for (const Ref<Object>& mesh : meshes)
        if (mesh) mesh->SetActive(on);
}

void CharacterEntryTrigger::Describe(Type<CharacterEntryTrigger>& type) {
    type.Field("_doormaxdist", &CharacterEntryTrigger::_doormaxdist);
}

void CharacterEntryTrigger::OnStateUpdate(Animator& animator) {
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get();
    if (!car) return;
    // The door position is worked out anew on each update, so a car that moves is still met at its
    // door. The trigger is set again on each update spent within range.
    if (Distance(animator.Owner().Position(), car->DoorWorldPos()) < _doormaxdist) animator.SetTrigger("EnterCar");
}

void CharacterGettingIn::Describe(Type<CharacterGettingIn>&) {}

// `count` is static and so shared by the whole group. With three characters the first two exits
// only hide their own meshes; the third resets the count for the next entry and calls `GettingIn`
// once.
void CharacterGettingIn::OnStateExit(Animator& animator) {
    ++count;
    ToggleCharacter(animator, false);
    InGameCharacterSettings* group = CurrentGroup();
    if (!group || count < static_cast<int>(group->Characters.size())) return;
    count = 0;
    group->GettingIn();
}

void CharacterGettingOut::Describe(Type<CharacterGettingOut>&) {}

// Counts like `CharacterGettingIn`, but on entering the state, so the meshes are visible while the
// character climbs out.
void CharacterGettingOut::OnStateEnter(Animator& animator) {
    ++count;
    ToggleCharacter(animator, true);
    Log::Info("exiting character-----------------");
    InGameCharacterSettings* group = CurrentGroup();
    if (!group || count < static_cast<int>(group->Characters.size())) return;
    count = 0;
    group->GettingOut();
}

void CharacterInGameSmb::Describe(Type<CharacterInGameSmb>&) {}

void CharacterInGameSmb::OnStateEnter(Animator&) {
    // Each character that enters this state starts its own delayed check on the car.
    if (VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get()) car->CheckAfterAnim();
}

}  // namespace kerbside
