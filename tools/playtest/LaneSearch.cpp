/*
 * Finds the cheapest chain of lanes for a car by a shortest-path search, in metres, over a lane
 * graph. NearestPlace turns a point into a lane and a distance along it, which is the form
 * SearchLanes takes its start and goal in. SearchLanes gets the side-by-side lanes from
 * Neighbours, first tries to reach the goal without leaving the start's road, then searches on
 * through the lanes' successors and keeps whichever chain costs less.
 */
#include "playtest/LaneSearch.h"

#include <queue>

namespace kerbside {
namespace {

/// Metres that a change of lane is reckoned to cost beyond its length, so that a route changes only to gain.
constexpr float ChangeCost = 25;
constexpr float Unreached = std::numeric_limits<float>::infinity();

/// Metres that a lane counts for: its length, many times over where the route should keep out of it.
float Cost(const CityLane& lane, const RouteRules& rules) {
    // Avoidance outranks the hov rule, and both only make a lane dearer, so it is still used when
    // nothing else leads on: 100 m of hov lane counts as 500 with keepToLanes, and as 5000 when
    // avoided.
    const bool shunned = rules.avoid && rules.avoid(lane);
    return lane.path.Length() * (shunned ? 50.f : rules.keepToLanes && lane.kind == "hov" ? 5.f : 1.f);
}

}  // namespace

bool Drivable(const CityLane& lane) { return lane.kind == "drive" || lane.kind == "turn" || lane.kind == "hov"; }

LanePlace NearestPlace(const LaneGraph& graph, Vec3 point, std::optional<Vec3> heading) {
    LanePlace best;
    const auto& lanes = graph.Lanes();
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (!Drivable(lanes[i])) continue;
        const Polyline::Closest closest = lanes[i].path.Nearest(point);
        if (heading && Dot(lanes[i].path.DirectionAt(closest.along), Normalized(Flat(*heading))) < 0.5f) continue;
        if (closest.distance < best.distance) best = {static_cast<int>(i), closest.along, closest.distance};
    }
    return best;
}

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
            // Measured from the middle of one lane only, so the relation need not hold both ways.
            // Two lanes 3 m wide count as side by side while less than 3.5 m apart.
            if (sameWay && closest.distance < (one.width + other.width) / 2 + 0.5f)
                beside[a].push_back(static_cast<int>(b));
        }
    }
    return beside;
}

// The start must name a real lane, as it is used as an index at once; a goal lane of -1 merely
// matches nothing and gives an empty chain.
std::vector<LaneStep> SearchLanes(const LaneGraph& graph, const RouteRules& rules, LanePlace start, LanePlace goal) {
    const auto& lanes = graph.Lanes();
    const std::vector<std::vector<int>> beside = Neighbours(graph);
    // The lanes of the start's road that the car can move over to without a junction, with their chains.
    std::vector<std::vector<LaneStep>> startChains(lanes.size());
    startChains[start.lane] = {{start.lane, false}};
    std::vector<int> reachable{start.lane};
    // The list grows while it is walked, which makes this breadth-first: each lane gets the chain
    // with the fewest changes, and a filled chain marks it as visited.
    for (size_t i = 0; i < reachable.size(); ++i) {
        for (const int other : beside[reachable[i]]) {
            if (!startChains[other].empty()) continue;
            startChains[other] = startChains[reachable[i]];
            startChains[other].push_back({other, true});
            reachable.push_back(other);
        }
    }

    float best = Unreached;
    std::vector<LaneStep> bestChain;
    for (const int lane : reachable) {
        const float changes = static_cast<float>(startChains[lane].size() - 1);
        // Each change uses up 14 m of road. From 10 to a goal at 60 with one change, 36 m are left
        // and the cost is 61. A goal at or behind the start gives no direct chain and is left to
        // the search below.
        const float ahead = goal.along - start.along - changes * ChangeLength;
        if (lane == goal.lane && ahead > 0 && ahead + changes * ChangeCost < best) {
            best = ahead + changes * ChangeCost;
            bestChain = startChains[lane];
        }
    }

    // Cost to each lane's start; a lane moved over to counts as if driven from its start, like its neighbour.
    std::vector<float> cost(lanes.size(), Unreached);
    std::vector<LaneStep> previous(lanes.size());
    // Set only for lanes entered straight from the start's road: it names the lane whose start
    // chain completes the route, and walking back from the goal stops there.
    std::vector<int> seededFrom(lanes.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto offer = [&](int lane, float value, LaneStep from, int seed) {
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
        // A cheaper offer leaves the old entry in the queue, so outdated ones are dropped here.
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
}  // namespace kerbside
