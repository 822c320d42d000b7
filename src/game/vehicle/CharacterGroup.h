#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorIk.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/vehicle/Characters.h"

namespace kerbside {

class Animator;
class Collider;
class MainParker;

/// The group of characters that rides in the player's car: it places them, makes them wait facing the door, starts
/// their getting in and out, resets them, and hands the camera and the driving controls back to the player.
class InGameCharacterSettings : public Component {
public:
    static void Describe(Type<InGameCharacterSettings>& type);

    Vec3 EntryPositionFromParking() const { return _entryPositionFromParking; }
    /// Puts the group at a pick-up spot to wait there.
    void SetEntryPositionFromParking(Vec3 point);
    Vec3 ExitPositonFromParking() const;

    void ToggleMesh(bool show);
    void ResetAnimators();
    void EnableAnimators(bool on);
    void SetStartEntryPositons();
    void SetParkingEndPositions();
    Task VehicleEnter(float delay);
    Task VehicleExit();
    Task EnableCharacters();
    void GettingIn();
    void GettingOut() {}
    void StartCharacterCamera();
    void StartCarCamera(float delay);
    void ShowArrow();
    void ShowHUD();
    void ResetCharacter();
    void ResetCharacterDelayed(float duration);
    void LevelEnd(float delay_GameOver);
    void CallGameOver();

    std::vector<Ref<Animator>> Characters;
    bool isRandomNoCharacters = false;
    bool isWaitingAtPark = false;
    Vec3 _entryPositionFromParking{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Object& Root() const;
    void ReleasePedals();
};

/// On a parking spot that picks up or drops off the characters: the point beside the spot where they wait or that
/// they walk away from, and the spot's markings for cars or for buses.
class PSCharacterAnimationSettings : public Component {
public:
    static void Describe(Type<PSCharacterAnimationSettings>& type);

    /// World position of the characters' point, grounded.
    Vec3 EntryExitPos();
    void SetOnGround();
    void SetParkingByCategory();

    VehicleSide Entry_Exit_side = VehicleSide::RIGHT;
    ParkingType parkType = ParkingType::NONE;
    float CAR_distanceFromSpot = 1.5f;  ///< metres
    float BUS_distanceFromSpot = 3;     ///< metres
    float distanceFromSpot = 0;
    float UpDistance = 0.1f;  ///< metres
    bool isBUS = false;
    Ref<Object> CarParking;
    Ref<Object> BusParking;
    Ref<Collider> CharCollider;
    Vec3 _entryExitPos{0};
    LayerMask mask = LayerMask::All();  ///< what the ground rays hit

private:
    void OnStart() override;
    Vec3 Grounded(Vec3 local) const;
};

/// Staggers the walking speed of the group's characters so that they do not step in time.
class RandomStateSpeed : public StateBehaviour {
public:
    static void Describe(Type<RandomStateSpeed>& type);
    void OnStateEnter(Animator& animator) override;

    int index = 0;
    bool reverse = false;
};

/// A marker of scenes, without behaviour.
class PlayAnim : public Component {
public:
    static void Describe(Type<PlayAnim>& type);

    bool isCheckpoint = false;
    bool isParkticket = false;
};

}  // namespace kerbside

namespace kerbside {

/// Guides a character's feet, hands, body and gaze to objects, or, switched off, puts the objects where the animation
/// has them.
class IK : public Component, public AnimatorIkHandler {
public:
    static void Describe(Type<IK>& type);

    void OnAnimatorIk(int layer) override;

    Ref<Animator> avatar;
    bool ikActive = false;
    Ref<Object> bodyObj, leftFootObj, rightFootObj, leftHandObj, rightHandObj, lookAtObj;
    float leftFootWeightPosition = 1, leftFootWeightRotation = 1;
    float rightFootWeightPosition = 1, rightFootWeightRotation = 1;
    float leftHandWeightPosition = 1, leftHandWeightRotation = 1;
    float rightHandWeightPosition = 1, rightHandWeightRotation = 1;
    float lookAtWeight = 1;

private:
    void OnStart() override;
};

}  // namespace kerbside
