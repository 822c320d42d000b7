#include "playtest/Autopilot.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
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

/// Seconds of game time after which a drive gives up.
constexpr float GiveUpSeconds = 300;
/// Below this intensity of the sun it is dark enough for headlights.
constexpr float DuskSun = 0.35f;
/// Seconds at rest where the route ends, with the spot not done, before the drive gives up.
constexpr float GiveUpAtGoal = 10;
/// Metres a spot may move before the route to it is planned again.
constexpr float GoalMoved = 1;

Ref<GamePlayManager> Hub() { return GamePlayManager::gameManager; }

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

/// Metres ahead of the car's centre that its solid body reaches, on the ground.
float BodyAhead(const Object& car) {
    const Vec3 centre = Flat(car.Position()), forward = Normalized(Flat(car.Forward()));
    float ahead = 0;
    for (const Ref<Collider>& collider : car.GetAllInChildren<Collider>()) {
        if (collider->IsTrigger()) continue;
        const Bounds bounds = collider->WorldBounds();
        if (bounds.IsEmpty()) continue;
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float z : {bounds.min.z, bounds.max.z})
                ahead = std::max(ahead, Dot(Vec3(x, 0, z) - centre, forward));
    }
    return ahead;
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

Ref<VehicleControl> Autopilot::Car() {
    const Ref<GamePlayManager> hub = Hub();
    return hub ? hub->myCar : nullptr;
}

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
    goalAt = goalSpot->Position();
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
    if (car->manualGearDrive && car->reverseGearActive) hands.Tap("Gear");
    if (!route) return false;
    along = 0;
    stops.clear();
    stopsMade.clear();
    reading = std::make_unique<RoadReading>(*route, *graph, Ref<Object>(&car->Owner()), carLength);
    return true;
}

void Autopilot::Prepare() {
    night = IsNight();
    const Ref<VehicleControl> car = Car();
    const auto& wheels = car->Wheels();
    if (wheels[0].wheel && wheels[2].wheel) {
        const Vec3 front = (wheels[0].wheel->Position() + wheels[1].wheel->Position()) * 0.5f;
        const Vec3 rear = (wheels[2].wheel->Position() + wheels[3].wheel->Position()) * 0.5f;
        wheelbase = std::max(1.5f, Distance(Flat(front), Flat(rear)));
        carLength = wheelbase + 1.8f;
    }
    // A bus or a lorry overhangs its axles by more than a car: the nose is where its body reaches.
    carLength = std::max(carLength, 2 * BodyAhead(car->Owner()));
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
        if (!runaway && GoalChanged() && !Plan()) {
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

bool Autopilot::GoalChanged() const {
    const Ref<Object>& spot = Hub()->currentParkingspot;
    return spot && (spot != goalSpot || Distance(spot->Position(), goalAt) > GoalMoved);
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
    if (careful && night && Car()->isUpperHeadlight == 0 && hands.CanTap("Lights")) hands.Tap("Lights");
    if (careful) Indicate();
    if (!reversing && route->reverse && along > route->goal - 1 && std::abs(pose.speed) < 0.15f) BackIn();
    if (!careful && BackOut(pose)) return;
    if (runaway || TakeRunaway(pose)) {
        FollowRoute(pose);
        RollIntoRamp(pose);
        return;
    }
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
    // A manual gearbox is put into reverse by its lever on the HUD.
    if (Car()->manualGearDrive && !Car()->reverseGearActive) hands.Tap("Gear");
    reading = std::make_unique<RoadReading>(*route, *graph, Ref<Object>(&Car()->Owner()), carLength);
}

}  // namespace kerbside
