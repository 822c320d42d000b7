// The autopilot's answer to a brake failure: steer off the road into the runaway ramp's gravel bed and let it roll
// to a stop there.
#include "engine/ui/controls/Button.h"
#include "game/play/UIManager.h"
#include "game/rules/RoadEvents.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/Autopilot.h"
#include "playtest/NoGoZones.h"

namespace kerbside {
namespace {

/// The town marks a ramp's mouth by this name, facing the way into its bed.
constexpr std::string_view RampPlace = "Runaway ramp";
/// Metres along the road before the mouth where the car leaves its lane, and metres of bed it aims along.
constexpr float TurnInBefore = 14;
constexpr float BedAhead = 90;
constexpr float IntoMouth = 3;
/// Metres into the bed that the car is driven before it is let roll, so that it comes to rest inside, not at its
/// mouth; and metres a second it is driven at till then, since a car left to coast slows at once.
constexpr float DriveInto = 12;
constexpr float RampPace = 6;

bool BrakesGone() {
    const Ref<UIManager>& hud = UIManager::ui;
    const Ref<Button> brake = hud ? hud->brakeButton() : nullptr;
    return brake && !brake->IsInteractable();
}

}  // namespace

bool Autopilot::TakeRunaway(const Pose& pose) {
    if (!BrakesGone() || EveryOfType<BrakeFailEndZone>().empty()) return false;
    const Ref<Object> mouth = Object::Find(RampPlace);
    if (!mouth) return false;
    const Vec3 into = Normalized(Flat(mouth->Forward()));
    const Vec3 entry = Flat(mouth->Position());
    // The car's own line, as far as the point abreast of the mouth less the turn-in.
    const float toMouth = Dot(entry - Flat(pose.position), pose.forward);
    if (toMouth < TurnInBefore) return false;
    Route way;
    way.path = Polyline(std::vector<Vec3>{pose.position, pose.position + pose.forward * (toMouth - TurnInBefore),
                                          entry + into * IntoMouth, entry + into * BedAhead});
    way.goal = way.path.Length();
    rampDepth =
        toMouth - TurnInBefore + Distance(pose.position + pose.forward * (toMouth - TurnInBefore), entry) + DriveInto;
    route = std::move(way);
    along = 0;
    runaway = true;
    return true;
}

void Autopilot::RollIntoRamp(const Pose& pose) {
    // No brake to hold it back: the accelerator alone keeps it rolling until it is deep enough in the gravel.
    hands.Hold(HudHands::Pedal::Brake, false);
    hands.Hold(HudHands::Pedal::Accelerator, along < rampDepth && pose.speed < RampPace);
}

}  // namespace kerbside
