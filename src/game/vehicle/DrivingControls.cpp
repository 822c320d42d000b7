/*
 * Connects the driving HUD to the car and to stored settings. An indicator tap goes through the
 * `GamePlayManager` hub to the car's lamps and the car root, while the pedal buttons keep a
 * pressed flag and look after their own first-play appearance. `VehicleGUI` works the other way,
 * copying the car's state into texts and images every frame. The brake choice and the engine
 * volume are applied once at start-up, so a later change of those settings needs another call to
 * `ChangeButtonState` or `UpdateVolume`.
 */
#include "game/vehicle/DrivingControls.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

constexpr float IndicatorSeconds = 4;  ///< an indicator switches itself off after this
// Preference key that ends the pedal hint once it holds 1. It is only read here.
constexpr const char* FirstTime = "First Time";

// Uses the same speed limit of 1 as the gear text, so white goes with "N". Above it, a gear of 0
// counts as reverse and turns red.
Color GearColour(int gear, float speed) {
    if (speed <= 1) return Colors::White;
    return gear > 0 ? Color{0.2f, 0.85f, 0.3f} : Color{0.9f, 0.2f, 0.2f};
}

}  // namespace

void Blinkers::Describe(Type<Blinkers>& type) {
    type.Field("myType", &Blinkers::myType)
        .Field("otherBlinker", &Blinkers::otherBlinker)
        .Field("myChild", &Blinkers::myChild)
        .Method("StartBlinker", &Blinkers::StartBlinker)
        .Method("StopBlinker", &Blinkers::StopBlinker);
}

// Works as a toggle whose state is the active flag of `myChild`, not a field of its own. Without a
// `myChild` every tap takes the switch-off path at the end. The hub, car and root may each be
// missing; the image still changes.
void Blinkers::StartBlinker() {
    std::string side = EnumName(myType);
    // `std::tolower` is undefined for negative values, so the character passes through `unsigned
    // char` first.
    std::ranges::transform(side, side.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "indicator_" + side, true);
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    VehicleControl* car = hub ? hub->myCar.Get() : nullptr;
    Cars* root = hub ? hub->curCar.Get() : nullptr;
    const bool left = myType == BlinkerType::Left;
    if (myChild && !myChild->IsActiveSelf()) {
        myChild->SetActive(true);
        // The other side must stop before this one starts: its `StopBlinker` also calls
        // `StopBlinker` on the shared car root, which would end the signal begun below.
        if (otherBlinker) otherBlinker->StopBlinker();
        // Never cancelled: it also ends a later signal's tick once its 4 s are up.
        Delay("StopBlinker", IndicatorSeconds, [this] { StopBlinker(); });
        if (car) left ? car->StartLeftBlinker(true) : car->StartRightBlinker(true);
        if (root) root->StartBlinker();
        return;
    }
    // A second tap puts out the image and this side's lamps only. The car root is not told; that
    // is left to the delayed `StopBlinker`.
    if (myChild) myChild->SetActive(false);
    if (car) left ? car->StartLeftBlinker(false) : car->StartRightBlinker(false);
}

// Runs from the delay and from the opposite button, so it may be called while this side is already
// dark. It hides the image through the first child rather than `myChild`, so the lit image has to
// stay first among the children. The image goes out even when there is no hub.
void Blinkers::StopBlinker() {
    if (Owner().ChildCount() > 0) Owner().Child(0).SetActive(false);
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (!hub) return;
    if (hub->curCar) hub->curCar->StopBlinker();
    if (VehicleControl* car = hub->myCar.Get())
        myType == BlinkerType::Left ? car->StartLeftBlinker(false) : car->StartRightBlinker(false);
}

void DrivingButtons::Describe(Type<DrivingButtons>& type) {
    type.Field("isAcce", &DrivingButtons::isAcce)
        .Field("isBrake", &DrivingButtons::isBrake)
        .Method("isDown", &DrivingButtons::isDown)
        .Method("isUp", &DrivingButtons::isUp);
}

// The animator goes off before the colour is set, so an animation that drives the colour cannot
// overwrite the white.
void DrivingButtons::Settle() {
    if (Ref<Animator> animator = Get<Animator>()) animator->SetEnabled(false);
    if (Ref<Image> image = Get<Image>()) image->SetColor(Colors::White);
}

// Objects with neither flag set are left alone. While the preference is not yet 1, the accelerator
// keeps its animator running and only the brake is hidden.
void DrivingButtons::OnStart() {
    if (!isAcce && !isBrake) return;
    if (PreferencesFactory::GetInt(FirstTime) == 1) {
        Settle();
    } else if (isBrake) {
        Owner().SetActive(false);
    }
}

// A press ends the hint on this button at once, without waiting for the stored preference.
// `blinked` stays true after the first press, while `isPressed` follows the finger.
void DrivingButtons::isDown() {
    if (!isAcce && !isBrake) return;
    blinked = isPressed = true;
    if (PreferencesFactory::GetInt(FirstTime) != 1) Settle();
}

