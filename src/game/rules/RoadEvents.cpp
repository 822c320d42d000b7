/*
 * Drives the larger road events: toll booths, weigh stations, truck roll-overs, brake failure,
 * towing and gates. Where a popup is involved, the handler stops the car or changes the time scale
 * first, opens the popup through RoadDialog and undoes the change in its callbacks. The toll
 * booths share one record of the level they last reset for. Brake failure also keeps the player's
 * ABS choice in the preferences, so that it can be restored after a run that never reached its
 * cleanup.
 */
#include "game/rules/RoadEvents.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LowerNotificationSystem.h"
#include "game/play/UIManager.h"
#include "game/rules/RoadDialog.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

namespace {

// Null when there is no hub or the hub has no car, so the result has to be tested before use.
VehicleControl* HubCar() {
    GamePlayManager* hub = RuleSteps::Hub();
    return hub ? hub->myCar.Get() : nullptr;
}

void AnnounceDialog() {
    if (const Ref<LowerNotificationSystem>& lower = LowerNotificationSystem::instance) lower->OnNotificationShown();
}

// The level whose toll state the booths hold.
Ref<GamePlayManager> tollLevel;

}  // namespace

void TollBooth_Trigger::Describe(Type<TollBooth_Trigger>& type) {
    type.Field("allTollBoothAnimators", &TollBooth_Trigger::allTollBoothAnimators);
}

void TollBooth_Trigger::StartLevelIfNew() {
    GamePlayManager* hub = RuleSteps::Hub();
    // The same hub means the same level, and the toll state is kept; a different one resets it.
    // The stay handler calls this again in case the hub was not yet there when the booth was
    // created.
    if (tollLevel.Get() == hub) return;
    tollLevel = hub;
    isTollPaid = isPopUpShown = false;
}

void TollBooth_Trigger::OnCreate() { StartLevelIfNew(); }

bool TollBooth_Trigger::isCarEnteringFromRightSide(const Object& car) const {
    // For unit vectors 0.8 is the cosine of about 37 degrees: a car 30 degrees off the booth's
    // direction gives 0.87 and passes, one at 45 degrees gives 0.71 and does not.
    return Dot(car.Forward(), Owner().Forward()) > 0.8f;
}

void TollBooth_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("TrafficCar")) return;
    // Traffic counts as paid on arrival, so its barrier opens without a popup.
    isTollPaid = true;
    Barriers("OpenGate");
}

void TollBooth_Trigger::OnTriggerStay(Collider& other) {
    StartLevelIfNew();
    if (!other.HasTag("Car") || isTollPaid || isPopUpShown) return;
    if (isCarEnteringFromRightSide(other.Owner().Root())) ShowPayTollPopup(true);
}

void TollBooth_Trigger::OnTriggerExit(Collider& other) {
    const bool car = other.HasTag("Car");
    if (!car && !other.HasTag("TrafficCar")) return;
    if (isTollPaid) {
        // The payment covers one passage: clearing it on the way out makes the next arrival pay
        // again.
        isTollPaid = false;
        Barriers("CloseGate");
    }
    if (car) ShowPayTollPopup(false);
}

void TollBooth_Trigger::ShowPayTollPopup(bool show) {
    if (!show) {
        // The car has left: the dialog goes without releasing anything.
        if (_popup && _popup->IsShown()) {
            // Raised only around DoneCancel, so that the popup's cancel callback can tell this
            // close from one made by the player and skip Released.
            leaving = true;
            _popup->DoneCancel();
            leaving = false;
        }
        return;
    }
    VehicleControl* car = HubCar();
    if (!car) return;
    // The flag, the car and the time are all set before Show. Without a dialog manager Show runs
    // Paid at once, and stopping the time after that would leave it at 0 with nothing to release
    // it.
    isPopUpShown = true;
    car->StopVehicle();
    Time::SetScale(0);
    AnnounceDialog();
    _popup = RoadDialog::Show(
        "PayTollPopup", "", [this] { Paid(); },
        [this] {
            if (!leaving) Released();
        });
}

