/*
 * Leads the riders of the player's car through waiting, boarding, leaving and resetting, and works
 * out where they stand at a parking spot. Boarding runs as a chain of delayed steps: the animators
 * get their flag, GettingIn ends the wait, and then the camera and the on-screen controls return
 * one after the other. The group finds the car and the current spot through shared instances and
 * mostly does without them when they are null. The walking state reads its place in the group
 * through the same car instance, and a separate component ties limbs and gaze to objects.
 */
#include "game/vehicle/CharacterGroup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/ViewAids.h"

namespace kerbside {
namespace {

constexpr float GroundRise = 5;    ///< metres above a point that its ground ray starts
// Starting 5 m up, a 10 m ray finds ground down to 5 m below the point.
constexpr float GroundReach = 10;  ///< metres of the ground ray
// Metres above the hit, so that the point does not lie in the surface itself.
constexpr float GroundLift = 0.1f;
constexpr float EntryTimeout = 12;  ///< seconds from "Enter" after which everyone counts as in

bool Bus() { return VeskGameConstants::CurrentCarCategory() == "BUS"; }

void ShowCompass(bool shown) {
    if (GamePlayManager::gameManager && GamePlayManager::gameManager->tempCompass)
        GamePlayManager::gameManager->tempCompass->Owner().SetActive(shown);
}

}  // namespace

void InGameCharacterSettings::Describe(Type<InGameCharacterSettings>& type) {
    type.Field("isRandomNoCharacters", &InGameCharacterSettings::isRandomNoCharacters)
        .Method("ToggleMesh", &InGameCharacterSettings::ToggleMesh)
        .Method("SetStartEntryPositons", &InGameCharacterSettings::SetStartEntryPositons)
        .Method("SetParkingEndPositions", &InGameCharacterSettings::SetParkingEndPositions)
        .Method("StartCharacterCamera", &InGameCharacterSettings::StartCharacterCamera)
        .Method("StartCarCamera", &InGameCharacterSettings::StartCarCamera)
        .Method("ShowArrow", &InGameCharacterSettings::ShowArrow)
        .Method("ShowHUD", &InGameCharacterSettings::ShowHUD)
        .Method("ResetCharacter", &InGameCharacterSettings::ResetCharacter)
        .Method("ResetCharacterDelayed", &InGameCharacterSettings::ResetCharacterDelayed)
        .Method("LevelEnd", &InGameCharacterSettings::LevelEnd)
        .Method("CallGameOver", &InGameCharacterSettings::CallGameOver);
}

void InGameCharacterSettings::OnCreate() {
    // A new group counts afresh, even when a level was left while the last one was getting in.
    CharacterGettingIn::count = 0;
    CharacterGettingOut::count = 0;
    // Inactive characters are collected too, so code that walks the list has to check for them
    // where it matters.
    Characters = Owner().GetAllInChildren<Animator>(Search::IncludeInactive);
    if (!isRandomNoCharacters) return;
    // The first two always ride; a character that moves into a dropped one's place is not drawn for.
    for (size_t index = 2; index < Characters.size(); ++index) {
        if (Random::Range(0, 2) != 0) continue;
        // Dropped characters are both hidden and taken off the list, so the loops over Characters
        // no longer reach them.
        Characters[index]->Owner().SetActive(false);
        Characters.erase(Characters.begin() + static_cast<long>(index));
    }
}

void InGameCharacterSettings::OnStart() {
    // The animators stand still until EnableCharacters switches them on half a second later and
    // places the group at the car's initial position.
    EnableAnimators(false);
    Start(EnableCharacters());
}

Task InGameCharacterSettings::EnableCharacters() {
    co_await Seconds(0.5f);
    EnableAnimators(true);
    SetStartEntryPositons();
}

// The object to move when the whole group is placed: the parent if there is one, otherwise the
// group itself.
Object& InGameCharacterSettings::Root() const {
    Ref<Object> parent = Owner().Parent();
    return parent ? *parent : Owner();
}

void InGameCharacterSettings::OnFrame() {
    if (!isWaitingAtPark) return;
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get();
    if (!car) return;
    const Vec3 door = car->DoorWorldPos();
    for (const Ref<Animator>& character : Characters) {
        Object& walker = character->Owner();
        // The target is the door at the walker's own height, so the walker turns about the
        // vertical only and does not lean.
        walker.LookAt({door.x, walker.Position().y, door.z});
    }
}

void InGameCharacterSettings::ToggleMesh(bool show) {
    for (const Ref<Animator>& character : Characters)
        if (Ref<CharacterToggleMesh> meshes = character->Owner().Get<CharacterToggleMesh>()) meshes->Toggle(show);
    // Both showing and hiding stamp the time, cut to whole seconds: 12.7 s after the scene load is
    // stored as 12.
    if (GamePlayManager::gameManager)
        GamePlayManager::gameManager->timeToStartGame = static_cast<int>(Time::SinceSceneLoad());
}

// Clears both flags before rebinding, so that an earlier boarding or exit does not start again.
// Inactive characters are passed over.
void InGameCharacterSettings::ResetAnimators() {
    for (const Ref<Animator>& character : Characters) {
        if (!character->Owner().IsActive()) continue;
        character->SetBool("Enter", false);
        character->SetBool("GetOut", false);
        character->Rebind();
    }
}

void InGameCharacterSettings::EnableAnimators(bool on) {
    for (const Ref<Animator>& character : Characters) character->SetEnabled(on);
}

void InGameCharacterSettings::SetStartEntryPositons() {
    if (VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get())
        Root().SetLocalPosition(car->InitialPos());
}

// Starts the wait in which OnFrame turns everyone to the door; VehicleEnter or GettingIn ends it.
void InGameCharacterSettings::SetEntryPositionFromParking(Vec3 point) {
    isWaitingAtPark = true;
    _entryPositionFromParking = point;
    Object& root = Root();
    // Detached first, so that the point is held in world space and a moving parent cannot carry
    // the group along.
    root.SetParent(nullptr);
    root.SetPosition(point);
    root.SetRotation(Quat(1, 0, 0, 0));
    // Activated before ResetAnimators, which skips inactive characters.
    Owner().SetActive(true);
    ToggleMesh(true);
    ResetAnimators();
}

// The door in the form that SetParkingEndPositions uses as a local position, unlike the world
// position OnFrame looks at. Without a car it is the origin.
Vec3 InGameCharacterSettings::ExitPositonFromParking() const {
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get();
    return car ? car->DoorPos() : Vec3(0);
}

// Sets the group at the car's door for getting out, lined up and facing away from the spot's
// point. Without a current spot, the root's own position stands in for that point.
void InGameCharacterSettings::SetParkingEndPositions() {
    Object& root = Root();
    Vec3 door = ExitPositonFromParking();
    root.SetLocalPosition(door);
    Owner().SetLocalPosition(Vec3(0));
    PSCharacterAnimationSettings* spot =
        CharacterManager::instance ? CharacterManager::instance->currentSettingsFromParking.Get() : nullptr;
    const Vec3 point = spot ? spot->EntryExitPos() : root.Position();
    for (size_t i = 0; i < Characters.size(); ++i) {
        Object& walker = Characters[i]->Owner();
        // Half a metre between neighbours: the characters stand at 0, 0.5, 1 m and so on along the
        // group's z axis.
        const float step = 0.5f * static_cast<float>(i);
        walker.SetLocalPosition({0, 0, step});
        // Facing away from the point: towards twice its own position less the point.
        const Vec3 from{point.x + step, walker.Position().y, point.z + step};
        // A walker at x = 4 with the point at x = 1 looks at 2 * 4 - 1 = 7, directly away from it.
        // The height is the walker's own, so the gaze stays level.
        walker.LookAt(walker.Position() * 2.f - from);
    }
    // DoorPos serves the right side; for the left the same door is mirrored across the car by
    // flipping x.
    if (spot && spot->Entry_Exit_side == VehicleSide::LEFT) {
        door.x = -door.x;
        root.SetLocalPosition(door);
    }
}

// The wait lasts through the delay, so the characters keep facing the door until they start to
// walk. After that OnFrame must leave their rotation to the animation.
Task InGameCharacterSettings::VehicleEnter(float delay) {
    isWaitingAtPark = true;
    co_await Seconds(delay);
    for (const Ref<Animator>& character : Characters)
        if (character->Owner().IsActive()) character->SetBool("Enter", true);
    isWaitingAtPark = false;
    // A walk that never reaches the door must not leave the driver without controls.
    Delay("EntryTimeout", EntryTimeout, [this] {
        // Ends the boarding as though all had arrived: the characters vanish, the count is cleared
        // for the next boarding, and GettingIn carries on as usual.
        ToggleMesh(false);
        CharacterGettingIn::count = 0;
        GettingIn();
    });
}

Task InGameCharacterSettings::VehicleExit() {
    co_await Seconds(0.2f);
    for (const Ref<Animator>& character : Characters)
        if (character->Owner().IsActive()) character->SetBool("GetOut", true);
}

void InGameCharacterSettings::GettingIn() {
    // After a normal boarding the timeout is still pending and would run this a second time, so it
    // is cancelled first.
    CancelDelayed("EntryTimeout");
    isWaitingAtPark = false;
    Root().SetLocalRotation(Quat(1, 0, 0, 0));
    // The camera returns after 0.5 s, and the on-screen controls 2 s after that.
    StartCarCamera(0.5f);
}

// Clears both pedals and the reverse gear, so that input held when the view changes does not go on
// driving the car.
void InGameCharacterSettings::ReleasePedals() {
    if (!GamePlayManager::gameManager || !GamePlayManager::gameManager->myCar) return;
    VehicleControl& car = *GamePlayManager::gameManager->myCar;
    car.CarAccelBack(0);
    car.CarAccelForward(0);
    car.reverseGearActive = false;
}

// Takes the controls away before the view moves to the characters. ShowArrow and ShowHUD later
// undo this.
void InGameCharacterSettings::StartCharacterCamera() {
    if (CarCameras::instance) CarCameras::instance->RefreshVehicle();
    ReleasePedals();
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    ShowCompass(false);
    if (CarCameras::instance) CarCameras::instance->CharacterCam();
}

void InGameCharacterSettings::StartCarCamera(float delay) {
    Delay("ShowArrow", delay, [this] { ShowArrow(); });
}

void InGameCharacterSettings::ShowArrow() {
    // Released again here, because input may have arrived since the character view began.
    ReleasePedals();
    if (CarCameras::instance) CarCameras::instance->CamReady();
    Delay("ShowHUD", 2, [this] { ShowHUD(); });
}

void InGameCharacterSettings::ShowHUD() {
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    // In the open world the compass stays as StartCharacterCamera left it, hidden.
    if (VeskGameConstants::gameMode() != GameMode::Open_World) ShowCompass(true);
}

// Brings the group back to its starting state, hidden and seated at its parent's origin.
// EnableCharacters finishes the job half a second later, when it wakes the animators and places
// the root.
void InGameCharacterSettings::ResetCharacter() {
    EnableAnimators(false);
    Start(EnableCharacters());
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalEuler({0, -90, 0});
    ToggleMesh(false);
    ResetAnimators();
}

void InGameCharacterSettings::ResetCharacterDelayed(float duration) {
    Delay("ResetCharacter", duration, [this] { ResetCharacter(); });
}

void InGameCharacterSettings::LevelEnd(float delay_GameOver) {
    Delay("CallGameOver", delay_GameOver, [this] { CallGameOver(); });
}

void InGameCharacterSettings::CallGameOver() { Scenes::Load("InterimScreen"); }

void PSCharacterAnimationSettings::Describe(Type<PSCharacterAnimationSettings>& type) {
    type.Field("Entry_Exit_side", &PSCharacterAnimationSettings::Entry_Exit_side)
        .Field("parkType", &PSCharacterAnimationSettings::parkType)
        .Field("CAR_distanceFromSpot", &PSCharacterAnimationSettings::CAR_distanceFromSpot)
        .Field("BUS_distanceFromSpot", &PSCharacterAnimationSettings::BUS_distanceFromSpot)
        .Field("UpDistance", &PSCharacterAnimationSettings::UpDistance)
        .Field("isBUS", &PSCharacterAnimationSettings::isBUS)
        .Field("CarParking", &PSCharacterAnimationSettings::CarParking)
        .Field("BusParking", &PSCharacterAnimationSettings::BusParking)
        .Field("CharCollider", &PSCharacterAnimationSettings::CharCollider)
        .Field("mask", &PSCharacterAnimationSettings::mask)
        .Method("SetOnGround", &PSCharacterAnimationSettings::SetOnGround)
        .Method("SetParkingByCategory", &PSCharacterAnimationSettings::SetParkingByCategory);
}

void PSCharacterAnimationSettings::OnStart() {
    SetOnGround();
    SetParkingByCategory();
    // The collider works only at spots where characters get in.
    if (CharCollider) CharCollider->SetEnabled(parkType == ParkingType::ENTER);
    if (Ref<MainParker> parker = Get<MainParker>()) {
        // Exactly one of the two checks is on: the first for buses, the second for everything
        // else.
        parker->CheckDirection = Bus();
        parker->checkDirection2 = !Bus();
    }
}

// The ray starts above the spot in world terms but runs along the spot's own down direction.
// Triggers are ignored, and without a hit the spot stays where it is.
void PSCharacterAnimationSettings::SetOnGround() {
    Object& spot = Owner();
    const auto hit = Physics::Raycast({spot.Position() + Axis::Up * GroundRise, -spot.Up()}, GroundReach, mask,
                                      QueryTriggers::Ignore);
    if (hit) spot.SetPosition(hit->point + Axis::Up * GroundLift);
}

void PSCharacterAnimationSettings::SetParkingByCategory() {
    if (CarParking) CarParking->SetActive(!Bus());
    if (BusParking) BusParking->SetActive(Bus());
}

// Takes and returns a point in the spot's local space, though the ray itself runs straight down in
// the world. With ground 1 m below the point, the ray hits after 6 m and the result lies 0.1 m
// above that ground. Without a hit the point comes back unchanged.
Vec3 PSCharacterAnimationSettings::Grounded(Vec3 local) const {
    const Vec3 world = Owner().PointToWorld(local);
    const auto hit =
        Physics::Raycast({world + Axis::Up * GroundRise, -Axis::Up}, GroundReach, mask, QueryTriggers::Ignore);
    return hit ? Owner().PointToLocal(hit->point + Axis::Up * GroundLift) : local;
}

// Worked out afresh on each call, with the side effect of moving the collider. For a car on the
// right, the defaults give 1.5 m along the forward axis and 0.1 m up before grounding; a bus on
// the left gets 3 m the opposite way.
Vec3 PSCharacterAnimationSettings::EntryExitPos() {
    distanceFromSpot = Bus() ? BUS_distanceFromSpot : CAR_distanceFromSpot;
    const Vec3 along = Entry_Exit_side == VehicleSide::RIGHT ? Axis::Forward : -Axis::Forward;
    _entryExitPos = Grounded(along * distanceFromSpot + Axis::Up * UpDistance);
    // The position is in the spot's space, so the collider's object has to be a direct child of
    // the spot to land on the point.
    if (CharCollider) CharCollider->Owner().SetLocalPosition(_entryExitPos);
    return Owner().PointToWorld(_entryExitPos);
}

void RandomStateSpeed::Describe(Type<RandomStateSpeed>& type) {
    type.Field("index", &RandomStateSpeed::index).Field("reverse", &RandomStateSpeed::reverse);
}

// The speed follows from the character's place in the group rather than from chance. A lone
// character, or one without a car or group to ask, walks at full speed.
void RandomStateSpeed::OnStateEnter(Animator& animator) {
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance.Get();
    InGameCharacterSettings* group = car ? car->_characterManager.Get() : nullptr;
    const int n = group ? static_cast<int>(group->Characters.size()) : 0;
    if (n <= 1) {
        animator.SetFloat("Speed", 1);
        return;
    }
    const auto found =
        std::ranges::find_if(group->Characters, [&](const Ref<Animator>& a) { return a.Get() == &animator; });
    // A character missing from the list gets -1, which without reverse gives the lowest speed,
    // 0.5.
    index = found == group->Characters.end() ? -1 : static_cast<int>(found - group->Characters.begin());
    // Turns the order round: of four, the last counts as the first.
    if (reverse) index = n - index - 1;
    // Of four characters the first gets 1/4 + 0.5 = 0.75 and the second 1; the others would exceed
    // 1 and are clamped to it.
    animator.SetFloat("Speed", Clamp01(static_cast<float>(index + 1) / static_cast<float>(n) + 0.5f));
}

void PlayAnim::Describe(Type<PlayAnim>& type) {
    type.Field("isCheckpoint", &PlayAnim::isCheckpoint).Field("isParkticket", &PlayAnim::isParkticket);
}

}  // namespace kerbside

