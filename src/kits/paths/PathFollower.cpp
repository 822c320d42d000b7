#include "kits/paths/PathFollower.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr float BendProbe = 15;  ///< metres ahead over which a bend is measured
constexpr float StopShort = 1;   ///< metres between the nose and the stop line when waiting
/// Metres a nose may overrun its line and still stop there; a car further over has passed it.
constexpr float Overrun = 1.5f;
constexpr float Hold = 0.3f;        ///< metres a second below which a car asked to stop holds its brakes
constexpr float GlideAccel = 2.5f;  ///< metres a second squared
constexpr float PanicDecel = 7;     ///< metres a second squared
constexpr float Reaction = 0.3f;    ///< seconds
constexpr float LaneWidth = 3.5f;   ///< metres moved across in a lane change
constexpr float ChangeRoom = 10;    ///< metres of lane that must be left after a change
constexpr float MostGrip = 1.3f;    ///< the largest friction coefficient a tyre reaches, as the wheels' solver has it

}  // namespace

void PathFollower::Describe(Type<PathFollower>& type) {
    type.Field("topSpeed", &PathFollower::topSpeed)
        .Field("maxSteer", &PathFollower::maxSteer)
        .Field("motorTorque", &PathFollower::motorTorque)
        .Field("brakeTorque", &PathFollower::brakeTorque)
        .Field("lateralAccel", &PathFollower::lateralAccel)
        .Field("comfortDecel", &PathFollower::comfortDecel)
        .Field("minGap", &PathFollower::minGap)
        .Field("timeGap", &PathFollower::timeGap)
        .Field("noseLength", &PathFollower::noseLength)
        .Field("halfWidth", &PathFollower::halfWidth)
        .Field("seed", &PathFollower::seed)
        .Field("changeLength", &PathFollower::changeLength)
        .Field("signalSeconds", &PathFollower::signalSeconds)
        .Field("signalAhead", &PathFollower::signalAhead)
        .Field("crashed", &PathFollower::crashed);
}

void PathFollower::OnStart() {
    random = RandomSource(static_cast<uint64_t>(seed));
    body = Owner().Get<Rigidbody>();
    float front = -INFINITY, back = INFINITY;
    for (const Ref<WheelCollider>& wheel : Owner().GetAllInChildren<WheelCollider>()) {
        const float z = Owner().PointToLocal(wheel->Owner().Position()).z;
        (z > 0 ? frontWheels : backWheels).push_back(wheel);
        front = std::max(front, z), back = std::min(back, z);
    }
    if (!frontWheels.empty() && !backWheels.empty()) wheelbase = front - back;
}

void PathFollower::SetRoute(std::shared_ptr<const LaneNetwork> lanes, int start, float at) {
    graph = std::move(lanes);
    lane = start;
    distance = at >= 0 ? at : graph->At(lane).path.Project(Owner().Position());
    goingOnYellow = yellowJudged = false;
    fromLane = -1, changeSide = 0, offset = 0, travelled = 0;
    PickNext();
}

bool PathFollower::ChangeLane(int side) {
    if (!graph || lane < 0 || changeSide != 0 || fromLane >= 0 || side == 0) return false;
    const Lane& here = graph->At(lane);
    if ((side < 0 ? here.left : here.right) < 0) return false;
    const float needed = changeLength + std::max(speed, 0.f) * signalSeconds + ChangeRoom;
    if (here.path.Length() - distance < needed) return false;
    changeSide = side;
    changeWait = signalSeconds;
    return true;
}

/// After signalling, the car takes the lane beside as its own at once and steers across to its line.
void PathFollower::CrossOver(float moved) {
    if (changeSide != 0 && (changeWait -= Time::Delta()) <= 0) {
        const Lane& here = graph->At(lane);
        const int beside = changeSide < 0 ? here.left : here.right;
        changeSide = 0;
        if (beside < 0) return;
        const Vec3 at = Owner().Position();
        fromLane = lane;
        lane = beside;
        distance = graph->At(lane).path.Project(at);
        offset = graph->At(lane).path.Sideways(at);
        goingOnYellow = yellowJudged = false;
        PickNext();
        return;
    }
    if (fromLane < 0) return;
    const float step = std::abs(moved) * LaneWidth / changeLength;
    offset = std::abs(offset) <= step ? 0 : offset - (offset > 0 ? step : -step);
    if (offset == 0) fromLane = -1;
}