void TollBooth_Trigger::Paid() {
    // Set before Released clears isPopUpShown, so that the stay handler does not open the popup
    // again.
    isTollPaid = true;
    Released();
    Barriers("OpenGate");
}

// After a cancel the toll is still unpaid and the popup flag is down, so a car that stays inside
// facing the right way is asked again.
void TollBooth_Trigger::Released() {
    Time::SetScale(1);
    isPopUpShown = false;
    if (VehicleControl* car = HubCar()) car->StartVehicle();
}

void TollBooth_Trigger::Barriers(const std::string& trigger) {
    for (const Ref<Animator>& barrier : allTollBoothAnimators)
        if (barrier) barrier->SetTrigger(trigger);
}

void WeightStation::Describe(Type<WeightStation>& type) {
    type.Field("isWeightCheckOk", &WeightStation::isWeightCheckOk)
        .Field("WeightLimit", &WeightStation::WeightLimit)
        .Field("OnWeightChekOK", &WeightStation::OnWeightChekOK)
        .Method("ShowPopUp", &WeightStation::ShowPopUp);
}

void WeightStation::ShowPopUp() {
    VehicleControl* car = HubCar();
    if (!car) return;
    // The flag lets a vehicle through once after its check: the first call stops a heavy one, the
    // second passes it and clears the flag, the third stops it again. A mass equal to the limit is
    // stopped; only a lower one passes.
    if (car->MyRigidbody().Mass() < WeightLimit || isWeightCheckOk) {
        isWeightCheckOk = false;
        return;
    }
    isWeightCheckOk = true;
    car->StopVehicle();
    // Shared by both ways of closing, so the car is never left stopped. The car is looked up again
    // because it may have changed while the popup was open.
    const auto release = [this] {
        if (VehicleControl* weighed = HubCar()) weighed->StartVehicle();
    };
    RoadDialog::Show(
        "WeightStationPopup", "",
        [this, release] {
            release();
            OnWeightChekOK();
        },
        release);
}

void TruckRollOver_Trigger::Describe(Type<TruckRollOver_Trigger>& type) {
    type.Field("allowedSpeedLimit", &TruckRollOver_Trigger::allowedSpeedLimit)
        .Field("isRollingRight", &TruckRollOver_Trigger::isRollingRight)
        .Field("direction", &TruckRollOver_Trigger::direction)
        .Field("isSpeedMaintained", &TruckRollOver_Trigger::isSpeedMaintained)
        .Field("followedReason", &TruckRollOver_Trigger::followedReason);
}

void TruckRollOver_Trigger::OnStart() { vCar = HubCar(); }

void TruckRollOver_Trigger::OnTriggerStay(Collider& other) {
    // If no car was found at start, this step only fetches it and judging begins with the next
    // one.
    if (!vCar) {
        vCar = HubCar();
        return;
    }
    if (!other.HasTag("Car")) return;
    // Each second above the limit moves the centre by one unit up and `direction` units sideways:
    // half a second with direction 1 adds (-0.5, 0.5, 0). The shift accumulates, and slowing down
    // does not take it back.
    if (vCar->speed > static_cast<float>(allowedSpeedLimit))
        vCar->carSetting.shiftCentre += Vec3(-direction, 1, 0) * Time::Delta();
    else
        isSpeedMaintained = true;
    // With direction 1 this is the car's left side, compared with straight down. A roll of 45
    // degrees gives 0.71 and is not enough; 60 degrees gives 0.87 and counts as rolled over. The
    // rolledOver flag keeps later steps from starting a second losing task.
    const Vec3 side = -vCar->Owner().Right() * direction;
    if (!rolledOver && Dot(side, Vec3(0, -1, 0)) > 0.85f) {
        rolledOver = true;
        Start(LoseAfterRollOver());
    }
}

