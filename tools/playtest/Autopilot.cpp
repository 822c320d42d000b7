#include "playtest/Autopilot.h"

#include "engine/core/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/city/LaneGraph.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

constexpr float FrameSeconds = 1.f / Playtest::FramesPerSecond;
/// Seconds of game time after which a drive gives up.
constexpr float GiveUpSeconds = 300;
/// Metres a second: the careful driver's pace on an open street, and the reckless one's.
constexpr float CarefulPace = 8;
constexpr float RecklessPace = 30;
/// Metres a second squared that the brake is planned to take off, well within what it does.
constexpr float PlannedBraking = 1.3f;
/// Metres a second of slack round the target speed before a pedal moves.
constexpr float Slack = 0.25f;
/// Metres a second at which the last metres to a stop are crept.
constexpr float Creep = 1.2f;
/// Metres ahead that limits are looked for.
constexpr float LookAhead = 70;
/// Seconds between taps on an indicator, so that the lamp's answer is seen before the next.
constexpr float IndicatorPause = 0.4f;

Ref<GamePlayManager> Hub() { return GamePlayManager::gameManager; }

Ref<VehicleControl> Car() {
    const Ref<GamePlayManager> hub = Hub();
    return hub ? hub->myCar : nullptr;
}

/// The town's lane graph that the car stands on.
std::shared_ptr<const LaneGraph> GraphUnder(Vec3 position) {
    std::shared_ptr<const LaneGraph> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (const std::string& file : Resources::List("city/")) {
        if (!file.ends_with("/Lanes.json")) continue;
        const std::shared_ptr<const LaneGraph> graph = LaneGraph::Load(file.substr(0, file.size() - 5));
        if (!graph) continue;
        if (const float distance = DistanceToLanes(*graph, position); distance < nearest) {
            nearest = distance;
            best = graph;
        }
    }
    return best;
}

}  // namespace

std::string DriveOutcome::Line() const {
    const std::string result = !ended ? "stuck" : won ? "win" : "lose";
    return fmt::format("lesson={} result={} stars={} broken={} rules={} seconds={:.1f}", lesson, result, stars, broken,
                       rules, seconds);
}

Autopilot::Autopilot(Playtest& playtest, DrivingStyle style) : playtest(playtest), style(style) {}

Autopilot::~Autopilot() = default;

Autopilot::Pose Autopilot::ReadPose() const {
    const Ref<VehicleControl> car = Car();
    Pose pose;
    if (!car) return pose;
    const Object& body = car->Owner();
    pose.position = body.Position();
    pose.forward = Normalized(Flat(body.Forward()));
    const Vec3 velocity = car->MyRigidbody().Velocity();
    pose.speed = Dot(Flat(velocity), pose.forward);
    return pose;
}

bool Autopilot::Plan() {
    const Ref<GamePlayManager> hub = Hub();
    const Ref<VehicleControl> car = Car();
    if (!hub || !car || !hub->currentParkingspot) return false;
    goalSpot = hub->currentParkingspot;
    const Ref<MainParker> spot = goalSpot->Get<MainParker>();
    stopAtGoal = !spot || !spot->_checkpoint || spot->isEndSpot;
    const Pose pose = ReadPose();
    if (!graph) graph = GraphUnder(pose.position);
    if (!graph) return false;
    route = PlanRoute(*graph, pose.position, pose.forward, goalSpot->Position(),
                      {.keepToLanes = style == DrivingStyle::Careful});
    if (!route) return false;
    along = 0;
    reading = std::make_unique<RoadReading>(*route, Ref<Object>(&car->Owner()), carLength);
    return true;
}

void Autopilot::Prepare() {
    const Ref<VehicleControl> car = Car();
    const auto& wheels = car->Wheels();
    if (wheels[0].wheel && wheels[2].wheel) {
        const Vec3 front = (wheels[0].wheel->Position() + wheels[1].wheel->Position()) * 0.5f;
        const Vec3 rear = (wheels[2].wheel->Position() + wheels[3].wheel->Position()) * 0.5f;
        wheelbase = std::max(1.5f, Distance(Flat(front), Flat(rear)));
        carLength = wheelbase + 1.8f;
    }
}

DriveOutcome Autopilot::Drive() {
    DriveOutcome outcome{.lesson = VeskGameConstants::CurrentLevelNumber()};
    playtest.StepUntil("a lesson in play", [] {
        const Ref<GamePlayManager> hub = Hub();
        const Ref<UIManager> hud = UIManager::ui;
        return hub && hub->myCar && hub->currentGameState == AllGameStates::INGAME && hud && hud->onScreenUIPanel &&
               hud->onScreenUIPanel->IsActive();
    });
    outcome.rules = Hub()->totalNoOfRules;
    Prepare();
    if (!Plan()) {
        outcome.why = "no lane leads to the spot";
        return outcome;
    }
    while (!Over()) {
        if (seconds > GiveUpSeconds) {
            outcome.why = fmt::format("still driving after {} s", GiveUpSeconds);
            break;
        }
        if (Hub()->currentParkingspot != goalSpot && Hub()->currentParkingspot && !Plan()) {
            outcome.why = "no lane leads to the next spot";
            break;
        }
        Frame();
        hands.Frame();
        playtest.Step();
        seconds += FrameSeconds;
    }
    hands.LiftAll();
    outcome.seconds = seconds;
    outcome.broken = VeskGameConstants::Player_noOfRulesNotFollowed;
    if (!Over()) return outcome;
    outcome.ended = true;
    outcome.won = GamePlayManager::levelEnd;
    // The stars are counted as the win is processed, in the frame after the last spot.
    playtest.StepUntil("the lesson's result", [] {
        const Ref<GamePlayManager> hub = Hub();
        return !hub || hub->currentGameState == AllGameStates::OTHER || hub->currentGameState == AllGameStates::REVIVE;
    });
    outcome.stars = outcome.won ? VeskGameConstants::currentStarCount : 0;
    outcome.broken = VeskGameConstants::Player_noOfRulesNotFollowed;
    return outcome;
}

bool Autopilot::Over() const {
    const Ref<GamePlayManager> hub = Hub();
    if (!hub) return true;
    const AllGameStates state = hub->currentGameState;
    return state != AllGameStates::INGAME && state != AllGameStates::PAUSED && state != AllGameStates::WAITING;
}

void Autopilot::Frame() {
    const Pose pose = ReadPose();
    const Polyline::Closest closest = route->path.Nearest(pose.position);
    // The route may pass near itself; the car's place on it only moves on by what the car can cover.
    if (std::abs(closest.along - along) < 15) along = closest.along;
    const bool careful = style == DrivingStyle::Careful;
    if (careful && UIManager::ui && !UIManager::ui->seatBeltOn && hands.CanTap("SeatBelt")) {
        hands.Tap("SeatBelt");
        return;
    }
    if (careful && Car()->isUpperHeadlight == 0 && hands.CanTap("Lights")) hands.Tap("Lights");
    if (careful) Indicate();
    FollowRoute(pose);
    HoldSpeed(pose);
    if (std::getenv("AUTOPILOT_TRACE") && static_cast<int>(seconds * 30) % 15 == 0)
        fmt::print("t={:.1f} pos=({:.2f},{:.2f}) v={:.2f} along={:.1f}/{:.1f} target={:.2f} L={} R={}\n", seconds,
                   pose.position.x, pose.position.z, pose.speed, along, route->goal, TargetSpeed(pose),
                   Car()->isLeftBlinkerOn, Car()->isRightBlinkerOn);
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
    const float lookahead = Clamp(3 + 0.55f * speed, 4, 14);
    const Vec3 aim = route->path.PointAt(along + lookahead) - pose.position;
    const Vec3 right = Normalized(Vec3(pose.forward.z, 0, -pose.forward.x));
    const float sideways = Dot(Flat(aim), right), ahead = Dot(Flat(aim), pose.forward);
    const float curvature = 2 * sideways / std::max(1.f, sideways * sideways + ahead * ahead);
    const float angle = std::atan(curvature * wheelbase) * RadToDeg;
    // The car takes less lock the faster it goes: full lock over (speed units / lock degrees), above 1.
    const float lock = Car()->carSetting.maxSteerAngle;
    const float speedUnits = speed * VehicleControl::SpeedUnit;
    hands.Steer(Clamp(angle / lock * std::max(1.f, speedUnits / lock), -1, 1));
}

float Autopilot::TargetSpeed(const Pose& pose) const {
    const bool careful = style == DrivingStyle::Careful;
    float target = careful ? CarefulPace : RecklessPace;
    // Slow for the curve ahead: keep the sideways pull under about 2 m/s^2.
    const Vec3 now = route->path.DirectionAt(along), later = route->path.DirectionAt(along + 12);
    const float bend = Angle(now, later) * DegToRad / 12;
    if (bend > 1e-3f) target = std::min(target, std::sqrt((careful ? 2.f : 4.f) / bend));
    const auto under = [&](float at, float speed) {
        const float room = std::max(0.f, at - along);
        return std::sqrt(speed * speed + 2 * PlannedBraking * room);
    };
    std::vector<Limit> limits = reading->Ahead(along, LookAhead, careful);
    if (stopAtGoal) limits.push_back({route->goal, 0, "goal"});
    const float stopping = pose.speed * pose.speed / (2 * PlannedBraking * 2.5f);
    for (const Limit& limit : limits) {
        if (!limit.firm && limit.at - along < stopping) continue;
        float allowed = under(limit.at, limit.speed);
        // The last metres before a stop are crept, so that the car halts where it should.
        if (limit.speed == 0 && limit.at - along > 0.3f) allowed = std::max(allowed, std::min(Creep, target));
        if (limit.speed == 0 && limit.at - along <= 0.3f) allowed = 0;
        target = std::min(target, allowed);
    }
    if (careful) target = std::max(target, std::min(reading->Floor(along), target + 0.5f));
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
    stoppedFor += FrameSeconds;
}

}  // namespace kerbside
