#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Animator;
class DialogInstance;
class GamePlayManager;
class HingeJoint;
class VehicleControl;

/// A toll booth: a car coming the booth's way is stopped with the game frozen until the toll is confirmed, then the
/// barrier opens; it closes when the car has gone. Paid and shown are shared by every booth of a level and start
/// unpaid with each level.
class TollBooth_Trigger : public Component {
public:
    static void Describe(Type<TollBooth_Trigger>& type);
    static inline bool isTollPaid = false;
    static inline bool isPopUpShown = false;

    bool isCarEnteringFromRightSide(const Object& car) const;
    void ShowPayTollPopup(bool show);

    std::vector<Ref<Animator>> allTollBoothAnimators;
    Ref<DialogInstance> _popup;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Paid();
    void Released();
    void Barriers(const std::string& trigger);
    static void StartLevelIfNew();

    bool leaving = false;
};

/// A weigh station for heavy vehicles, opened by the scene: a car of `WeightLimit` kg or more is stopped for the
/// weighing popup, then released.
class WeightStation : public Component {
public:
    static void Describe(Type<WeightStation>& type);
    void ShowPopUp();
    bool isWeightCheckOk = false;
    float WeightLimit = 2000;  // kg
    Event<> OnWeightChekOK;
};

/// A curve a truck must take slowly: too fast inside, its centre of mass climbs until it rolls over, and a truck on
/// its side loses the lesson a second later.
class TruckRollOver_Trigger : public Component {
public:
    static void Describe(Type<TruckRollOver_Trigger>& type);
    Ref<VehicleControl> vCar;
    int allowedSpeedLimit = 0;  // speed units
    bool isRollingRight = true;
    float direction = 1;  // -1 rolls to the right, 1 to the left
    bool isSpeedMaintained = false;
    LocalisableText followedReason;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task LoseAfterRollOver();
    bool rolledOver = false;
};

/// A brake failure: entering slows the game to a crawl, switches ABS off for the level and, a moment later, shows
/// the popup; confirming it restores the time and takes the brake away. The player's ABS choice comes back when the
/// level ends, or at the next start if the game was killed meanwhile.
class BrakeFail_Trigger : public Component {
public:
    static void Describe(Type<BrakeFail_Trigger>& type);
    /// Gives back the ABS choice that a killed run left overridden; the game calls it once at start.
    static void RestoreAbsAfterKill();
    void ShowBrakefailPopup();

    float SlowTimeScale = 0.01f;
    float PopUpDelay = 1;  // s of the slowed game clock
    bool isOutOfTrigger = true;
    Ref<DialogInstance> _popup;
    bool prevABS = true;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void Confirmed();
    bool overridden = false;
};

/// The end of a brake-failure runway: stopping in it wins the lesson.
class BrakeFailEndZone : public Component {
public:
    static void Describe(Type<BrakeFailEndZone>& type);
    void Win();
    float StopSpeedThreshold = 0.5f;  // speed units
    bool isStopped = false;
    float WinDelay = 5;

private:
    void OnTriggerStay(Collider& other) override;
};

/// A tow hook that couples the car it touches, when that car may be towed.
class Tow_Trigger : public Component {
public:
    static void Describe(Type<Tow_Trigger>& type);
    Ref<HingeJoint> J;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// A car-park gate, open or closed at start, that `toggleGate` swings the other way.
class Gateentry : public Component {
public:
    static void Describe(Type<Gateentry>& type);
    void toggleGate();
    bool atStartOpen = false;
    bool isRight = false;

private:
    void OnStart() override;
    Ref<Animator> animator;
};

/// Toggles its gates when the car enters.
class ToggleGates : public Component {
public:
    static void Describe(Type<ToggleGates>& type);
    std::vector<Ref<Gateentry>> gates;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A car-park barrier that rises for the car.
class GatePassScript : public Component {
public:
    static void Describe(Type<GatePassScript>& type);
    Ref<Animator> exitpass;
    bool autoOpen = false;
    bool isEntryStopper = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerbside
