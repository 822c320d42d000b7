/*
 * Stops, restarts and paces the cars that follow waypoints. The detectors under a car and the sign
 * zones add or remove a reason in that car's WaypointCarHolds, and the car drives again once no
 * reason is left. AIController works apart from the holds: a repeated step reads how far the car
 * moved and turned, then sets its wheels and its PathPace.
 */
#include "game/rules/traffic/WaypointCars.h"

#include <fmt/format.h>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/rules/RuleSteps.h"
#include "game/state/VeskGameConstants.h"
#include "kits/paths/PathPace.h"
#include "kits/paths/RouteDriver.h"

namespace kerbside {
namespace {

constexpr float ParkAfter = 1;                          ///< seconds from the start
constexpr float FromTheRight = 0.8f;                    ///< dot product of the car's forward and the zone's right axis
constexpr float FirstControl = 2;                       ///< seconds before the first control step
constexpr float RampStep = 0.05f;                       ///< seconds between steps of the start-up ramp
constexpr std::string_view TownTraffic = "TrafficCar";  ///< the tag of the lane traffic's cars

// Looks up the parents as well, so a collider on a car's child object counts by the car's body.
bool HasBody(const Collider& other) { return other.Owner().GetInParents<Rigidbody>() != nullptr; }

}  // namespace

void WaypointCarHolds::Apply(Object& car, bool hold) {
    if (const Ref<Rigidbody> body = car.Get<Rigidbody>()) {
        body->SetConstraints(hold ? Freeze::Position : Freeze::None);
        // Frozen axes take no more pushes, but a body keeps the speed it had along them.
        if (hold) body->SetVelocity(Vec3(0));
    }
    if (const Ref<RouteDriver> driver = car.Get<RouteDriver>()) driver->SetEnabled(!hold);
}

// Reasons are bits, so freezing twice for one reason is still one hold, and a single Release ends
// it.
void WaypointCarHolds::Freeze(Object& car, Reason reason) {
    Ref<WaypointCarHolds> holds = car.Get<WaypointCarHolds>();
    if (!holds) holds = &car.Add<WaypointCarHolds>();
    holds->reasons |= reason;
    Apply(car, true);
}

void WaypointCarHolds::Release(Object& car, Reason reason) {
    const Ref<WaypointCarHolds> holds = car.Get<WaypointCarHolds>();
    if (holds) holds->reasons &= ~static_cast<unsigned>(reason);
    // A car held for Parked and SignZone stays frozen when Parked is released. One without any
    // holds gets its constraints cleared and its driver enabled, even if something else had set
    // them.
    if (!holds || !holds->Held()) Apply(car, false);
}

void AIBehaviour::Describe(Type<AIBehaviour>& type) {
    type.Field("isFrontDetector", &AIBehaviour::isFrontDetector)
        .Field("isEmergencyVehicle", &AIBehaviour::isEmergencyVehicle)
        .Field("reason", &AIBehaviour::reason)
        .Method("StopCar", &AIBehaviour::StopCar);
}

void AIBehaviour::CoreInitSetup() { UM_SETTINGS_UPDATE = LoopUpdateSettings(150, true, true); }

void AIBehaviour::CoreStart() {
    if (const Ref<Object> parent = Owner().Parent()) {
        car = parent->Get<RouteDriver>();
        rigid = parent->Get<Rigidbody>();
    }
    Delay("StopCar", ParkAfter, [this] { StopCar(); });
}

// Looked up at each use, whereas `car` and `rigid` are taken once at the start; null when the
// detector has no parent.
Object* AIBehaviour::Car() const { return Owner().Parent().Get(); }

void AIBehaviour::StopCar() {
    if (Object* parked = Car()) WaypointCarHolds::Freeze(*parked, WaypointCarHolds::Parked);
}

void AIBehaviour::CoreUpdate() {
    // Without the count check, a car with no waypoints would pass the test below as 0 >= 0 and be
    // frozen at once.
    if (!car || !rigid || car->WaypointCount() == 0) return;
    if (car->WaypointsPassed() >= car->WaypointCount())
        WaypointCarHolds::Freeze(car->Owner(), WaypointCarHolds::LastWaypoint);
}

void AIBehaviour::OnTriggerEnter(Collider& other) { Touch(other, true); }
// When one of two cars in the zone leaves, its exit lifts the shared hold; the stay event of the
// other sets it again. It also wakes a parked car whose visitor was inside before the park began.
void AIBehaviour::OnTriggerStay(Collider& other) { Touch(other, false); }

void AIBehaviour::Touch(Collider& other, bool entering) {
    Object* held = Car();
    if (!held || !HasBody(other)) return;
    if (isFrontDetector) {
        // Lane traffic has a reason of its own, so that the player's car leaving does not release
        // a car that still waits for crossing traffic.
        if (other.HasTag(TownTraffic)) return WaypointCarHolds::Freeze(*held, WaypointCarHolds::CrossingTraffic);
        if (!other.HasTag("Car")) return;
        if (entering) Log::Info("Collider{}", other.Owner().Name());
        WaypointCarHolds::Freeze(*held, WaypointCarHolds::FrontDetector);
        // Stay events stop here, so the penalty falls once per entry and not again while the car
        // remains inside.
        if (!entering || !isEmergencyVehicle) return;
        const int penalty = VeskGameConstants::RoadSignsCoinsPenalty();
        RuleSteps::Penalty(penalty);
        RuleSteps::NotifyPenalty(penalty, reason);
        return;
    }
    // Waking lifts only the second-after-start park, never another zone's hold.
    if (other.HasTag("Car") || other.HasTag("ai")) WaypointCarHolds::Release(*held, WaypointCarHolds::Parked);
}

void AIBehaviour::OnTriggerExit(Collider& other) {
    Object* held = Car();
    if (!held || !isFrontDetector || !HasBody(other)) return;
    if (other.HasTag(TownTraffic)) return WaypointCarHolds::Release(*held, WaypointCarHolds::CrossingTraffic);
    if (!(other.HasTag("Car") || other.HasTag("ai"))) return;
    Log::Info("{} Exited {}", held->Name(), other.Owner().Name());
    WaypointCarHolds::Release(*held, WaypointCarHolds::FrontDetector);
}

void SmartAICarFollowSigns::Describe(Type<SmartAICarFollowSigns>& type) {
    type.Field("body", &SmartAICarFollowSigns::body)
        .Method("StopAICar", &SmartAICarFollowSigns::StopAICar)
        .Method("StartAICar", &SmartAICarFollowSigns::StartAICar);
}

// Judges by heading, not by position: a car 30 degrees off the zone's right axis gives 0.87 and
// counts, one 45 degrees off gives 0.71 and does not.
bool SmartAICarFollowSigns::isCarEnteringFromRightSide(const Object& car) const {
    return Dot(car.Forward(), Owner().Right()) > FromTheRight;
}

void SmartAICarFollowSigns::OnTriggerEnter(Collider& other) {
    const Ref<RouteDriver> entering = other.Owner().GetInParents<RouteDriver>();
    if (!entering) return;
    // Set before StopAICar, which acts on this car; it is kept even when the car is not stopped,
    // so a later call by name stops the last to enter.
    myTriggerCar = entering;
    if (isCarEnteringFromRightSide(entering->Owner()) && entering->followSigns) StopAICar();
}

void SmartAICarFollowSigns::StopAICar() {
    if (!myTriggerCar) return;
    WaypointCarHolds::Freeze(myTriggerCar->Owner(), WaypointCarHolds::SignZone);
    if (std::ranges::find(stopped, myTriggerCar) == stopped.end()) stopped.push_back(myTriggerCar);
}

/// Lets go of every car this zone stopped, not only the last to come.
void SmartAICarFollowSigns::StartAICar() {
    for (const Ref<RouteDriver>& car : stopped)
        if (car) WaypointCarHolds::Release(car->Owner(), WaypointCarHolds::SignZone);
    stopped.clear();
}

// A zone switched off must let its cars go, or their SignZone hold would outlast it.
void SmartAICarFollowSigns::OnDisable() { StartAICar(); }

void AIController::Describe(Type<AIController>& type) {
    type.Field("initialAccelerationMultiplier", &AIController::initialAccelerationMultiplier)
        .Field("acceleration", &AIController::acceleration)
        .Field("brakePower", &AIController::brakePower)
        .Field("differenceFactor", &AIController::differenceFactor)
        .Field("time", &AIController::time)
        .Field("timesPerSecond", &AIController::timesPerSecond)
        .Field("wheels", &AIController::wheels)
        .Method("AIControl", &AIController::AIControl);
}

void AIController::OnStart() {
    AICar = &Owner();
    carPath = AICar->Get<PathPace>();
    // Pace is a time, so a larger value is slower. With `time` 2 and `differenceFactor` 3 the
    // limit starts at 60 and eases to 6.
    highTime = time * differenceFactor * 10;
    if (carPath) carPath->ChangeSpeed(highTime);
    lastHeading = AICar->LocalEuler().y;
    lastPosition = AICar->Position();
    wheelAnims = AICar->GetAllInChildren<Animation>(Search::IncludeInactive);
    Start(changeHighTime());
    // The rates are per step at 30 steps a second. At 60 the factor is 2, so each step turns the
    // wheels 0.75 degrees instead of 1.5, still 45 a second. The two fields are overwritten, so
    // this must run once.
    correctionFactor = timesPerSecond / 30;
    correctedBearing = 1.5f / correctionFactor;
    acceleration /= correctionFactor;
    brakePower /= correctionFactor;
    Repeat("AIControl", FirstControl, 1 / timesPerSecond, [this] { AIControl(); });
}

/// Eases the slowest pace down from ten times its cruising value; the factor is taken at the first step.
Task AIController::changeHighTime() {
    // Must be above 1, or the loop would not end. A factor of 1.1 takes 25 steps, about 1.25
    // seconds. The pace change in the loop reads `acceleration` afresh, after OnStart has scaled
    // it.
    const float factor = acceleration * initialAccelerationMultiplier + 1;
    while (highTime > time * differenceFactor) {
        co_await Seconds(RampStep);
        highTime /= factor;
        if (carPath)
            carPath->ChangeSpeed(
                Clamp(carPath->Pace() - acceleration * initialAccelerationMultiplier, time, std::max(highTime, time)));
    }
    // The last division usually lands below the limit, so it is set exactly.
    highTime = time * differenceFactor;
}

void AIController::AIControl() {
    if (!AICar) return;
    // The shortest turn: across 0/360 degrees a plain difference reads as a turn the wrong way round.
    headingDif = DeltaAngle(lastHeading, AICar->LocalEuler().y);
    positionDif = Distance(AICar->Position(), lastPosition);
    if (std::abs(headingDif) >= 0.8f)
        wheelDir = Clamp(wheelDir + headingDif / correctionFactor, -30.f, 30.f);
    else if (std::abs(wheelDir) > 0.3f)
        wheelDir /= 1.5f;
    else if (std::abs(headingDif) <= 0.2f)
        wheelDir = 0;
    // Saved before the wheels move, as the braking test below compares the two angles.
    lastWheelDir = setWheelDir;
    // The shown angle follows in fixed steps, and gaps under 2 degrees are left alone. At 30 steps
    // a second the step of 1.5 is smaller than that gap, so the wheels do not swing to and fro.
    if (std::abs(wheelDir - setWheelDir) >= 2)
        setWheelDir += wheelDir > setWheelDir ? correctedBearing : -correctedBearing;
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The first two entries steer, so the list must begin with the front wheels.
        if (wheels[i]) wheels[i]->SetLocalEuler({0, i < 2 ? setWheelDir : 0, 0});
        if (i < wheelAnims.size() && wheelAnims[i]) {
            // Follows the distance covered since the last step: 0.1 at 30 steps a second and 0.05
            // at 60 both give a speed of 4, and a standing car gives 0.
            wheelAnims[i]->SetSpeed(correctionFactor * 40 * positionDif);
            wheelAnims[i]->Play("WheelRotate");
        }
    }
    if (carPath) {
        // Slows the car once its wheels are past 10 degrees and no longer winding on: 12 after 12
        // brakes, while 13.5 after 12 still speeds up.
        const bool turning = std::abs(setWheelDir) > 10 && std::abs(lastWheelDir) >= std::abs(setWheelDir);
        const float pace = carPath->Pace() + (turning ? brakePower : -acceleration);
        // `time` is the fastest pace allowed; the max keeps the bounds in order if `highTime`
        // falls below it.
        carPath->ChangeSpeed(Clamp(pace, time, std::max(highTime, time)));
    }
    lastHeading = AICar->LocalEuler().y;
    lastPosition = AICar->Position();
}

}  // namespace kerbside
