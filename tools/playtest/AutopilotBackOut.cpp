// How a reckless drive gets itself free: a car driven into a pillar or a kerb at speed can end pinned, its wheels
// turning and going nowhere, or face a car that waits for it as it waits for that car; and a drive that ignores the
// rules must still come to an end.
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

/// Seconds with the accelerator down and the car at rest before it counts as pinned, and seconds it then backs.
constexpr float PinnedAfter = 2;
constexpr float BackFor = 1.5f;
/// Seconds at rest behind another car in the way before giving it room, and metres behind the car's centre that must be
/// clear to back into.
constexpr float WaitBeforeGivingRoom = 5;
constexpr float RoomBehind = 8;
/// Metres a second under which the car counts as at rest.
constexpr float AtRest = 0.3f;

}  // namespace

bool Autopilot::BackOut(const Pose& pose) {
    using Pedal = HudHands::Pedal;
    if (backingFor > 0) {
        backingFor -= FrameSeconds;
        hands.Steer(0);
        hands.Hold(Pedal::Accelerator, false);
        // An automatic goes back on the brake pedal once it stands.
        hands.Hold(Pedal::Brake, true);
        if (backingFor <= 0) {
            hands.Hold(Pedal::Brake, false);
            Plan();
        }
        return true;
    }
    const bool resting = std::abs(pose.speed) < AtRest;
    const bool pushing = hands.IsHeld(Pedal::Accelerator) && resting;
    pinnedFor = pushing ? pinnedFor + FrameSeconds : 0;
    // Another car that stands in the way may itself be waiting for this one, and neither would go: the one that has
    // waited long enough gives it room, if there is room behind.
    waitedFor = heldByCar && resting ? waitedFor + FrameSeconds : 0;
    const bool deadlocked =
        waitedFor >= WaitBeforeGivingRoom && others.ClearBehind(pose.position, pose.forward, RoomBehind);
    if (pinnedFor < PinnedAfter && !deadlocked) return false;
    pinnedFor = 0;
    waitedFor = 0;
    backingFor = BackFor;
    return true;
}

}  // namespace kerbside
