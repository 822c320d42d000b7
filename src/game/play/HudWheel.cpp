/*
 * Turns drags and key presses into one clamped wheel angle, and shows the car's speed and gear. A
 * press stores the pointer's bearing, a drag adds the change since then, and the frame update
 * eases the angle back to 0 while neither finger nor keys hold it.
 */
#include "game/play/HudWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void HudWheel::Describe(Type<HudWheel>& type) {
    type.Field("maxAngle", &HudWheel::maxAngle).Field("returnSpeed", &HudWheel::returnSpeed).Field("rim", &HudWheel::rim);
}

// Bearing from the rect's local origin in degrees, -180 to 180: 0 along +y and 90 along +x, hence
// x before y in atan2.
float HudWheel::PointerAngle(Vec2 screen) const {
    const Ref<UiRect> rect = Owner().Get<UiRect>();
    const Vec2 local = rect ? rect->ScreenToLocal(screen) : screen;
    return std::atan2(local.x, local.y) * 180.f / 3.14159265f;
}

void HudWheel::OnPointerDown(PointerData& pointer) {
    wheelBeingHeld = true;
    lastPointer = PointerAngle(pointer.position);
    if (UIManager::ui) UIManager::ui->WheelTouched();
}

void HudWheel::OnPointerUp(PointerData&) { wheelBeingHeld = false; }

void HudWheel::OnDrag(PointerData& pointer) {
    const float now = PointerAngle(pointer.position);
    float step = now - lastPointer;
    // The bearing jumps between 180 and -180, so a step across that seam is taken the short way:
    // 170 to -170 gives -340, which becomes 20.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    lastPointer = now;
    angle = std::clamp(angle + step, -maxAngle, maxAngle);
}

void HudWheel::TurnBy(float direction, float seconds) {
    keysTurning = direction != 0;
    if (keysTurning) angle = std::clamp(angle + direction * returnSpeed * seconds, -maxAngle, maxAngle);
}

void HudWheel::OnFrame() {
    if (!wheelBeingHeld && !keysTurning) {
        const float back = returnSpeed * Time::RealDelta();
        // Within one step of straight the angle snaps to 0 instead of swinging past: with a step
        // of 10.8, 100 becomes 89.2 and 5 becomes 0.
        angle = std::abs(angle) <= back ? 0 : angle - std::copysign(back, angle);
    }
    if (rim) rim->SetLocalEuler({0, 0, -angle});
}

void HudGauge::Describe(Type<HudGauge>& type) {
    type.Field("speedText", &HudGauge::speedText).Field("GearText", &HudGauge::GearText);
}

void HudGauge::OnFrame() {
    const auto& hub = GamePlayManager::gameManager;
    const VehicleControl* car = hub ? hub->myCar.Get() : nullptr;
    if (!car) return;
    if (speedText) speedText->SetText(std::to_string(static_cast<int>(car->speed)));
    if (!GearText) return;
    // Tested before the gear, so a car at speed 1 or less reads N even with reverse active.
    if (car->speed <= 1) {
        GearText->SetText("N");
        GearText->SetColor(Colors::White);
    } else if (car->currentGear > 0 && !car->reverseGearActive) {
        GearText->SetText(std::to_string(car->currentGear));
        GearText->SetColor(Color{0.3f, 0.85f, 0.45f, 1});
    } else {
        GearText->SetText("R");
        GearText->SetColor(Color{0.95f, 0.35f, 0.3f, 1});
    }
}

}  // namespace kerbside
