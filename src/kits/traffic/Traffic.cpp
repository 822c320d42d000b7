#include "kits/traffic/Traffic.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "kits/paths/PathFollower.h"

namespace kerbside {
namespace {

constexpr int SpawnTries = 4;        ///< random places tried in each step
constexpr float SplitOverlap = 12;   ///< metres after a split in which its branches still share the road
constexpr float SameStart = 1;       ///< metres between the starts of two branches of one split
constexpr float InLane = 1.8f;       ///< metres off a lane's line within which an obstacle blocks it
constexpr float NearbyReach = 40;    ///< metres within which cars look at where the others stand
constexpr float SameHeading = 0.5f;  ///< cosine of the largest angle between two cars heading the same way
constexpr float ClearBehind = 14, ClearAhead = 22;  ///< metres of the lane beside that a change needs free
constexpr float SlowShare = 0.5f;       ///< of the lane's speed, below which a car ahead holds the one behind up
constexpr float ChangeChance = 0.02f;   ///< a physics step, so that not every car behind a slow one moves at once
constexpr float LineRoom = 8;           ///< metres before a stop line within which no car is put down
constexpr float SenseReach = 60;        ///< metres along its route within which a car looks out for what blocks it
constexpr float SideRoom = 0.8f;        ///< metres kept free beside a car's body as it passes something
constexpr float OutlineSpacing = 0.5f;  ///< metres between the points of an outline that are tested
constexpr float MouthRoom = 1;          ///< metres between the nose and a junction's mouth when waiting there
constexpr float Upright = 0.7f;         ///< the least upward share of a car's up axis while it stands on its wheels
constexpr float Anticipation = 1;       ///< seconds ahead that a car sees where something moving will be
constexpr float BendSpan = 3;           ///< metres before and after a point over which a lane's bend is measured
/// Square metres that, times a bend's curvature, give how far inside its lane a car's body strays there: its wheels
/// aim a few metres ahead and so cut the corner, and its tail tracks inside its nose.
constexpr float CutScale = 12;
constexpr float MostCut = 1.2f;  ///< metres

/// Whether `at` stands on the lane, within a car's width of its line at `along` (its projection). A point beyond either
/// end projects onto that end, so the whole distance counts, not only the sideways part.
bool OnLine(const LanePath& path, float along, Vec3 at) {
    return Distance(Flat(path.PointAt(along)), Flat(at)) < InLane;
}

/// Metres by which a car's body strays inside the lane's bend at `along`, for a point on that side of the lane; none on
/// the outside of a bend or along a straight.
float InsideCut(const LanePath& path, float along, Vec3 point) {
    const float bend =
        SignedAngle(path.DirectionAt(along - BendSpan), path.DirectionAt(along + BendSpan), Axis::Up) * DegToRad;
    if (std::abs(bend) < 0.05f || (bend > 0) != (path.Sideways(point) > 0)) return 0;
    return std::min(std::abs(bend) / (2 * BendSpan) * CutScale, MostCut);
}

}  // namespace

void Traffic::Describe(Type<Traffic>& type) {
    type.Field("carTemplate", &Traffic::carTemplate)
        .Field("carTemplates", &Traffic::carTemplates)
        .Field("focus", &Traffic::focus)
        .Field("carCount", &Traffic::carCount)
        .Field("spawnRadius", &Traffic::spawnRadius)
        .Field("nearestSpawn", &Traffic::nearestSpawn)
        .Field("removeRadius", &Traffic::removeRadius)
        .Field("spawnClearance", &Traffic::spawnClearance)
        .Field("mergeReach", &Traffic::mergeReach)
        .Field("laneChangeGap", &Traffic::laneChangeGap)
        .Field("obstacles", &Traffic::obstacles)
        .Field("restBeyond", &Traffic::restBeyond);
}

void Traffic::Adopt(PathFollower& car, int lane, float distance) {
    if (const float half = Footprint::Of(car.Owner()).halfWidth; half > 0) car.halfWidth = half;
    car.SetRoute(graph, lane, distance);
    cars.push_back(&car);
}

void Traffic::OnPhysicsStep() {
    if (!graph || Time::Delta() <= 0) return;
    std::erase_if(cars, [](const Ref<PathFollower>& car) { return !car; });
    for (TrafficLights& lights : junctions) lights.Advance(Time::Delta(), *graph);
    KeepAroundFocus();
    for (const Ref<PathFollower>& car : cars)
        if (AtDeadEnd(*car)) Replace(*car);
    FindBlockers();
    TellLeaders();
    resting.beyond = restBeyond;
    resting.Update(cars, obstacles, *graph, Time::Delta());
}

float Traffic::Remaining(const PathFollower& car) const {
    return graph->At(car.LaneIndex()).path.Length() - car.Distance();
}

/// Metres along `car`'s route to `other` when `other` is ahead of it: further along the same lane, on the lane it
/// takes next or just into another branch of the coming split, or nearer the end of another lane that merges into that
/// one. Where lanes merge, the car nearer the merge goes first and the other falls in behind it.
float Traffic::Ahead(const PathFollower& car, const PathFollower& other) const {
    const float remaining = Remaining(car);
    // A car moving across between two lanes is in both; lanes side by side are measured alike.
    if (other.LaneIndex() == car.LaneIndex() || other.FromLane() == car.LaneIndex() ||
        (car.FromLane() >= 0 && other.LaneIndex() == car.FromLane()))
        return other.Distance() > car.Distance() ? other.Distance() - car.Distance() : INFINITY;
    if (other.LaneIndex() == car.NextLane()) return remaining + other.Distance();
    if (car.NextLane() >= 0 && other.LaneIndex() == car.AfterNext())
        return remaining + graph->At(car.NextLane()).path.Length() + other.Distance();
    // Just past a split the lanes still overlap: a car that took the other branch is still in the way.
    const std::vector<int>& branches = graph->At(car.LaneIndex()).next;
    if (other.Distance() < SplitOverlap &&
        std::find(branches.begin(), branches.end(), other.LaneIndex()) != branches.end())
        return remaining + other.Distance();
    // Lanes that set out from the same place: looked up only for a car near such a start, as it is dear.
    const auto siblings = [&] {
        return Distance(graph->At(car.LaneIndex()).path.PointAt(0), graph->At(other.LaneIndex()).path.PointAt(0)) <
               SameStart;
    };
    if (other.Distance() < SplitOverlap && other.Distance() > car.Distance() && siblings())
        return other.Distance() - car.Distance();
    if (const float merge = Merging(car, other); !std::isnan(merge)) return merge;
    return InTheWay(car, other);
}

/// Where the two routes come together in a lane that neither is on yet (the next one, or the one after), the car
/// nearer that lane goes first and the other falls in behind it: metres from `car` to `other` along the route when
/// `other` goes first, INFINITY when `car` does, NAN when the routes do not meet so.
float Traffic::Merging(const PathFollower& car, const PathFollower& other) const {
    const auto ahead = [&](const PathFollower& who, int(&lanes)[2], float(&to)[2]) {
        lanes[0] = who.NextLane(), lanes[1] = who.AfterNext();
        to[0] = Remaining(who);
        to[1] = lanes[0] >= 0 ? to[0] + graph->At(lanes[0]).path.Length() : INFINITY;
    };
    // A car that stands and means to (at its light, or for another) claims no turn.
    if (other.Speed() < 1 && other.TargetSpeed() < 1) return NAN;
    int mine[2], theirs[2];
    float toMine[2], toTheirs[2];
    ahead(car, mine, toMine);
    ahead(other, theirs, toTheirs);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            if (mine[i] < 0 || mine[i] != theirs[j] || toMine[i] > mergeReach) continue;
            // The other's way into the meeting lane must be its own, not this car's lane or the next.
            if (j == 1 && (theirs[0] == car.LaneIndex() || theirs[0] == mine[0])) continue;
            if (i == 1 && (mine[0] == other.LaneIndex() || mine[0] == theirs[0])) continue;
            const bool first = toTheirs[j] < toMine[i] || (toTheirs[j] == toMine[i] && &other < &car);
            return first ? toMine[i] - toTheirs[j] : INFINITY;
        }
    return NAN;
}

/// Whatever the lanes say, a car that stands on this car's lane or the next one just ahead, heading the same way, is
/// in its way: as where two branches of a split part only slowly, or a car was put down beside a lane's end.
float Traffic::InTheWay(const PathFollower& car, const PathFollower& other) const {
    const Vec3 at = other.Owner().Position();
    if (Distance(Flat(at), Flat(car.Owner().Position())) > NearbyReach ||
        Dot(other.Owner().Forward(), car.Owner().Forward()) < SameHeading)
        return INFINITY;
    float offset = 0;
    for (int lane : {car.LaneIndex(), car.NextLane()}) {
        if (lane < 0) break;
        const LanePath& path = graph->At(lane).path;
        const float along = path.Project(at);
        const float ahead = offset + along - (lane == car.LaneIndex() ? car.Distance() : 0);
        if (OnLine(path, along, at) && ahead > 0) return ahead;
        offset += path.Length() - (lane == car.LaneIndex() ? car.Distance() : 0);
    }
    return INFINITY;
}

/// Whether `car` must wait before the lane it enters next because `other` goes first across it: `other` is on a
/// lane that crosses it, or is about to enter one and will get there first.
bool Traffic::GivesWay(const PathFollower& car, const PathFollower& other) const {
    const int entering = car.NextLane();
    const float remaining = Remaining(car);
    if (entering < 0 || remaining > mergeReach) return false;
    const std::vector<int>& crossing = graph->At(entering).crossing;
    const auto crosses = [&](int lane) { return std::find(crossing.begin(), crossing.end(), lane) != crossing.end(); };
    if (crosses(other.LaneIndex())) return true;
    if (!crosses(other.NextLane())) return false;
    // Two cars that stand at the mouths of crossing lanes, both about to go, go in turn: the nearer first. One that
    // waits (for a light, or for this car) is no reason to wait.
    if (other.Speed() < 1) {
        const float theirs = Remaining(other);
        if (other.TargetSpeed() < 1 || theirs > mergeReach) return false;
        return theirs < remaining || (theirs == remaining && &other < &car);
    }
    const float mine = remaining / std::max(car.Speed(), 1.f), theirs = Remaining(other) / other.Speed();
    return theirs < mine || (theirs == mine && &other < &car);
}

