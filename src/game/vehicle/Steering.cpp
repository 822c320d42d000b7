/*
 * Turns pointer drags round a centre point into a wheel angle. A press sets the reference angle,
 * each drag adds the change since the last one, and release lets `OnFrame` wind the wheel back to
 * the middle. `OnFrame` also rotates the graphic, and readers get the angle as a fraction of full
 * lock.
 */
#include "game/vehicle/Steering.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"
#include "game/play/UIManager.h"

namespace kerbside {
namespace {

constexpr float DeadZone = 20;  ///< pixels round the centre in which a drag does not turn the wheel

/// Degrees between screen up and the pointer, seen from the centre: 0..180 either side.
float UpAngle(Vec2 centre, Vec2 pointer) { return Angle(Vec2(0, 1), pointer - centre); }

}  // namespace

void Steering::Describe(Type<Steering>& type) {
    type.Field("UI_Element", &Steering::UI_Element)
        .Field("maximumSteeringAngle", &Steering::maximumSteeringAngle)
        .Field("wheelReleasedSpeed", &Steering::wheelReleasedSpeed)
        .Method("GetAngle", &Steering::GetAngle);
}

void Steering::OnStart() {
    if (!UI_Element) UI_Element = &Owner();
    FindCentre();
}

// Can run before `OnStart` has filled in `UI_Element`, which `FindCentre` needs.
void Steering::OnEnable() {
    if (UI_Element) FindCentre();
}

void Steering::FindCentre() {
    rectT = UI_Element->Get<UiRect>();
    if (!rectT) return;
    const std::array<Vec2, 4> corners = rectT->ScreenCorners();
    // The mean of two opposite corners is the centre even while the graphic is rotated.
    centerPoint = (corners[0] + corners[2]) * 0.5f;
}

// Writes `rotateBy` as well; `GetClampedValue` gives the same number without that. An angle of 100
// with a maximum of 200 gives 0.5.
float Steering::GetAngle() {
    rotateBy = wheelAngle;
    return wheelAngle / maximumSteeringAngle;
}

float Steering::GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

void Steering::OnPointerDown(PointerData& pointer) {
    if (UIManager::ui)
        if (Ref<Object> tutorial = UIManager::ui->tutorialPanel(); tutorial && tutorial->IsActive()) {
            // The HUD counts the tutorial as seen once its panel is gone.
            tutorial->SetActive(false);
        }
    FindCentre();
    wheelBeingHeld = true;
    // Starting from the touch point keeps the wheel from jumping on the first drag.
    wheelPrevAngle = UpAngle(centerPoint, pointer.position);
}

void Steering::OnDrag(PointerData& pointer) { Turn(pointer.position); }

void Steering::OnPointerUp(PointerData& pointer) {
    Turn(pointer.position);
    wheelBeingHeld = false;
}

void Steering::Turn(Vec2 pointer) {
    const float angle = UpAngle(centerPoint, pointer);
    if (Distance(pointer, centerPoint) > DeadZone) {
        const float change = angle - wheelPrevAngle;
        // The angle from screen up has no sign: it grows clockwise on the right half but shrinks
        // clockwise on the left. So 30 to 50 on the right and 50 to 30 on the left both add 20.
        wheelAngle += pointer.x > centerPoint.x ? change : -change;
        wheelAngle = Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    }
    // Updated inside the dead zone too, so the wheel does not jump when the pointer leaves it.
    wheelPrevAngle = angle;
}

void Steering::OnFrame() {
    if (!wheelBeingHeld && std::abs(wheelAngle) > 1e-5f) {
        const float step = wheelReleasedSpeed * Time::Delta();
        // The last step lands on 0 instead of overshooting: at 200 degrees a second and 0.02 s, 10
        // goes to 6, 2, then 0.
        wheelAngle = std::abs(wheelAngle) > step ? wheelAngle - step * Sign(wheelAngle) : 0;
    }
    if (UI_Element) UI_Element->SetLocalEuler({0, 0, -wheelAngle});
    rotateBy = wheelAngle / 100;
}

}  // namespace kerbside
