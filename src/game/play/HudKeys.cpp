// The keyboard works the HUD's own controls, so every rule sees the same input as from a finger.
#include "engine/input/Input.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HudWheel.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

namespace {

// Turns key presses into calls on the HUD's own handlers. The helpers treat two keys as one
// control; ReadKeys uses them for pedals and steering, then checks single keys for the other
// buttons. Steering goes to the touch buttons or the wheel, depending on the control type.
bool Pressed(Key a, Key b) { return Input::KeyDown(a) || Input::KeyDown(b); }
bool Released(Key a, Key b) { return Input::KeyUp(a) || Input::KeyUp(b); }
bool Held(Key a, Key b) { return Input::KeyHeld(a) || Input::KeyHeld(b); }

}  // namespace

void UIManager::ReadKeys() {
    if (!onScreenUIPanel || !onScreenUIPanel->IsActive()) {
        // Forgetting the last steer makes a key still held count as a change once the panel is
        // back.
        keySteer = 0;
        return;
    }
    if (Pressed(Key::Up, Key::W)) Accelerator(1);
    if (Released(Key::Up, Key::W)) Accelerator(0);
    if (Pressed(Key::Down, Key::S)) Brake(-1);
    if (Released(Key::Down, Key::S)) Brake(0);

    // Left and right held together cancel out: 1 - 1 gives 0.
    const float steer = (Held(Key::Right, Key::D) ? 1.f : 0.f) - (Held(Key::Left, Key::A) ? 1.f : 0.f);
    const bool steerChanged = steer != keySteer;
    keySteer = steer;
    const bool buttons = VeskGameConstants::CurrentControlType() == static_cast<int>(ControlType::TOUCHBUTTONS);
    // The buttons are told only of changes, while the wheel is turned on each pass by the time
    // elapsed.
    if (buttons && steerChanged) TurnLeftButton(steer);
    if (const Ref<HudWheel> wheel = hudWheel(); !buttons && wheel) wheel->TurnBy(steer, Time::RealDelta());

    if (Input::KeyDown(Key::B)) {
        // The key works only while its button is showing.
        const Ref<Object> belt = seatBeltButton();
        if (belt && belt->IsActive()) SeatBelt();
    }
    if (Input::KeyDown(Key::Q)) LeftIndicator();
    if (Input::KeyDown(Key::E)) RightIndicator();
    if (Input::KeyDown(Key::G)) {
        const Ref<Object> gear = manualGearButton();
        if (gear && gear->IsActive()) SwitchGear();
    }
    if (Input::KeyDown(Key::L)) ToggleUpperDipper();
    if (Input::KeyDown(Key::H)) Honk();
    if (Input::KeyDown(Key::C)) BackCam();
}

}  // namespace kerbside