void Traffic::TellLeaders() {
    for (const Ref<PathFollower>& car : cars) {
        float gap = INFINITY, speed = 0;
        for (const Ref<PathFollower>& other : cars) {
            if (other == car) continue;
            float ahead = Ahead(*car, *other), aheadSpeed = other->Speed();
            // Waiting for a crossing car is standing behind a car at the mouth of the next lane.
            if (GivesWay(*car, *other) && Remaining(*car) + car->minGap - car->NoseLength() - 1 < ahead)
                ahead = Remaining(*car) + car->minGap - car->NoseLength() - 1, aheadSpeed = 0;
            if (ahead < gap) gap = ahead, speed = aheadSpeed;
        }
        Obstacles(*car, gap, speed);
        car->SetLeader(gap, speed);
        ThinkOfChanging(*car, gap, speed);
    }
}

/// What the cars must keep clear of in this step: the obstacles, and town cars that a crash or a push put out of their
/// lanes, where the lanes no longer tell of them.
void Traffic::FindBlockers() {
    blockerCount = 0;
    for (const Ref<Object>& obstacle : obstacles)
        if (obstacle && obstacle->IsActive()) AddBlocker(*obstacle);
    for (const Ref<PathFollower>& car : cars)
        if (OutOfLane(*car)) AddBlocker(car->Owner());
}

void Traffic::AddBlocker(const Object& object) {
    if (blockerCount == blockers.size()) blockers.emplace_back();
    Blocker& blocker = blockers[blockerCount++];
    blocker.owner = &object;
    blocker.print = Footprint::Of(object);
    blocker.print.Outline(OutlineSpacing, blocker.outline);
    const Ref<Rigidbody> body = object.Get<Rigidbody>();
    blocker.velocity = body ? body->Velocity() : Vec3(0);
}

bool Traffic::OutOfLane(const PathFollower& car) const {
    if (car.crashed || car.Owner().Up().y < Upright) return true;
    return car.FromLane() < 0 && std::abs(graph->At(car.LaneIndex()).path.Sideways(car.Owner().Position())) > InLane;
}