Task TruckRollOver_Trigger::LoseAfterRollOver() {
    co_await Seconds(1);
    VeskGameConstants::Level_win_lose = false;
    // The hub is fetched after the wait, since a pointer taken before it could be out of date by
    // now.
    if (GamePlayManager* hub = RuleSteps::Hub()) hub->currentGameState = AllGameStates::GAMELOSE;
    Scenes::Load("GameOver");
}

void TruckRollOver_Trigger::OnTriggerExit(Collider& other) {
    // One step at or below the limit is enough to earn the notice.
    if (!other.HasTag("Car") || !isSpeedMaintained || !RuleSteps::Hud()) return;
    RuleSteps::Tell(ToUpper(followedReason.GetValue()));
}

namespace {
// The player's ABS choice while a brake failure overrides it, kept so that a killed run can give it back.
constexpr std::string_view AbsBeforeBrakeFailure = "ABSBeforeBrakeFailure";
}  // namespace

void BrakeFail_Trigger::Describe(Type<BrakeFail_Trigger>& type) {
    type.Field("SlowTimeScale", &BrakeFail_Trigger::SlowTimeScale)
        .Field("PopUpDelay", &BrakeFail_Trigger::PopUpDelay)
        .Field("isOutOfTrigger", &BrakeFail_Trigger::isOutOfTrigger)
        .Method("ShowBrakefailPopup", &BrakeFail_Trigger::ShowBrakefailPopup);
}

// A key that is still present means the last override never reached OnDestroy, which deletes it.
// This has to run before a trigger's OnCreate, which would otherwise take the forced setting for
// the player's choice.
void BrakeFail_Trigger::RestoreAbsAfterKill() {
    if (!Prefs::Has(AbsBeforeBrakeFailure)) return;
    VeskGameConstants::ABSOn.Set(Prefs::GetInt(AbsBeforeBrakeFailure) == 1);
    Prefs::Delete(AbsBeforeBrakeFailure);
    Prefs::Save();
}

void BrakeFail_Trigger::OnCreate() { prevABS = VeskGameConstants::ABSOn(); }

void BrakeFail_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !HubCar()) return;
    Time::SetScale(SlowTimeScale);
    Delay("ShowBrakefailPopup", PopUpDelay, [this] { ShowBrakefailPopup(); });
    // The backup is written on the first entry only, before ABS is switched off. It uses the value
    // read at creation, so entering again cannot record the forced one.
    if (!overridden) {
        overridden = true;
        Prefs::SetInt(AbsBeforeBrakeFailure, prevABS ? 1 : 0);
    }
    VeskGameConstants::ABSOn.Set(false);
}

void BrakeFail_Trigger::ShowBrakefailPopup() {
    AnnounceDialog();
    // Both ways of closing confirm, because either has to end the slow motion.
    _popup = RoadDialog::Show(
        "BrakeFailPopup", "", [this] { Confirmed(); }, [this] { Confirmed(); });
}

void BrakeFail_Trigger::Confirmed() {
    // Comes before the HUD check, so that a missing HUD cannot leave the game slowed.
    Time::SetScale(1);
    UIManager* hud = RuleSteps::Hud();
    if (!hud) return;
    if (const Ref<Button> brake = hud->brakeButton()) {
        brake->SetInteractable(false);
        // The image stops taking pointer input as well, not just the button's own interaction.
        if (const Ref<Graphic> image = brake->Owner().Get<Graphic>()) image->SetRaycastTarget(false);
    }
}

void BrakeFail_Trigger::OnDestroy() {
    // A trigger that was never entered must not write ABS or delete a backup made by another one.
    if (!overridden) return;
    VeskGameConstants::ABSOn.Set(prevABS);
    Prefs::Delete(AbsBeforeBrakeFailure);
    Prefs::Save();
}