/// Where the route lies `ahead` metres on, shifted by what is left of a lane change by then.
Vec3 PathFollower::Beside(float ahead) const {
    const float left = std::max(std::abs(offset) - ahead * LaneWidth / changeLength, 0.f);
    const Vec3 right = Normalized(Cross(Axis::Up, Flat(RouteDirection(ahead))));
    return RoutePoint(ahead) + right * (offset > 0 ? left : -left);
}

void PathFollower::ShowBlinker() {
    int wanted = 0;
    if (changeSide != 0)
        wanted = changeSide;
    else if (fromLane >= 0)
        wanted = offset > 0 ? -1 : 1;
    else if (graph->At(lane).turn != 0)
        wanted = graph->At(lane).turn;
    else if (nextLane >= 0 && graph->At(lane).path.Length() - distance < signalAhead)
        wanted = graph->At(nextLane).turn;
    if (wanted == blinker) return;
    const auto tell = [&](int side, bool on) {
        const auto& hook = side < 0 ? driver.onTurnLeft : driver.onTurnRight;
        if (side != 0 && hook) hook(on);
    };
    tell(blinker, false);
    blinker = wanted;
    tell(blinker, true);
}

void PathFollower::SetLeader(float gap, float speedAhead) {
    leaderGap = gap;
    leaderSpeed = speedAhead;
}

int PathFollower::PickAfter(int from) {
    if (from < 0) return -1;
    const std::vector<int>& next = graph->At(from).next;
    return next.empty() ? -1 : next[random.Range(0, static_cast<int>(next.size()))];
}

void PathFollower::PickNext() {
    nextLane = PickAfter(lane);
    afterNext = PickAfter(nextLane);
}

void PathFollower::Advance(float moved) {
    travelled += std::max(moved - distance, 0.f);
    distance = moved;
    while (nextLane >= 0 && distance >= graph->At(lane).path.Length()) {
        distance -= graph->At(lane).path.Length();
        lane = nextLane;
        goingOnYellow = yellowJudged = false;
        nextLane = afterNext;
        afterNext = PickAfter(nextLane);
    }
}

Vec3 PathFollower::RoutePoint(float ahead) const {
    const LanePath& path = graph->At(lane).path;
    const float at = distance + ahead;
    if (at <= path.Length() || nextLane < 0) return path.PointAt(at);
    return graph->At(nextLane).path.PointAt(at - path.Length());
}

Vec3 PathFollower::RouteDirection(float ahead) const {
    const LanePath& path = graph->At(lane).path;
    const float at = distance + ahead;
    if (at <= path.Length() || nextLane < 0) return path.DirectionAt(at);
    return graph->At(nextLane).path.DirectionAt(at - path.Length());
}

/// Metres the centre may still travel before it must stand, INFINITY when the way is clear. A car that could not
/// stop comfortably when its lamp turned yellow goes on; a red lamp stops every car still before its line.
float PathFollower::StopDistance() const {
    float offset = 0;
    for (int at : {lane, nextLane}) {
        if (at < 0) break;
        const Lane& here = graph->At(at);
        const float toLine = offset + here.stopAt - (at == lane ? distance : 0) - noseLength - StopShort;
        const Signal signal = graph->StopSignal(at);
        // Going on through yellow holds only until red: a car still short of its line then stops if it can.
        const bool going =
            at == lane && goingOnYellow && (signal == Signal::Yellow || toLine < speed * speed / (2 * PanicDecel));
        if (here.stopAt >= 0 && toLine > -StopShort - Overrun && signal != Signal::Green && !going)
            return std::max(toLine, 0.f);
        offset += here.path.Length() - (at == lane ? distance : 0);
    }
    if (nextLane < 0) return std::max(graph->At(lane).path.Length() - distance - noseLength, 0.f);
    return INFINITY;
}

