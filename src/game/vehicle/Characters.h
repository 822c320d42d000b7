#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

class Animator;
class Cars;
class InGameCharacterSettings;
class PSCharacterAnimationSettings;

/// The side of the car the characters start on and get in at.
enum class VehicleSide { LEFT = 0, RIGHT = 1 };
/// What a parking spot does with the characters: pick them up, drop them off, or nothing.
enum class ParkingType { ENTER = 0, EXIT = 1, NONE = 2 };

/// The level's character settings: the group created on the player's car, the side it starts on and whether the
/// player sees it walk to the car. A scene event starts the sequence with `CheckForCharacterAnimation`.
class CharacterManager : public Component {
public:
    static void Describe(Type<CharacterManager>& type);

    static inline Ref<CharacterManager> instance;

    void CheckForCharacterAnimation();

    Ref<Object> InGameCharacter;
    std::vector<Ref<Object>> IntroCharacter;
    VehicleSide StartVehicleSide = VehicleSide::LEFT;
    Ref<PSCharacterAnimationSettings> currentSettingsFromParking;
    bool isCharacterVisibleatStart = true;
    bool isCharacterAlreadyInside = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// On every player-car template: where the characters stand beside the car and where its door is, and the entry and
/// exit sequences of the car's character group.
class VehicleCharacterSettings : public Component {
public:
    static void Describe(Type<VehicleCharacterSettings>& type);

    static inline Ref<VehicleCharacterSettings> instance;

    /// Car-local: the start point, on the ground, on the manager's side (mirrored to the left without a manager).
    Vec3 InitialPos() const;
    Vec3 DoorPos() const;
    Vec3 DoorWorldPos() const;
    /// The body's length over its height.
    float VehicleAspect() const;
    /// The catalogue record of this car, or an empty one.
    _DynamicCarProperties VehicleData() const;

    void InstantiateCharacterInGame();
    void StartCharacterEntryAnim(bool iscamera, float delayAnim);
    void StartCharacterParkingEntryAnim();
    void StartCharacterExitAnim();
    void CheckAfterAnim();

    Vec3 initialPos{0.9f, 0, 0};  ///< car-local, authored for the car's right side
    Bounds vehicleBound;
    float distanceToDoor = 0.3f;  ///< metres from the start point towards the centre line
    Ref<Object> Character_InGame;
    Ref<InGameCharacterSettings> _characterManager;
    Ref<Cars> myCar;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void MeasureBody();
    Task CheckAfterAnimationEnd();
};

/// Shows or hides one character's meshes.
class CharacterToggleMesh : public Component {
public:
    static void Describe(Type<CharacterToggleMesh>& type);

    void Toggle(bool on);

    std::vector<Ref<Object>> meshes;

private:
    void OnStart() override;
};

/// The walk to the door: close enough, the character starts getting in.
class CharacterEntryTrigger : public StateBehaviour {
public:
    static void Describe(Type<CharacterEntryTrigger>& type);
    void OnStateUpdate(Animator& animator) override;

    float _doormaxdist = 0.6f;  ///< metres
};

/// The end of getting in; the last character in hands the car back.
class CharacterGettingIn : public StateBehaviour {
public:
    static void Describe(Type<CharacterGettingIn>& type);
    void OnStateExit(Animator& animator) override;

    static inline int count = 0;  ///< characters in so far
};

class CharacterGettingOut : public StateBehaviour {
public:
    static void Describe(Type<CharacterGettingOut>& type);
    void OnStateEnter(Animator& animator) override;

    static inline int count = 0;  ///< characters out so far
};

/// Reached at the end of an entry and of an exit.
class CharacterInGameSmb : public StateBehaviour {
public:
    static void Describe(Type<CharacterInGameSmb>& type);
    void OnStateEnter(Animator& animator) override;
};

}  // namespace kerbside