/// The nearest blocker whose outline reaches into the way the car's body sweeps along its route ahead, now or, for one
/// that moves and is not behind the car, where it will be in a moment: a careful driver sees a car nosing out.
void Traffic::Obstacles(const PathFollower& car, float& gap, float& speed) const {
    const Vec3 at = Flat(car.Owner().Position());
    for (size_t i = 0; i < blockerCount; ++i) {
        const Blocker& blocker = blockers[i];
        if (blocker.owner == &car.Owner() || Distance(at, blocker.print.centre) > SenseReach + blocker.print.Radius())
            continue;
        Touch touch = FirstTouch(car, blocker, Vec3(0));
        const Vec3 shift = Flat(blocker.velocity) * Anticipation;
        if (Length(shift) > OutlineSpacing && Dot(blocker.print.centre - at, car.Owner().Forward()) > 0)
            if (const Touch soon = FirstTouch(car, blocker, shift); soon.ahead < touch.ahead) touch = soon;
        if (!std::isfinite(touch.ahead)) continue;
        const float wait = WaitShort(car, touch);
        if (wait >= gap) continue;
        gap = wait;
        speed = wait < touch.ahead + car.NoseLength() ? 0 : std::max(Dot(blocker.velocity, touch.direction), 0.f);
    }
}

/// Where along the route (lane by lane: the car's own, the next and the one after) the car's body, kept `SideRoom`
/// clear and straying inside the bends, would first touch the blocker's outline moved by `shift`.
Traffic::Touch Traffic::FirstTouch(const PathFollower& car, const Blocker& blocker, Vec3 shift) const {
    const float across = car.halfWidth + SideRoom;
    const Vec3 centre = blocker.print.centre + shift;
    const int route[] = {car.LaneIndex(), car.NextLane(), car.AfterNext()};
    float offset = -car.Distance();
    for (int step = 0; step < 3 && route[step] >= 0 && offset < SenseReach; ++step) {
        const LanePath& path = graph->At(route[step]).path;
        // A lane that passes farther off than the outline reaches cannot touch it.
        const float middle = path.Project(centre);
        if (Distance(Flat(path.PointAt(middle)), centre) < across + MostCut + blocker.print.Radius()) {
            Touch touch;
            for (Vec3 point : blocker.outline) {
                point += shift;
                const float along = path.Project(point);
                // What is already alongside did not stop the car and will not touch it going on.
                if (offset + along <= car.NoseLength() || offset + along >= touch.ahead) continue;
                const float off = Distance(Flat(path.PointAt(along)), Flat(point));
                if (off < across || (off < across + MostCut && off < across + InsideCut(path, along, point)))
                    touch = {offset + along, step, path.DirectionAt(along)};
            }
            if (std::isfinite(touch.ahead)) return touch;
        }
        offset += path.Length();
    }
    return {};
}

/// The gap, as to the centre of a car ahead, at which the car stops for what it would touch: a car's length short of
/// it, as behind a car; or at the mouth of the junction it is about to enter, when standing behind the blocker would
/// leave its tail among the junction's crossing lanes.
float Traffic::WaitShort(const PathFollower& car, const Touch& touch) const {
    const float behind = touch.ahead + car.NoseLength();
    if (touch.step < 1) return behind;
    const Lane& entering = graph->At(car.NextLane());
    const float remaining = Remaining(car);
    const float tail = touch.ahead - car.minGap;
    const bool inJunction = !entering.crossing.empty() || entering.turn != 0;
    if (!inJunction || tail >= remaining + entering.path.Length() || remaining - car.NoseLength() < MouthRoom)
        return behind;
    return std::min(behind, remaining + car.minGap - car.NoseLength() - MouthRoom);
}

/// Behind a slow car, with the lane beside free around it, a car signals and moves over.
void Traffic::ThinkOfChanging(PathFollower& car, float gap, float speed) {
    if (laneChangeGap <= 0 || gap > laneChangeGap || car.FromLane() >= 0) return;
    const Lane& here = graph->At(car.LaneIndex());
    if (speed > SlowShare * std::min(here.speed, car.topSpeed) || random.Range(0.f, 1.f) > ChangeChance) return;
    for (int side : {-1, 1}) {
        const int beside = side < 0 ? here.left : here.right;
        if (beside >= 0 && BesideClear(beside, graph->At(beside).path.Project(car.Owner().Position())) &&
            car.ChangeLane(side))
            return;
    }
}

bool Traffic::BesideClear(int lane, float distance) const {
    for (const Ref<PathFollower>& car : cars)
        if ((car->LaneIndex() == lane || car->FromLane() == lane) && car->Distance() > distance - ClearBehind &&
            car->Distance() < distance + ClearAhead)
            return false;
    const LanePath& path = graph->At(lane).path;
    for (const Ref<Object>& obstacle : obstacles) {
        if (!obstacle || !obstacle->IsActive()) continue;
        const float along = path.Project(obstacle->Position());
        if (OnLine(path, along, obstacle->Position()) && along > distance - ClearBehind &&
            along < distance + ClearAhead)
            return false;
    }
    return true;
}

