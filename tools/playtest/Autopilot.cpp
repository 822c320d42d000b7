#include "playtest/Autopilot.h"

#include "engine/core/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lights.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/city/LaneGraph.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/Tutorials.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/NoGoZones.h"
#include "playtest/Playtest.h"

namespace kerbside {
namespace {

constexpr float FrameSeconds = 1.f / Playtest::FramesPerSecond;
/// Seconds of game time after which a drive gives up.
constexpr float GiveUpSeconds = 300;
/// Below this intensity of the sun it is dark enough for headlights.
constexpr float DuskSun = 0.35f;
/// Seconds at rest where the route ends, with the spot not done, before the drive gives up.
constexpr float GiveUpAtGoal = 10;
/// Metres a second: the careful driver's pace on an open street, and the reckless one's.
constexpr float CarefulPace = 8;
constexpr float RecklessPace = 30;
/// Metres a second squared that the brake is planned to take off, well within what it does.
constexpr float PlannedBraking = 1.3f;
/// Metres a second of slack round the target speed before a pedal moves.
constexpr float Slack = 0.25f;
/// Metres a second at which the last metres to a stop are crept.
constexpr float Creep = 1.2f;
/// Metres a second at which the car backs into a bay.
constexpr float ReverseCreep = 1;
/// Metres ahead that limits are looked for.
constexpr float LookAhead = 70;
/// Seconds that the car stands at a stop line before it goes on.
constexpr float StandAtStop = 1;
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

/// Dark enough for dipped lights: a night lesson's tutorial, or no sun brighter than dusk.
bool IsNight() {
    if (NightTutorial::instance) return true;
    float sun = 0;
    for (const Ref<Light>& light : Object::FindAllOfType<Light>())
        if (light->IsRunning() && light->Kind() == LightKind::Sun) sun = std::max(sun, light->Intensity());
    return sun < DuskSun;
}

/// The car's forward at a yaw, in degrees.
Vec3 FacingAt(float yaw) { return {std::sin(yaw * DegToRad), 0, std::cos(yaw * DegToRad)}; }

/// Where a spot asks the car to be: a checkpoint's point, or a bay lengthwise, facing the way its heading test wants.
RouteGoal GoalOf(const Object& spotObject) {
    RouteGoal goal{.at = spotObject.Position()};
    const Ref<MainParker> spot = spotObject.Get<MainParker>();
    if (!spot || spot->_checkpoint) return goal;
    // A bay's long axis is its own +X; a reverse bay wants the nose that way, the heading windows their middle.
    goal.axis = Normalized(Flat(spotObject.Right()));
    goal.facing = spot->reverseDirection;
    const auto window = [&](float from, float to) {
        goal.axis = FacingAt(from > to ? (from + to + 360) / 2 : (from + to) / 2);
        goal.facing = true;
    };
    if (spot->CheckDirection) window(static_cast<float>(spot->minAngle), static_cast<float>(spot->maxAngle));
    if (spot->checkDirection2) window(150, 210);
    if (spot->checkDirection3) window(100, 280);
    return goal;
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
    RouteRules rules{.keepToLanes = style == DrivingStyle::Careful};
    std::shared_ptr<const NoGoZones> noGo;
    if (style == DrivingStyle::Careful) {
        noGo = std::make_shared<NoGoZones>(hub->curCar && hub->curCar->isHeavyVehicle);
        auto known = std::make_shared<std::map<const CityLane*, bool>>();
        rules.avoid = [noGo, known](const CityLane& lane) {
            const auto [place, fresh] = known->try_emplace(&lane, false);
            if (fresh) place->second = noGo->Crosses(lane);
            return place->second;
        };
    }
    route = PlanRoute(*graph, pose.position, pose.forward, GoalOf(*goalSpot), rules);
    reversing = false;
    if (!route) return false;
    along = 0;
    stops.clear();
    stopsMade.clear();
    reading = std::make_unique<RoadReading>(*route, *graph, Ref<Object>(&car->Owner()), carLength);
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
        if (stoppedFor > GiveUpAtGoal) {
            outcome.why = "the car stands at the spot, which does not take it";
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
    others.Sense(Car()->Owner(), FrameSeconds);
    const Polyline::Closest closest = route->path.Nearest(pose.position);
    // The route may pass near itself; the car's place on it only moves on by what the car can cover.
    if (std::abs(closest.along - along) < 15) along = closest.along;
    const bool careful = style == DrivingStyle::Careful;
    if (careful && UIManager::ui && !UIManager::ui->seatBeltOn && hands.CanTap("SeatBelt")) {
        hands.Tap("SeatBelt");
        return;
    }
    if (careful && IsNight() && Car()->isUpperHeadlight == 0 && hands.CanTap("Lights")) hands.Tap("Lights");
    if (careful) Indicate();
    if (!reversing && route->reverse && along > route->goal - 1 && std::abs(pose.speed) < 0.15f) BackIn();
    FollowRoute(pose);
    if (reversing) {
        HoldSpeedBackwards(pose);
    } else {
        HoldSpeed(pose);
    }
}

void Autopilot::BackIn() {
    Route back;
    back.path = *route->reverse;
    back.goal = route->reverseGoal;
    route = std::move(back);
    along = 0;
    reversing = true;
    reading = std::make_unique<RoadReading>(*route, *graph, Ref<Object>(&Car()->Owner()), carLength);
}

void Autopilot::HoldSpeedBackwards(const Pose& pose) {
    using Pedal = HudHands::Pedal;
    const float backwards = -pose.speed;
    const float room = route->goal - along;
    float target = std::min(ReverseCreep, std::sqrt(2 * PlannedBraking * std::max(0.f, room - 0.3f)));
    if (room < 0.3f) target = 0;
    // Backwards, the brake pedal drives and the accelerator holds the car back.
    const bool slower = backwards > target + Slack || (target == 0 && backwards > 0.1f);
    hands.Hold(Pedal::Accelerator, slower);
    hands.Hold(Pedal::Brake, !slower && backwards < target - Slack && target > 0);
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
    const float lookahead = reversing ? 3.f : Clamp(3 + 0.55f * speed, 4, 14);
    // Backwards the rear axle leads, and the arc is reckoned from it, which keeps the tail from swinging wide.
    const Vec3 from = reversing ? pose.position - pose.forward * (wheelbase / 2) : pose.position;
    const Vec3 aim = route->path.PointAt(along + lookahead) - from;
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

float Autopilot::TargetSpeed(const Pose& pose) {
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
