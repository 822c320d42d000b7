#include "playtest/RoutePlanner.h"

#include <limits>
#include <queue>

namespace kerbside {
namespace {

/// Metres that a change of lane is reckoned to cost beyond its length, so that a route changes only to gain.
constexpr float ChangeCost = 25;
/// Metres driven sideways-on while moving over by a lane, and indicated before moving over.
constexpr float ChangeLength = 14;
constexpr float IndicateBefore = 18;
/// Metres before a turn at which the indicator goes on.
constexpr float IndicateBeforeTurn = 30;
/// Metres past the goal that the route runs on, for the steering to aim at.
constexpr float RunOn = 12;
/// A car's nose leaves the start this far along its lane before the route joins it.
constexpr float JoinAhead = 2;

constexpr float Unreached = std::numeric_limits<float>::infinity();

bool Drivable(const CityLane& lane) { return lane.kind == "drive" || lane.kind == "turn" || lane.kind == "hov"; }

float Cost(const CityLane& lane, const RouteRules& rules) {
    return lane.path.Length() * (rules.keepToLanes && lane.kind == "hov" ? 5.f : 1.f);
}

Vec3 RightOf(Vec3 direction) { return Normalized(Vec3(direction.z, 0, -direction.x)); }

struct Place {
    int lane = -1;
    float along = 0;
    float distance = Unreached;
};

/// The nearest drivable lane; with a heading, only one that runs within 60 degrees of it.
Place NearestPlace(const LaneGraph& graph, Vec3 point, std::optional<Vec3> heading) {
    Place best;
    const auto& lanes = graph.Lanes();
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (!Drivable(lanes[i])) continue;
        const Polyline::Closest closest = lanes[i].path.Nearest(point);
        if (heading && Dot(lanes[i].path.DirectionAt(closest.along), Normalized(Flat(*heading))) < 0.5f) continue;
        if (closest.distance < best.distance) best = {static_cast<int>(i), closest.along, closest.distance};
    }
    return best;
}

/// Lanes of the same road, side by side and running the same way, that a car may move over to.
std::vector<std::vector<int>> Neighbours(const LaneGraph& graph) {
    const auto& lanes = graph.Lanes();
    std::vector<std::vector<int>> beside(lanes.size());
    for (size_t a = 0; a < lanes.size(); ++a) {
        const CityLane& one = lanes[a];
        if (!Drivable(one) || one.road.empty()) continue;
        const Vec3 middle = one.path.PointAt(one.path.Length() / 2);
        const Vec3 direction = one.path.DirectionAt(one.path.Length() / 2);
        for (size_t b = 0; b < lanes.size(); ++b) {
            const CityLane& other = lanes[b];
            if (a == b || other.road != one.road || !Drivable(other)) continue;
            const Polyline::Closest closest = other.path.Nearest(middle);
            const bool sameWay = Dot(other.path.DirectionAt(closest.along), direction) > 0.9f;
            if (sameWay && closest.distance < (one.width + other.width) / 2 + 0.5f)
                beside[a].push_back(static_cast<int>(b));
        }
    }
    return beside;
}

struct Step {
    int lane = -1;
    bool movedOver = false;  ///< reached by a change of lane rather than by driving on
};

/// The cheapest chain of lanes from the start place to the goal place.
std::vector<Step> Search(const LaneGraph& graph, const RouteRules& rules, Place start, Place goal) {
    const auto& lanes = graph.Lanes();
    const std::vector<std::vector<int>> beside = Neighbours(graph);
    // The lanes of the start's road that the car can move over to without a junction, with their chains.
    std::vector<std::vector<Step>> startChains(lanes.size());
    startChains[start.lane] = {{start.lane, false}};
    std::vector<int> reachable{start.lane};
    for (size_t i = 0; i < reachable.size(); ++i) {
        for (const int other : beside[reachable[i]]) {
            if (!startChains[other].empty()) continue;
            startChains[other] = startChains[reachable[i]];
            startChains[other].push_back({other, true});
            reachable.push_back(other);
        }
    }

    float best = Unreached;
    std::vector<Step> bestChain;
    for (const int lane : reachable) {
        const float changes = static_cast<float>(startChains[lane].size() - 1);
        const float ahead = goal.along - start.along - changes * ChangeLength;
        if (lane == goal.lane && ahead > 0 && ahead + changes * ChangeCost < best) {
            best = ahead + changes * ChangeCost;
            bestChain = startChains[lane];
        }
    }

    // Cost to each lane's start; a lane moved over to counts as if driven from its start, like its neighbour.
    std::vector<float> cost(lanes.size(), Unreached);
    std::vector<Step> previous(lanes.size());
    std::vector<int> seededFrom(lanes.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto offer = [&](int lane, float value, Step from, int seed) {
        if (value >= cost[lane]) return;
        cost[lane] = value;
        previous[lane] = from;
        seededFrom[lane] = seed;
        open.emplace(value, lane);
    };
    for (const int lane : reachable) {
        const float changes = static_cast<float>(startChains[lane].size() - 1);
        const float rest = lanes[lane].path.Length() - start.along + changes * ChangeCost;
        for (const int next : lanes[lane].next) offer(next, rest, {}, lane);
    }
    while (!open.empty()) {
        const auto [value, lane] = open.top();
        open.pop();
        if (value > cost[lane]) continue;
        if (lane == goal.lane && value + goal.along < best) {
            best = value + goal.along;
            bestChain.clear();
            for (int at = lane; at >= 0;) {
                bestChain.insert(bestChain.begin(), {at, previous[at].movedOver});
                if (seededFrom[at] >= 0) {
                    bestChain.insert(bestChain.begin(), startChains[seededFrom[at]].begin(),
                                     startChains[seededFrom[at]].end());
                    break;
                }
                at = previous[at].lane;
            }
        }
        const float through = value + Cost(lanes[lane], rules);
        for (const int next : lanes[lane].next) offer(next, through, {lane, false}, -1);
        for (const int other : beside[lane]) offer(other, value + ChangeCost, {lane, true}, -1);
    }
    return bestChain;
}

/// Builds the route's line as it goes, keeping its length.
class Drawing {
public:
    explicit Drawing(Vec3 start) : points{start} {}
    void Add(Vec3 point) {
        if (Distance(Flat(point), Flat(points.back())) < 0.05f) return;
        length += Distance(Flat(point), Flat(points.back()));
        points.push_back(point);
    }
    /// The lane from `from` to `to` metres along it.
    void Follow(const Polyline& path, float from, float to) {
        Add(path.PointAt(from));
        float walked = 0;
        const auto& corners = path.Points();
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            walked += Distance(corners[i - 1], corners[i]);
            if (walked > from && walked < to) Add(corners[i]);
        }
        Add(path.PointAt(to));
    }
    float Length() const { return length; }
    std::vector<Vec3> points;

private:
    float length = 0;
};

bool IsLeftOf(Vec3 direction, Vec3 from, Vec3 to) { return Dot(to - from, RightOf(direction)) < 0; }

}  // namespace

float DistanceToLanes(const LaneGraph& graph, Vec3 point) { return NearestPlace(graph, point, {}).distance; }

std::optional<Route> PlanRoute(const LaneGraph& graph, Vec3 from, Vec3 heading, Vec3 goal, RouteRules rules) {
    const Place start = NearestPlace(graph, from, heading);
    const Place end = NearestPlace(graph, goal, {});
    if (start.lane < 0 || end.lane < 0) return std::nullopt;
    const std::vector<Step> chain = Search(graph, rules, {start.lane, start.along + JoinAhead}, end);
    if (chain.empty()) return std::nullopt;

    const auto& lanes = graph.Lanes();
    Route route;
    Drawing drawing(from);
    float enter = std::min(start.along + JoinAhead, lanes[start.lane].path.Length());
    for (size_t i = 0; i < chain.size(); ++i) {
        const CityLane& lane = lanes[chain[i].lane];
        const float length = lane.path.Length();
        const bool last = i + 1 == chain.size();
        const bool moveOver = !last && chain[i + 1].movedOver;
        if (!lane.junction.empty()) {
            const float at = drawing.Length() + Distance(Flat(drawing.points.back()), Flat(lane.path.PointAt(enter)));
            route.junctions.push_back({at, -1, lane.yields});
            for (size_t j = 0; j < graph.Junctions().size(); ++j)
                if (graph.Junctions()[j].name == lane.junction) route.junctions.back().junction = static_cast<int>(j);
            if (lane.turn == "left" || lane.turn == "right")
                route.blinks.push_back({at - IndicateBeforeTurn, at + length, lane.turn == "left"});
        }
        float leave = last ? end.along : length;
        if (moveOver) {
            const float limit = (i + 2 == chain.size() ? end.along : length) - ChangeLength - 1;
            leave = std::clamp(enter + IndicateBefore, std::min(enter + 1, limit), std::max(limit, enter + 1));
            leave = std::min(leave, length);
        }
        if (last && end.distance > 0.3f) leave = std::max(enter, end.along - std::clamp(end.distance * 5, 6.f, 15.f));
        drawing.Follow(lane.path, enter, std::max(enter, leave));
        if (moveOver) {
            const CityLane& next = lanes[chain[i + 1].lane];
            const float landing = next.path.Nearest(lane.path.PointAt(std::min(leave + ChangeLength, length))).along;
            const bool left =
                IsLeftOf(lane.path.DirectionAt(leave), lane.path.PointAt(leave), next.path.PointAt(landing));
            const float begins = drawing.Length();
            drawing.Add(next.path.PointAt(landing));
            route.blinks.push_back({begins - IndicateBefore, drawing.Length() + 2, left});
            enter = landing;
        } else {
            enter = 0;
        }
    }
    const CityLane& final = lanes[chain.back().lane];
    const Vec3 onward = final.path.DirectionAt(end.along);
    if (end.distance > 0.3f) {
        const float begins = drawing.Length();
        drawing.Add(goal);
        if (end.distance > 1)
            route.blinks.push_back(
                {begins - IndicateBefore, drawing.Length(), IsLeftOf(onward, final.path.PointAt(end.along), goal)});
    }
    route.goal = drawing.Length();
    drawing.Add(drawing.points.back() + onward * RunOn);
    route.path = Polyline(drawing.points);
    return route;
}

}  // namespace kerbside
