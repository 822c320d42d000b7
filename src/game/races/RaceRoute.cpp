#include "game/races/RaceRoute.h"

#include <limits>
#include <queue>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/city/LaneGraph.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/Waypoints.h"

namespace kerbside {
namespace {

constexpr float ChangeLength = 25;     ///< metres along the lane beside over which the car moves across
constexpr float ChangeCost = 15;       ///< metres a change counts for beyond its length, so a car keeps its lane
constexpr float BesideReach = 4.5f;    ///< metres at most between the middles of two lanes side by side
constexpr size_t GuideLookahead = 12;  ///< route points searched past the last nearest one
constexpr float Unreached = std::numeric_limits<float>::infinity();

bool Drivable(const CityLane& lane) { return lane.kind == "drive" || lane.kind == "turn"; }

/// A lane of the same road beside this one, running the same way, that a car may move over into.
bool Beside(const CityLane& from, const CityLane& to) {
    if (&from == &to || from.road.empty() || from.road != to.road || !Drivable(from) || !Drivable(to)) return false;
    if (from.path.Length() <= 0 || to.path.Length() <= 0) return false;
    if (Dot(from.path.DirectionAt(0), to.path.DirectionAt(0)) < 0.95f) return false;
    return from.path.Nearest(to.path.PointAt(0)).distance < BesideReach;
}

void Sample(const Polyline& path, float from, float to, float spacing, std::vector<Vec3>& into) {
    const auto add = [&](Vec3 point) {
        if (into.empty() || Distance(into.back(), point) > 0.5f) into.push_back(point);
    };
    for (float at = from; at < to; at += spacing) add(path.PointAt(at));
    add(path.PointAt(to));
}

struct Reach {
    float cost = Unreached;  ///< metres driven to the point where the car enters the lane
    float entry = 0;         ///< metres along the lane where it enters
    int from = -1;           ///< the lane before, -1 at the start
    bool moved = false;      ///< came over from the lane beside rather than through the end of `from`
};

/// The line from one place to the next, or none when the lanes do not lead there.
std::optional<std::vector<Vec3>> Leg(const LaneGraph& graph, Vec3 start, Vec3 goal, float spacing) {
    const LaneGraph::Place a = graph.Nearest(start), b = graph.Nearest(goal);
    if (a.lane < 0 || b.lane < 0) return std::nullopt;
    const std::vector<CityLane>& lanes = graph.Lanes();
    std::vector<Vec3> line;
    if (a.lane == b.lane && b.along >= a.along) {
        Sample(lanes[a.lane].path, a.along, b.along, spacing, line);
        return line;
    }
    std::vector<Reach> reach(lanes.size());
    reach[a.lane] = {0, a.along};
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0.f, a.lane});
    // The goal's lane is reached apart from the lanes on the way, since a route may come back round to its own lane.
    float best = Unreached;
    Reach arrival;
    const auto offer = [&](int lane, Reach candidate) {
        if (lane == b.lane && candidate.entry <= b.along && candidate.cost + b.along - candidate.entry < best) {
            best = candidate.cost + b.along - candidate.entry;
            arrival = candidate;
        }
        if (candidate.cost >= reach[lane].cost) return;
        reach[lane] = candidate;
        open.push({candidate.cost, lane});
    };
    while (!open.empty()) {
        const auto [cost, u] = open.top();
        open.pop();
        if (cost > reach[u].cost || cost >= best) continue;
        const CityLane& lane = lanes[u];
        const float entry = reach[u].entry;
        for (int next : lane.next) offer(next, {cost + lane.path.Length() - entry, 0, u, false});
        if (lane.path.Length() - entry < ChangeLength + 5) continue;
        for (size_t w = 0; w < lanes.size(); ++w) {
            if (!Beside(lane, lanes[w])) continue;
            const float across = lanes[w].path.Nearest(lane.path.PointAt(entry + ChangeLength)).along;
            offer(static_cast<int>(w), {cost + ChangeLength + ChangeCost, across, u, true});
        }
    }
    if (best == Unreached) return std::nullopt;
    // Back from the goal's lane: each lane is driven from where the car came onto it to where it leaves.
    struct Piece {
        int lane;
        float from, to;
    };
    std::vector<Piece> pieces;
    pieces.push_back({b.lane, arrival.entry, b.along});
    // A move across begins where the car came onto the lane it leaves, and runs diagonally to the new one.
    const auto leaving = [&](const Reach& onto) {
        return onto.moved ? reach[onto.from].entry : lanes[onto.from].path.Length();
    };
    float leaveAt = arrival.from >= 0 ? leaving(arrival) : 0;
    for (int u = arrival.from; u >= 0; u = reach[u].from) {
        pieces.push_back({u, reach[u].entry, leaveAt});
        if (reach[u].from >= 0) leaveAt = leaving(reach[u]);
    }
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        Sample(lanes[piece->lane].path, piece->from, piece->to, spacing, line);
    return line;
}

}  // namespace

