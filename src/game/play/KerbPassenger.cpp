/*
 * Walks a figure between its place on the pavement and the side of the player's car. The place and
 * facing are recorded on creation and serve both to pick the car's side and to end the walk back.
 * Board and Alight each find the door point, stop the walk in progress and start a new one.
 */
#include "game/play/KerbPassenger.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

/// Metres from the car's middle to its side, for a car whose collider cannot be read.
constexpr float HalfWidth = 0.95f;
/// Metres from the goal at which a walk has arrived.
constexpr float Arrived = 0.1f;
/// Share of the way to the walking direction that the figure turns a second.
constexpr float TurnRate = 8;

}  // namespace

void KerbPassenger::Describe(Type<KerbPassenger>& type) {
    type.Field("walkSpeed", &KerbPassenger::walkSpeed)
        .Field("doorReach", &KerbPassenger::doorReach)
        .Field("animator", &KerbPassenger::animator)
        .Method("Board", &KerbPassenger::Board)
        .Method("Alight", &KerbPassenger::Alight);
}

void KerbPassenger::OnCreate() {
    kerb = Owner().Position();
    kerbTurn = Owner().Rotation();
}

// The door point is fixed when asked for, so a walk does not follow a car that moves off. Empty
// without a hub or car: Board then hides the figure at once, and Alight shows it where it last
// was.
std::optional<Vec3> KerbPassenger::DoorNear() const {
    const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
    if (!hub || !hub->myCar) return std::nullopt;
    const Object& car = hub->myCar->Owner();
    Vec3 side = Normalized(Flat(car.Right()));
    // A negative dot product means the pavement place lies to the car's left, so the side vector
    // is flipped towards it.
    if (Dot(kerb - car.Position(), side) < 0) side = -side;
    Vec3 door = car.Position() + side * (HalfWidth + doorReach);
    // Kept at pavement height, because the walk moves only on the flat and would never correct a
    // difference.
    door.y = kerb.y;
    return door;
}

void KerbPassenger::Board() {
    const std::optional<Vec3> door = DoorNear();
    if (!door) {
        Owner().SetActive(false);
        return;
    }
    walking.Stop();
    walking = Start(WalkTo(*door, true));
}

void KerbPassenger::Alight() {
    Owner().SetActive(true);
    const std::optional<Vec3> door = DoorNear();
    if (!door) return;
    Owner().SetPosition(*door);
    walking.Stop();
    walking = Start(WalkTo(kerb, false));
}

Task KerbPassenger::WalkTo(Vec3 to, bool vanish) {
    if (animator) animator->Play("Walk");
    // The way is measured anew each frame. Stopping at 0.1 m also keeps the heading from being
    // taken of a zero vector, and the step is capped at the distance left so that a long frame
    // cannot overshoot.
    for (Vec3 way = Flat(to - Owner().Position()); Length(way) > Arrived; way = Flat(to - Owner().Position())) {
        const Vec3 heading = Normalized(way);
        const float step = std::min(Length(way), walkSpeed * Time::Delta());
        Owner().SetPosition(Owner().Position() + heading * step);
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(heading), std::min(1.f, TurnRate * Time::Delta())));
        co_await NextFrame();
    }
    if (vanish) {
        Owner().SetActive(false);  // into the car
        co_return;
    }
    Owner().SetRotation(kerbTurn);
    if (animator) animator->Play("Idle");
}

}  // namespace kerbside