void BrakeFailEndZone::Describe(Type<BrakeFailEndZone>& type) {
    type.Field("StopSpeedThreshold", &BrakeFailEndZone::StopSpeedThreshold)
        .Field("isStopped", &BrakeFailEndZone::isStopped)
        .Field("WinDelay", &BrakeFailEndZone::WinDelay)
        .Method("Win", &BrakeFailEndZone::Win);
}

void BrakeFailEndZone::OnTriggerStay(Collider& other) {
    VehicleControl* car = HubCar();
    // A speed equal to the threshold counts as stopped. isStopped then keeps further stay steps
    // from opening the popup again.
    if (!other.HasTag("Car") || !car || isStopped || car->speed > StopSpeedThreshold) return;
    isStopped = true;
    // Either way of closing the popup wins; the player's answer makes no difference.
    RoadDialog::Show(
        "YouAreSafePopup", "", [this] { Win(); }, [this] { Win(); });
}

void BrakeFailEndZone::Win() {
    if (GamePlayManager* hub = RuleSteps::Hub()) hub->WinTheGame();
}

void Tow_Trigger::Describe(Type<Tow_Trigger>& type) { type.Field("J", &Tow_Trigger::J); }

void Tow_Trigger::OnCreate() {
    if (J) J->SetConnectedBody(Owner().Get<Rigidbody>());
}

void Tow_Trigger::OnCollisionEnter(const Collision& collision) {
    if (!J || !collision.object || !collision.object->HasTag("Tow_car")) return;
    // Automatic anchoring goes off before the body is connected, so that the anchor set explicitly
    // last is the one that is kept.
    J->SetAutoConfigureConnectedAnchor(false);
    J->SetConnectedBody(collision.rigidbody);
    J->SetConnectedAnchor(collision.object->LocalPosition());
}

void Gateentry::Describe(Type<Gateentry>& type) {
    type.Field("atStartOpen", &Gateentry::atStartOpen)
        .Field("isRight", &Gateentry::isRight)
        .Method("toggleGate", &Gateentry::toggleGate);
}

void Gateentry::OnStart() {
    animator = Owner().Get<Animator>();
    // The two flags pick one of four states: atStartOpen without isRight starts in "openleft", and
    // toggleGate then plays "closeleft".
    if (animator)
        animator->Play(atStartOpen ? (isRight ? "openright" : "openleft") : (isRight ? "close" : "closeleft"));
}

// Plays the opposite of the starting state and stores nothing, so a second call asks for the same
// state again.
void Gateentry::toggleGate() {
    if (animator)
        animator->Play(atStartOpen ? (isRight ? "close" : "closeleft") : (isRight ? "openright" : "openleft"));
}

void ToggleGates::Describe(Type<ToggleGates>& type) { type.Field("gates", &ToggleGates::gates); }

void ToggleGates::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    for (const Ref<Gateentry>& gate : gates)
        if (gate) gate->toggleGate();
}

void GatePassScript::Describe(Type<GatePassScript>& type) {
    type.Field("exitpass", &GatePassScript::exitpass)
        .Field("autoOpen", &GatePassScript::autoOpen)
        .Field("isEntryStopper", &GatePassScript::isEntryStopper);
}

void GatePassScript::OnStart() {
    // These strings must match the animator's state names exactly, spelling included.
    if (exitpass) exitpass->Play(isEntryStopper ? "idel2" : "idel");
}

void GatePassScript::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !exitpass) return;
    // An automatic gate keeps its trigger and returns to idle on exit, so it works for every pass.
    // Otherwise the exit animation plays whatever isEntryStopper says, and the trigger destroys
    // itself, so it works once.
    if (autoOpen) {
        exitpass->Play(isEntryStopper ? "Entry_Stoper_Animation" : "Exit_Stoper_Animation");
        return;
    }
    exitpass->Play("Exit_Stoper_Animation");
    Owner().Destroy();
}

void GatePassScript::OnTriggerExit(Collider& other) {
    if (other.HasTag("Car") && autoOpen && exitpass) exitpass->Play(isEntryStopper ? "idel2" : "idel");
}

}  // namespace kerbside