/// A yellow lamp is judged once, when first seen: go on only when a comfortable stop is no longer possible. Judging
/// again while braking for it would find the car always just inside its stopping distance.
void PathFollower::JudgeYellow() {
    const Lane& here = graph->At(lane);
    const Signal signal = graph->StopSignal(lane);
    if (signal == Signal::Green) goingOnYellow = yellowJudged = false;
    if (here.stopAt < 0 || signal != Signal::Yellow || yellowJudged) return;
    const float toLine = here.stopAt - distance - noseLength - StopShort;
    goingOnYellow = toLine > -StopShort - Overrun && toLine < speed * speed / (2 * comfortDecel);
    yellowJudged = true;
}

float PathFollower::PlanSpeed() const {
    if (held || crashed) return 0;
    float plan = std::min(graph->At(lane).speed, topSpeed);
    const float bend = Angle(RouteDirection(0), RouteDirection(BendProbe)) * DegToRad;
    if (bend > 0.05f) plan = std::min(plan, std::sqrt(lateralAccel * BendProbe / bend));
    // Planned a moment late, as a driver reacts, so that a car that lags its plan still stops short of the line.
    plan =
        std::min(plan, std::sqrt(2 * comfortDecel * std::max(StopDistance() - std::max(speed, 0.f) * Reaction, 0.f)));
    const float free = leaderGap - minGap;
    if (std::isfinite(free))
        plan = std::min({plan, std::sqrt(std::max(leaderSpeed * leaderSpeed + 2 * comfortDecel * free, 0.f)),
                         std::max(free, 0.f) / timeGap + leaderSpeed * 0.5f});
    return std::max(plan, 0.f);
}

void PathFollower::OnPhysicsStep() {
    const float dt = Time::Delta();
    if (!graph || lane < 0 || dt <= 0) return;
    JudgeYellow();
    targetSpeed = PlanSpeed();
    const float was = travelled;
    const bool onWheels = !frontWheels.empty() && !backWheels.empty() && body;
    if (onWheels && !body->IsKinematic()) {
        DriveWheels(dt);
        wheelsDrove = true;
    } else if (onWheels) {
        // It glides on at the height over its lane that its springs held it.
        if (std::exchange(wheelsDrove, false)) rideHeight = Owner().Position().y - RoutePoint(0).y;
        GlideOnWheels(dt);
    } else {
        Glide(dt);
    }
    CrossOver(travelled - was);
    ShowBlinker();
}

void PathFollower::Decide(float steering, float brake, float throttle) {
    braking = brake > 0;
    if (driver.onUpdate) {
        driver.onUpdate(steering / maxSteer, brake, throttle, Owner().Up().y < 0);
        return;
    }
    for (const Ref<WheelCollider>& wheel : frontWheels) {
        wheel->steerAngle = steering;
        wheel->brakeTorque = brake * brakeTorque;
        wheel->motorTorque = 0;
    }
    for (const Ref<WheelCollider>& wheel : backWheels) {
        wheel->motorTorque = throttle * motorTorque / static_cast<float>(backWheels.size());
        wheel->brakeTorque = brake * brakeTorque;
    }
}

void PathFollower::DriveWheels(float) {
    speed = Dot(body->Velocity(), Owner().Forward());
    ReportSpeed();
    Advance(graph->At(lane).path.Project(Owner().Position()));
    if (distance >= graph->At(lane).path.Length() - 0.05f) Advance(graph->At(lane).path.Length());

    const float lookAhead = std::max(5.f, 0.7f * speed);
    const Vec3 target = Owner().PointToLocal(Beside(lookAhead));
    const float heading = std::atan2(target.x, target.z);
    const float steer = std::atan(2 * wheelbase * std::sin(heading) / lookAhead) * RadToDeg;

    const Pedals pedals = PedalsNow();
    Decide(Clamp(steer, -maxSteer, maxSteer), pedals.brake, pedals.throttle);
}

PathFollower::Pedals PathFollower::PedalsNow() const {
    const float error = targetSpeed - speed;
    const bool holding = targetSpeed < Hold && speed < 1;
    return {.brake = holding         ? 1
                     : error < -0.5f ? Clamp01(-0.6f * error)
                                     : 0,
            .throttle = holding || error < -0.3f ? 0 : Clamp01(0.15f + 0.5f * error)};
}

