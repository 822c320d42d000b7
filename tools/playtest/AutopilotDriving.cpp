// The autopilot's hands and feet: the steering law, the speed held under the limits ahead, indicators and stops.
#include "engine/physics/Rigidbody.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

/// Metres a second: the careful driver's pace on an open street, and the reckless one's.
constexpr float CarefulPace = 8;
constexpr float RecklessPace = 30;
/// Metres a second squared that the brake is planned to take off, well within what it does.
constexpr float PlannedBraking = 1.3f;
/// Metres a second squared planned once a zone with a minimum is left, where the car may not slow before its end.
constexpr float FirmBraking = 3;
/// Metres a second of slack round the target speed before a pedal moves.
constexpr float Slack = 0.25f;
/// Metres a second at which the last metres to a stop are crept.
constexpr float Creep = 1.2f;
/// Metres a second at which the car backs into a bay.
constexpr float ReverseCreep = 1;
/// Metres a second below which backing in is not planned while there is room left, above the pedals' slack.
constexpr float ReverseFloor = 0.5f;
/// Metres ahead that limits are looked for.
constexpr float LookAhead = 70;
/// Seconds that the car stands at a stop line before it goes on.
constexpr float StandAtStop = 1;
/// Metres before a box junction at which the car waits for its exit to clear: room to be up to the box's minimum speed
/// by its edge.
constexpr float BoxRunUp = 6;
/// Metres from where a light's stop is planned to where its judge sees the nose, and seconds of green to spare
/// when the nose is there.
constexpr float LineReach = 1.5f;
constexpr float GreenSpare = 1;
/// Seconds between taps on an indicator, so that the lamp's answer is seen before the next.
constexpr float IndicatorPause = 0.4f;

}  // namespace

void Autopilot::HoldSpeedBackwards(const Pose& pose) {
    using Pedal = HudHands::Pedal;
    const float backwards = -pose.speed;
    const float room = route->goal - along;
    float target = std::min(ReverseCreep, std::sqrt(2 * PlannedBraking * std::max(0.f, room - 0.3f)));
    // The last centimetres are still crept: a target under the pedals' slack would leave the car standing short.
    if (room >= 0.3f) target = std::max(target, ReverseFloor);
    if (room < 0.3f) target = 0;
    // Standing at the end of the way back with the bay not taken is standing at the spot, and is given up on.
    stoppedFor = target == 0 && backwards < 0.1f ? stoppedFor + FrameSeconds : 0;
    // An automatic goes back on the brake pedal and is held by the accelerator; a manual in reverse gear goes back on
    // the accelerator and is held by the brake.
    const bool slower = backwards > target + Slack || (target == 0 && backwards > 0.1f);
    const bool faster = !slower && backwards < target - Slack && target > 0;
    const bool manual = Car()->manualGearDrive;
    hands.Hold(Pedal::Accelerator, manual ? faster : slower);
    hands.Hold(Pedal::Brake, manual ? slower : faster);
}

void Autopilot::Indicate() {
    const Ref<VehicleControl> car = Car();
    bool left = false, right = false;
    for (const Blink& blink : route->blinks) {
        if (along < blink.from || along > blink.to) continue;
        (blink.left ? left : right) = true;
    }
    if (seconds - lastIndicatorTap < IndicatorPause) return;
    const auto set = [&](bool on, bool lamp, const char* button) {
        if (on == lamp || !hands.Tap(button)) return false;
        lastIndicatorTap = seconds;
        return true;
    };
    if (!set(left, car->isLeftBlinkerOn, "IndicatorLeft")) set(right, car->isRightBlinkerOn, "IndicatorRight");
}

void Autopilot::FollowRoute(const Pose& pose) {
    // Pure pursuit: the arc through a point a little way ahead on the route, turned into the wheel's share of lock.
    const float speed = std::abs(pose.speed);
    const float lookahead = reversing ? 4.f : Clamp(3 + 0.55f * speed, 4, 14);
    // Backwards the rear axle leads, and the arc is reckoned from it, which keeps the tail from swinging wide.
    const Vec3 from = reversing ? pose.position - pose.forward * (wheelbase / 2) : pose.position;
    // The point is looked for from the axle that the arc is reckoned from.
    const float axle = reversing ? wheelbase / 2 : 0;
    const Vec3 aim = route->path.PointAt(along + axle + lookahead) - from;
    const Vec3 right = Normalized(Vec3(pose.forward.z, 0, -pose.forward.x));
    // Backwards, the point is looked for behind; the wheel still turns toward where the tail should go.
    const float sideways = Dot(Flat(aim), right), ahead = Dot(Flat(aim), reversing ? -pose.forward : pose.forward);
    const float curvature = 2 * sideways / std::max(1.f, sideways * sideways + ahead * ahead);
    const float angle = std::atan(curvature * wheelbase) * RadToDeg;
    // The car takes less lock the faster it goes: full lock over (speed units / lock degrees), above 1.
    const float lock = Car()->carSetting.maxSteerAngle;
    const float speedUnits = speed * VehicleControl::SpeedUnit;
    hands.Steer(Clamp(angle / lock * std::max(1.f, speedUnits / lock), -1, 1));
}

void Autopilot::RememberStops(const std::vector<Limit>& limits, const Pose& pose) {
    const auto near = [](const std::vector<float>& places, float at) {
        return std::ranges::any_of(places, [&](float place) { return std::abs(place - at) < 3; });
    };
    for (const Limit& limit : limits)
        if (limit.line && !near(stops, limit.at) && !near(stopsMade, limit.at)) stops.push_back(limit.at);
    const bool resting = std::abs(pose.speed) < 0.2f;
    restedAtStop = resting && !stops.empty() && stops.front() - along < 3 ? restedAtStop + FrameSeconds : 0;
    if (restedAtStop >= StandAtStop) {
        stopsMade.push_back(stops.front());
        stops.erase(stops.begin());
        restedAtStop = 0;
    }
}