namespace kerbside {

// The position and rotation weights of hands and feet are not registered here, so they stay at 1
// unless code changes them.
void IK::Describe(Type<IK>& type) {
    type.Field("ikActive", &IK::ikActive)
        .Field("bodyObj", &IK::bodyObj)
        .Field("leftFootObj", &IK::leftFootObj)
        .Field("rightFootObj", &IK::rightFootObj)
        .Field("leftHandObj", &IK::leftHandObj)
        .Field("rightHandObj", &IK::rightHandObj)
        .Field("lookAtObj", &IK::lookAtObj)
        .Field("lookAtWeight", &IK::lookAtWeight);
}

void IK::OnStart() { avatar = Get<Animator>(); }

// Works in two directions. When active, the objects drive the goals; otherwise the objects are
// moved to where the goals are, so that they already match the pose when control is switched on.
void IK::OnAnimatorIk(int) {
    if (!avatar) return;
    IkTargets& ik = avatar->Ik();
    struct Limb {
        IkGoal goal;
        Ref<Object>& object;
        float position, rotation;
    };
    const Limb limbs[] = {{IkGoal::LeftFoot, leftFootObj, leftFootWeightPosition, leftFootWeightRotation},
                          {IkGoal::RightFoot, rightFootObj, rightFootWeightPosition, rightFootWeightRotation},
                          {IkGoal::LeftHand, leftHandObj, leftHandWeightPosition, leftHandWeightRotation},
                          {IkGoal::RightHand, rightHandObj, rightHandWeightPosition, rightHandWeightRotation}};
    if (ikActive) {
        // Without an object to look at, the last gaze position is kept while the weight still
        // applies.
        ik.lookAt = {lookAtObj ? lookAtObj->Position() : ik.lookAt.position, lookAtWeight, 0.3f, 0.6f, 1, 0.5f};
        if (bodyObj) {
            ik.bodyPosition = bodyObj->Position();
            ik.bodyRotation = bodyObj->Rotation();
        }
        for (const Limb& limb : limbs) {
            IkTargets::Goal& goal = ik[limb.goal];
            // The weights are set even for a limb without an object; only its goal's position and
            // rotation are left alone.
            goal.positionWeight = limb.position;
            goal.rotationWeight = limb.rotation;
            if (!limb.object) continue;
            goal.position = limb.object->Position();
            goal.rotation = limb.object->Rotation();
        }
        return;
    }
    // Zero weights leave the pose to the animation, while the goals can still be read to place the
    // objects.
    ik.lookAt.weight = 0;
    for (const Limb& limb : limbs) {
        IkTargets::Goal& goal = ik[limb.goal];
        goal.positionWeight = goal.rotationWeight = 0;
        if (!limb.object) continue;
        limb.object->SetPosition(goal.position);
        limb.object->SetRotation(goal.rotation);
    }
    if (bodyObj) {
        bodyObj->SetPosition(ik.bodyPosition);
        bodyObj->SetRotation(ik.bodyRotation);
    }
    // No gaze point is read back, so one is made up from the body: 0.5 up and 1 along z, turned
    // with the body's rotation.
    if (lookAtObj) lookAtObj->SetPosition(ik.bodyPosition + ik.bodyRotation * Vec3(0, 0.5f, 1));
}

}  // namespace kerbside