void DrivingButtons::isUp() {
    if (isAcce || isBrake) isPressed = false;
}

void BrakeButtonStatus::Describe(Type<BrakeButtonStatus>& type) {
    type.Field("brakeReverse", &BrakeButtonStatus::brakeReverse)
        .Field("brake", &BrakeButtonStatus::brake)
        .Field("UpdateBrakeButton", &BrakeButtonStatus::UpdateBrakeButton)
        .Method("ChangeButtonState", &BrakeButtonStatus::ChangeButtonState);
}

void BrakeButtonStatus::OnStart() {
    instance = this;
    ChangeButtonState();
}

// The two objects get opposite states, so one brake button shows at a time. Either reference may
// be unset.
void BrakeButtonStatus::ChangeButtonState() {
    const bool manual = VeskGameConstants::IsManualTransmission();
    if (brake) brake->SetActive(manual);
    if (brakeReverse) brakeReverse->SetActive(!manual);
}

void VehicleGUI::Describe(Type<VehicleGUI>& type) {
    type.Field("tachometerNeedle", &VehicleGUI::tachometerNeedle)
        .Field("barShiftGUI", &VehicleGUI::barShiftGUI)
        .Field("speedText", &VehicleGUI::speedText)
        .Field("GearText", &VehicleGUI::GearText);
}

// Reads the car component on its own object and does nothing without one.
void VehicleGUI::OnFrame() {
    const Ref<VehicleControl> car = Get<VehicleControl>();
    if (!car) return;
    gearst = car->currentGear;
    // The cast drops the fraction, so 59.9 shows as 59.
    if (speedText) speedText->SetText(std::to_string(static_cast<int>(car->speed)));
    if (GearText) {
        // Neutral is judged by speed, not by gear: at 1 or below the text is "N" even with first
        // gear engaged.
        GearText->SetText(car->speed <= 1 ? "N" : gearst > 0 ? std::to_string(gearst) : "R");
        GearText->SetColor(GearColour(gearst, car->speed));
    }
    // Twenty rpm make one degree: 0 rpm gives -175, 3500 gives 0, and from 5300 upwards the needle
    // rests at 90. The sign is flipped when the rotation is applied.
    thisAngle = Clamp(car->motorRPM / 20 - 175, -180, 90);
    if (tachometerNeedle) tachometerNeedle->Owner().SetLocalEuler({0, 0, -thisAngle});
    // A `powerShift` of 100 fills the bar and 50 halves it.
    if (barShiftGUI) barShiftGUI->Owner().SetLocalScale({car->powerShift / 100, 1, 1});
}

void ControlEngineVolume::Describe(Type<ControlEngineVolume>& type) {
    type.Method("UpdateVolume", &ControlEngineVolume::UpdateVolume);
}

// Goes through all components because one object can carry several sources; the cast yields null
// for other kinds, which are skipped.
void ControlEngineVolume::UpdateVolume() {
    for (const Ref<Component>& component : Owner().Components())
        if (auto* source = dynamic_cast<AudioSource*>(component.Get()))
            source->SetVolume(VeskGameConstants::EngineVolume());
}

void PlayerMove::Describe(Type<PlayerMove>& type) {
    type.Field("speed", &PlayerMove::speed)
        .Field("worldDirection", &PlayerMove::worldDirection)
        .Field("rotatePlayer", &PlayerMove::rotatePlayer)
        .Field("spaceAction", &PlayerMove::spaceAction)
        .Field("enterAction", &PlayerMove::enterAction);
}

// Turns the two input axes into a ground direction, moves the object by it and faces it that way.
// The size of the input counts: with `speed` 5, an axis at 0.5 moves 2.5 metres a second.
void PlayerMove::OnFrame() {
    const Vec3 input{Input::Axis(InputAxis::Horizontal), 0, Input::Axis(InputAxis::Vertical)};
    if (input != Vec3(0)) {
        Vec3 ahead = Axis::Forward;
        if (!worldDirection)
            if (Ref<Camera> camera = Camera::Main()) ahead = Owner().Position() - camera->Owner().Position();
        ahead = Flat(ahead);
        // With the camera straight above, the flattened direction has next to no length and cannot
        // be normalised, so the object stays put for that frame.
        if (Length(ahead) > 0.001f) {
            ahead = Normalized(ahead);
            const Vec3 moved = LookRotation(ahead) * input;
            if (Length(moved) > 0.001f) {
                Owner().SetPosition(Owner().Position() + moved * speed * Time::Delta());
                if (rotatePlayer) Owner().SetRotation(LookRotation(Normalized(moved)));
            }
        }
    }
    // Kept outside the movement branch so that both keys also work while standing still.
    if (Input::KeyDown(Key::Space)) spaceAction();
    if (Input::KeyDown(Key::Enter)) enterAction();
}

}  // namespace kerbside