void RaceRoute::Describe(Type<RaceRoute>& type) {
    type.Field("lanes", &RaceRoute::lanes).Field("via", &RaceRoute::via).Field("spacing", &RaceRoute::spacing);
}

std::optional<std::vector<Vec3>> RaceRoute::Plan(const LaneGraph& graph, const std::vector<Vec3>& places,
                                                 float spacing) {
    std::vector<Vec3> line;
    for (size_t i = 1; i < places.size(); ++i) {
        const auto leg = Leg(graph, places[i - 1], places[i], spacing);
        if (!leg) return std::nullopt;
        for (Vec3 point : *leg)
            if (line.empty() || Distance(line.back(), point) > 0.5f) line.push_back(point);
    }
    return line;
}

void RaceRoute::OnCreate() {
    const std::shared_ptr<const LaneGraph> graph = LaneGraph::Load(lanes);
    const Ref<WaypointContainer> container = Get<WaypointContainer>();
    if (!graph || !container || via.size() < 2) return;
    const auto planned = Plan(*graph, via, spacing);
    if (!planned) {
        Log::Error("{}: no way along the lanes through its places", Owner().Name());
        return;
    }
    line = *planned;
    container->waypoints.clear();
    for (size_t i = 0; i < line.size(); ++i) {
        Object& point = Object::Create("Point" + std::to_string(i), &Owner());
        point.SetPosition(line[i]);
        container->waypoints.push_back(&point);
    }
}

void RaceGuide::Describe(Type<RaceGuide>& type) {
    type.Field("goal", &RaceGuide::goal, Required).Field("lead", &RaceGuide::lead);
}

Vec3 RaceGuide::Ahead(const std::vector<Vec3>& line, size_t& reached, Vec3 car, float lead) {
    if (line.empty()) return car;
    reached = std::min(reached, line.size() - 1);
    const size_t last = std::min(line.size(), reached + GuideLookahead);
    for (size_t i = reached; i < last; ++i)
        if (Distance(line[i], car) < Distance(line[reached], car)) reached = i;
    float ahead = 0;
    size_t at = reached;
    while (at + 1 < line.size() && ahead < lead) ahead += Distance(line[at], line[at + 1]), ++at;
    return line[at];
}

void RaceGuide::OnFrame() {
    const Ref<RaceRoute> route = Get<RaceRoute>();
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    if (!route || route->Line().empty() || !hub || !hub->myCar || !goal || !goal->myCheckPoint) return;
    const Ref<Object>& marker = goal->myCheckPoint;
    marker->SetPosition(Ahead(route->Line(), reached, hub->myCar->Owner().Position(), lead) + Vec3(0, 1.5f, 0));
    if (hub->currentParkingspot != &goal->Owner()) hub->currentParkingspot = &goal->Owner();
}

}  // namespace kerbside