bool Traffic::AtDeadEnd(const PathFollower& car) const {
    return car.NextLane() < 0 && Remaining(car) <= car.NoseLength() + 1 && std::abs(car.Speed()) < 0.5f;
}

/// Puts a car that has reached the end of the road back on a free lane, near the focus when there is one.
void Traffic::Replace(PathFollower& car) {
    const Vec3 centre = focus ? focus->Position() : car.Owner().Position();
    const float reach = focus ? spawnRadius : INFINITY;
    for (int attempt = 0; attempt < SpawnTries * 4; ++attempt) {
        const int lane = random.Range(0, graph->LaneCount());
        const LanePath& path = graph->At(lane).path;
        const float at = BehindLine(lane, random.Range(0.f, path.Length()));
        if (graph->At(lane).next.empty() || Distance(Flat(path.PointAt(at)), Flat(centre)) > reach ||
            !LaneClear(lane, at))
            continue;
        // A car on wheels keeps its height above the lane, so that it lands on them.
        const Vec3 was = car.Owner().Position();
        const float above = was.y - graph->At(car.LaneIndex()).path.PointAt(car.Distance()).y;
        car.Owner().SetPosition(path.PointAt(at) + Vec3(0, above, 0));
        car.Owner().SetRotation(LookRotation(Flat(path.DirectionAt(at))));
        if (const Ref<Rigidbody> body = car.Owner().Get<Rigidbody>(); body && !body->IsKinematic()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
        car.SetRoute(graph, lane, at);
        return;
    }
}

/// Where on the lane to put a car down in place of `distance`: wholly behind its stop line, if it has one, so that it
/// never starts out over a line at red.
float Traffic::BehindLine(int lane, float distance) const {
    const float line = graph->At(lane).stopAt;
    return line < 0 ? distance : std::max(std::min(distance, line - LineRoom), 0.f);
}

/// Free along the lane, and free of any car standing near the place, on whatever lane.
bool Traffic::LaneClear(int lane, float distance) const {
    const Vec3 place = graph->At(lane).path.PointAt(distance);
    for (const Ref<PathFollower>& car : cars)
        if ((car->LaneIndex() == lane && std::abs(car->Distance() - distance) < spawnClearance) ||
            Distance(Flat(car->Owner().Position()), Flat(place)) < spawnClearance)
            return false;
    for (const Ref<Object>& obstacle : obstacles)
        if (obstacle && Distance(Flat(obstacle->Position()), Flat(place)) < spawnClearance) return false;
    return true;
}

void Traffic::KeepAroundFocus() {
    if (!focus || (!carTemplate && carTemplates.empty()) || graph->LaneCount() == 0) return;
    const Vec3 centre = focus->Position();
    for (const Ref<PathFollower>& car : cars)
        if (Distance(Flat(car->Owner().Position()), Flat(centre)) > removeRadius) car->Owner().Destroy();
    std::erase_if(cars, [&](const Ref<PathFollower>& car) {
        return Distance(Flat(car->Owner().Position()), Flat(centre)) > removeRadius;
    });
    for (int attempt = 0; attempt < SpawnTries && static_cast<int>(cars.size()) < carCount; ++attempt) {
        const int lane = random.Range(0, graph->LaneCount());
        const LanePath& path = graph->At(lane).path;
        const float at = random.Range(0.f, path.Length());
        const float away = Distance(Flat(path.PointAt(at)), Flat(centre));
        if (away < nearestSpawn || away > spawnRadius || !LaneClear(lane, at)) continue;
        const Ref<Object> model = carTemplates.empty()
                                      ? carTemplate
                                      : carTemplates[static_cast<size_t>(random.Range(0, int(carTemplates.size())))];
        if (!model) continue;
        Object& copy = model->Instantiate(path.PointAt(at), LookRotation(Flat(path.DirectionAt(at))));
        copy.SetActive(true);
        if (const Ref<PathFollower> follower = copy.Get<PathFollower>()) {
            follower->seed = random.Range(1, 1 << 30);
            Adopt(*follower, lane, at);
        }
    }
}

}  // namespace kerbside