void PathFollower::ReportSpeed() {
    if (!driver.speedQuery) return;
    float reported = std::abs(speed);
    driver.speedQuery(reported);
    speed = speed < 0 ? -reported : reported;
}

/// A car on wheels made kinematic (far from everything, see RestingCars) works its pedals as on its wheels, and its
/// speed follows what their torques would do: the pull of the driven wheels and the hold of the brakes, within the
/// tyres' grip, against the body and the wheels' spin, and the body's drag. So it keeps the pace it would have kept on
/// its wheels.
void PathFollower::GlideOnWheels(float dt) {
    // The driver is asked as on its wheels, so that its own reckoning goes on; the glide keeps its own speed, as the
    // body's, made kinematic, stood still for the step in which it turned.
    if (driver.speedQuery) {
        float told = speed;
        driver.speedQuery(told);
    }
    const Pedals pedals = PedalsNow();
    const float bend = SignedAngle(RouteDirection(0), RouteDirection(wheelbase), Axis::Up);
    Decide(Clamp(bend, -maxSteer, maxSteer), pedals.brake, pedals.throttle);
    // The wheels turn with the car, so their spin takes its share of every push: each adds half its mass.
    const float mass = std::max(body->Mass(), 1e-3f);
    float pull = 0, hold = 0, grip = 0, turning = mass;
    const float share =
        mass * std::abs(Physics::Gravity().y) / static_cast<float>(frontWheels.size() + backWheels.size());
    for (const auto* wheels : {&frontWheels, &backWheels})
        for (const Ref<WheelCollider>& wheel : *wheels) {
            const float radius = std::max(wheel->radius, 1e-3f);
            const WheelFrictionCurve& tyre = wheel->forwardFriction;
            const float limit = std::min(tyre.stiffness * tyre.extremumValue / 10000, MostGrip) * share;
            pull += Clamp(wheel->motorTorque / radius, -limit, limit);
            hold += std::max(wheel->brakeTorque, 0.f) / radius;
            grip += limit;
            turning += std::max(wheel->mass, 0.f) / 2;
        }
    float moving = speed + pull / turning * dt;
    // A brake that the tyres cannot follow locks its wheel, which then slides within their grip.
    const float braked = std::min(hold / turning, grip / mass) * dt;
    moving = std::abs(moving) <= braked ? 0 : moving - (moving > 0 ? braked : -braked);
    speed = moving * std::max(0.f, 1 - body->Drag() * dt);
    speed = std::min(speed, std::min(StopDistance(), std::max(leaderGap - minGap, 0.f)) / dt);
    Advance(distance + speed * dt);
    Place();
}

void PathFollower::Glide(float dt) {
    const float change = targetSpeed > speed ? GlideAccel * dt : -PanicDecel * dt;
    speed = targetSpeed > speed ? std::min(speed + change, targetSpeed) : std::max(speed + change, targetSpeed);
    // Never past a stop or into the car ahead, whatever the braking.
    speed = std::min(speed, std::min(StopDistance(), std::max(leaderGap - minGap, 0.f)) / dt);
    Advance(distance + speed * dt);
    // Standing, or slowing, it shows its brake lights, as a driver holding the pedal does.
    const bool slowing = targetSpeed < speed - 0.2f || (targetSpeed < Hold && speed < Hold);
    const float bend = SignedAngle(RouteDirection(0), RouteDirection(wheelbase), Axis::Up);
    Decide(Clamp(bend, -maxSteer, maxSteer), slowing ? 1.f : 0.f, targetSpeed > speed ? 1.f : 0.f);
    Place();
}

/// On its lane's line (or on its way across to the next), turned along it.
void PathFollower::Place() {
    const Vec3 position = Beside(0) + Vec3(0, rideHeight, 0);
    // On wheels it leans with the road, as it will when its wheels carry it again; a glider keeps level.
    const Vec3 heading = RouteDirection(0);
    const bool wheeled = !frontWheels.empty() && !backWheels.empty();
    const Quat rotation = LookRotation(wheeled ? heading : Flat(heading));
    if (body && body->IsKinematic()) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        Owner().SetPosition(position);
        Owner().SetRotation(rotation);
    }
}

}  // namespace kerbside
