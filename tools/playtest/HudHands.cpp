#include "playtest/HudHands.h"

#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/controls/Selectable.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Steering.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

/// Degrees that the finger on the wheel moves at most in a frame, well inside the half turn that the wheel can tell.
constexpr float WheelStepDegrees = 50;
/// Where the finger holds the wheel, as a part of the wheel's half width: clear of its dead centre.
constexpr float WheelGrip = 0.7f;

void Inject(PointerEvent::Kind kind, int finger, Vec2 at) { Input::Inject(PointerEvent{kind, finger, at}); }

/// Screen position at `degrees` clockwise from straight up round `centre`.
Vec2 RoundFrom(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2(std::sin(degrees * DegToRad), std::cos(degrees * DegToRad));
}

/// The factor that the hub applies to the wheel's turn before it reaches the car.
float SteeringFactor() {
    const auto& table = VeskGameConstants::sensitivity;
    const int index = std::clamp(VeskGameConstants::tiltSensitivity(), 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<size_t>(index)];
}

}  // namespace

HudHands::~HudHands() { LiftAll(); }

Ref<Object> HudHands::Panel() const {
    const Ref<UIManager> hud = UIManager::ui;
    if (!hud) return nullptr;
    const Ref<Object> belt = hud->seatBeltButton();
    return belt ? belt->Parent() : nullptr;
}

Ref<Object> HudHands::Control(const std::string& name) const {
    const Ref<Object> panel = Panel();
    return panel ? panel->FindChild(name) : nullptr;
}

void HudHands::Press(Finger& finger, Vec2 at) {
    finger.down = true;
    finger.at = at;
    Inject(PointerEvent::Kind::Down, finger.id, at);
}

void HudHands::Move(Finger& finger, Vec2 at) {
    finger.at = at;
    Inject(PointerEvent::Kind::Move, finger.id, at);
}

void HudHands::Lift(Finger& finger) {
    if (!finger.down) return;
    finger.down = false;
    Inject(PointerEvent::Kind::Up, finger.id, finger.at);
}

void HudHands::Hold(Pedal pedal, bool held) {
    Finger& finger = pedals[static_cast<int>(pedal)];
    if (finger.down == held) return;
    if (!held) return Lift(finger);
    const Ref<UIManager> hud = UIManager::ui;
    if (!hud) return;
    const Ref<Button> button = pedal == Pedal::Accelerator ? hud->accButton() : hud->brakeButton();
    if (!button) return;
    try {
        Press(finger, AimAt(button->Owner()));
    } catch (const CommandError&) {
        // A pedal that is hidden, or covered by a panel, cannot be pressed; the drive sees the car not answer.
    }
}

void HudHands::Steer(float amount) {
    const Ref<UIManager> hud = UIManager::ui;
    const Ref<Steering> steering = hud ? hud->steering() : nullptr;
    if (!steering) return;
    const Ref<Object> target = steering->UI_Element ? steering->UI_Element : Ref<Object>(&steering->Owner());
    const Ref<UiRect> box = target->Get<UiRect>();
    if (!box) return;
    const std::array<Vec2, 4> corners = box->ScreenCorners();
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const float radius =
        WheelGrip * 0.5f * std::min(Distance(corners[0], corners[1]), Distance(corners[1], corners[2]));

    const float lock = steering->maximumSteeringAngle;
    const float wanted = Clamp(amount / SteeringFactor() * lock, -lock, lock);
    if (!wheel.down) {
        // Taken at its right-hand side, the wheel's usual turns never carry the finger over its top or bottom.
        wheelTurn = 90 + steering->WheelAngle();
        const Vec2 at = RoundFrom(centre, radius, wheelTurn);
        const Ref<Object> hit = PointerRouter::ObjectAt(at);
        if (!hit || !hit->IsWithin(steering->Owner())) return;
        Press(wheel, at);
        return;
    }
    // The finger follows what the wheel shows, so a turn that the wheel did not take is made up in the next frame.
    const float change = Clamp(wanted - steering->WheelAngle(), -WheelStepDegrees, WheelStepDegrees);
    if (std::abs(change) < 0.05f) return;
    wheelTurn += change;
    Move(wheel, RoundFrom(centre, radius, wheelTurn));
}

bool HudHands::CanTap(const std::string& control) const {
    const Ref<Object> found = Control(control);
    if (!found) return false;
    if (const Ref<Selectable> selectable = found->Get<Selectable>(); selectable && !selectable->IsInteractable())
        return false;
    try {
        AimAt(*found);
        return true;
    } catch (const CommandError&) {
        return false;
    }
}

bool HudHands::Tap(const std::string& control) {
    if (!CanTap(control)) return false;
    Finger& finger = tapping.emplace_back(Finger{.id = nextTapFinger++});
    Press(finger, AimAt(*Control(control)));
    return true;
}

void HudHands::Frame() {
    for (Finger& finger : tapping) Lift(finger);
    tapping.clear();
}

void HudHands::LiftAll() {
    Frame();
    for (Finger& finger : pedals) Lift(finger);
    Lift(wheel);
}

}  // namespace kerbside