void Autopilot::WaitBeforeBox(std::vector<Limit>& limits, const RoadReading::Floor& box) const {
    if (box.from <= along) return;
    // What stops the car before the box stops it there anyway; what would hold it slow inside, or with its tail still
    // in, blocks the box.
    const bool blocked = std::ranges::any_of(limits, [&](const Limit& limit) {
        return limit.at >= box.from && limit.at < box.until && limit.speed < box.speed;
    });
    if (!blocked) return;
    // Held far enough back to be up to the box's minimum by its edge once the exit clears; within that run-up, at its
    // edge, as long as the car can still stop there.
    const float waitAt = box.from - BoxRunUp > along ? box.from - BoxRunUp : box.from - 0.5f;
    limits.push_back({waitAt, 0, "box exit not clear", false});
}

float Autopilot::TargetSpeed(const Pose& pose) {
    const bool careful = style == DrivingStyle::Careful;
    float target = careful ? CarefulPace : RecklessPace;
    // A zone with a minimum is driven at its floor from before its line, so that the car is up to speed inside it;
    // the curves, the stops and the traffic ahead still take the speed down.
    const RoadReading::Floor floor = careful ? reading->FloorAt(along) : RoadReading::Floor{};
    target = std::max(target, floor.speed);  // Slow for the curve ahead: keep the sideways pull under about 2 m/s^2.
    const Vec3 now = route->path.DirectionAt(along), later = route->path.DirectionAt(along + 12);
    const float bend = Angle(now, later) * DegToRad / 12;
    if (bend > 1e-3f) target = std::min(target, std::sqrt((careful ? 2.f : 4.f) / bend));
    const auto under = [&](float at, float speed) {
        const float room = std::max(0.f, at - along);
        return std::sqrt(speed * speed + 2 * PlannedBraking * room);
    };
    std::vector<Limit> limits = reading->Ahead(along, LookAhead, careful, others);
    if (careful) {
        // A stop junction's line is remembered like a stop sign's, and waited at once.
        std::vector<Limit> lines = limits;
        for (const JunctionPass& pass : route->junctions)
            if (pass.stop && pass.line > along)
                lines.push_back({pass.line - carLength / 2 - 0.5f, 0, "stop line", true, true});
        RememberStops(lines, pose);
        std::ranges::sort(stops);
        for (const float at : stops) limits.push_back({at, 0, "stop line"});
    }
    if (stopAtGoal) limits.push_back({route->goal, 0, "goal"});
    if (floor.box) WaitBeforeBox(limits, floor);
    const float stopping = pose.speed * pose.speed / (2 * PlannedBraking * 2.5f);
    heldByCar = false;
    for (const Limit& limit : limits) {
        if (!limit.firm && limit.at - along < stopping) continue;
        // A light that is still green is driven through if the nose is over its line well before it turns.
        if (limit.from > 0 && (limit.at + LineReach - along) / std::max(pose.speed, 0.5f) < limit.from - GreenSpare)
            continue;
        float allowed = under(limit.at, limit.speed);
        // What lies past a minimum's zone is braked for from its end, harder, as long as that still stops in time.
        if (floor.speed > 0 && limit.at > floor.until) {
            const float late = std::sqrt(limit.speed * limit.speed + 2 * FirmBraking * (limit.at - floor.until));
            if (late >= floor.speed) allowed = std::max(allowed, floor.speed);
        }
        // The last metres before a stop are crept, so that the car halts where it should.
        if (limit.speed == 0 && limit.at - along > 0.3f) allowed = std::max(allowed, std::min(Creep, target));
        if (limit.speed == 0 && limit.at - along <= 0.3f) allowed = 0;
        if (allowed < target) heldByCar = limit.why == RoadUsers::CarInTheWay;
        target = std::min(target, allowed);
    }
    return target;
}

void Autopilot::HoldSpeed(const Pose& pose) {
    const float target = TargetSpeed(pose);
    const float speed = pose.speed;
    using Pedal = HudHands::Pedal;
    if (target <= 0.05f && speed < 0.3f) {
        // At rest where it must stop: a held brake would reverse the car, so both feet come off.
        Settle(pose);
        return;
    }
    stoppedFor = 0;
    if (speed > target + Slack) {
        hands.Hold(Pedal::Accelerator, false);
        hands.Hold(Pedal::Brake, true);
    } else if (speed < target - Slack) {
        hands.Hold(Pedal::Brake, false);
        hands.Hold(Pedal::Accelerator, true);
    } else {
        hands.Hold(Pedal::Brake, false);
        hands.Hold(Pedal::Accelerator, false);
    }
}

void Autopilot::Settle(const Pose& pose) {
    using Pedal = HudHands::Pedal;
    hands.Hold(Pedal::Accelerator, false);
    // A bay counts a car that is slow inside it: the brake is held on down to a stop, then let go.
    hands.Hold(Pedal::Brake, std::abs(pose.speed) > 0.1f);
    // Waiting behind traffic or at a line is not standing at the spot.
    const bool atGoal = stopAtGoal && std::abs(route->goal - along) < 2 && !route->reverse;
    stoppedFor = atGoal || reversing ? stoppedFor + FrameSeconds : 0;
}

}  // namespace kerbside
