// How a reckless drive gets itself free: a car driven into a pillar or a kerb at speed can end pinned, its wheels
// turning and going nowhere, and a drive that ignores the rules must still come to an end.
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

/// Seconds with the accelerator down and the car at rest before it counts as pinned, and seconds it then backs.
constexpr float PinnedAfter = 2;
constexpr float BackFor = 1.5f;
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
    const bool pushing = hands.IsHeld(Pedal::Accelerator) && std::abs(pose.speed) < AtRest;
    pinnedFor = pushing ? pinnedFor + FrameSeconds : 0;
    if (pinnedFor < PinnedAfter) return false;
    pinnedFor = 0;
    backingFor = BackFor;
    return true;
}

}  // namespace kerbside
