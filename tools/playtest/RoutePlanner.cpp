#include "playtest/RoutePlanner.h"

#include "playtest/LaneSearch.h"

namespace kerbside {
namespace {

/// Metres indicated before moving over a lane.
constexpr float IndicateBefore = 18;
/// Metres before a turn at which the indicator goes on.
constexpr float IndicateBeforeTurn = 30;
/// Metres past the goal that the route runs on, for the steering to aim at.
constexpr float RunOn = 12;
/// A car's nose leaves the start this far along its lane before the route joins it.
constexpr float JoinAhead = 2;

/// Metres of the arc on which a car turns from the lane into a bay across it, a little wider than its tightest turn,
/// and metres that it runs straight into the bay after the turn.
constexpr float BayTurn = 6.5f;
constexpr float BayStraight = 2.5f;

Vec3 RightOf(Vec3 direction) { return Normalized(Vec3(direction.z, 0, -direction.x)); }

/// Of the lane beside a bay across it and that lane's neighbours, the one from which the car turns in most squarely.
LanePlace TurningLane(const LaneGraph& graph, LanePlace nearest, Vec3 bay) {
    const std::vector<std::vector<int>> beside = Neighbours(graph);
    const auto misfit = [&](const LanePlace& place) { return std::abs(place.distance - BayTurn - BayStraight); };
    LanePlace best = nearest;
    for (const int other : beside[nearest.lane]) {
        const Polyline::Closest closest = graph.Lanes()[other].path.Nearest(bay);
        const LanePlace candidate{other, closest.along, closest.distance};
        if (misfit(candidate) < misfit(best)) best = candidate;
    }
    return best;
}

/// Where the approach lane meets its junction's stop line, counted back from the junction's mouth at `mouth` metres
/// along the route; at a stop junction every approach that gives way stops there.
void MarkStopLine(JunctionPass& pass, const LaneGraph& graph, int approachLane, float mouth) {
    if (pass.junction < 0) return;
    const CityJunction& junction = graph.Junctions()[pass.junction];
    const Polyline& path = graph.Lanes()[approachLane].path;
    for (const JunctionApproach& approach : junction.approaches) {
        if (std::ranges::find(approach.lanes, approachLane) == approach.lanes.end()) continue;
        const float at = path.Nearest((approach.stopKerb + approach.stopMiddle) * 0.5f).along;
        pass.line = mouth - (path.Length() - at);
        pass.stop = junction.kind == "stop" && approach.yields;
        pass.yields |= approach.yields;
    }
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

/// Points of a quarter circle from `from` (moving along `away`) to the point `radius` along `away` and `radius`
/// along `into`: the car's centre turning from the lane into the bay's axis.
void QuarterTurn(Drawing& drawing, Vec3 from, Vec3 away, Vec3 into, float radius) {
    const Vec3 centre = from + into * radius;
    for (int step = 1; step <= 8; ++step) {
        const float angle = static_cast<float>(step) / 8 * Pi / 2;
        drawing.Add(centre - into * (radius * std::cos(angle)) + away * (radius * std::sin(angle)));
    }
}

/// Ends the route at a bay across the lane. Nose first: along the lane to a quarter turn into the bay's axis.
/// Facing out: past the bay to a stop, then backwards through a quarter turn into it.
void EnterAcross(Route& route, Drawing& drawing, const CityLane& lane, float entered, float along,
                 const RouteGoal& target) {
    const Vec3 way = lane.path.DirectionAt(along);
    const Vec3 beside = lane.path.PointAt(along);
    const Vec3 out = Normalized(Flat(target.at - beside));
    const Vec3 inward = Dot(*target.axis, out) > 0 ? Normalized(Flat(*target.axis)) : -Normalized(Flat(*target.axis));
    const bool backIn = target.facing && Dot(*target.axis, out) < 0;
    const float depth = Dot(Flat(target.at - beside), inward);
    // The car swings wide, up to a lane's width, so that its turn ends square to the bay a little before its centre.
    const float swing = std::clamp(depth - BayStraight - BayTurn, -lane.width, 0.f);
    const float radius = std::max(2.f, depth - BayStraight - swing);
    const bool left = IsLeftOf(way, beside, target.at);
    const auto wide = [&](float at) { return lane.path.PointAt(at) + inward * swing; };
    if (!backIn) {
        drawing.Follow(lane.path, std::max(entered, along - radius - 20), std::max(entered, along - radius - 10));
        const float turns = drawing.Length();
        drawing.Add(wide(along - radius));
        QuarterTurn(drawing, wide(along - radius), way, inward, radius);
        route.blinks.push_back({turns - IndicateBeforeTurn, drawing.Length(), left});
        drawing.Add(target.at);
        route.goal = drawing.Length();
        drawing.Add(target.at + inward * RunOn);
        route.path = Polyline(drawing.points);
        return;
    }
    const float indicates = drawing.Length();
    drawing.Follow(lane.path, std::max(entered, along - 10), std::max(entered, along - 2));
    // The car stops a little past where its turn begins, so that it backs in straight before it turns.
    drawing.Add(wide(along + radius + BayStraight));
    route.blinks.push_back({indicates - IndicateBefore, drawing.Length(), left});
    route.goal = drawing.Length();
    drawing.Add(wide(along + radius + BayStraight) + way * RunOn);
    route.path = Polyline(drawing.points);

    Drawing back(wide(along + radius + BayStraight));
    back.Add(wide(along + radius));
    QuarterTurn(back, wide(along + radius), -way, inward, radius);
    back.Add(target.at);
    route.reverseGoal = back.Length();
    back.Add(target.at + inward * 4.f);
    route.reverse = Polyline(back.points);
}

}  // namespace

float DistanceToLanes(const LaneGraph& graph, Vec3 point) { return NearestPlace(graph, point, {}).distance; }

std::optional<Route> PlanRoute(const LaneGraph& graph, Vec3 from, Vec3 heading, const RouteGoal& target,
                               RouteRules rules) {
    const Vec3 goal = target.at;
    const LanePlace start = NearestPlace(graph, from, heading);
    LanePlace end = NearestPlace(graph, goal, {});
    if (end.lane < 0) return std::nullopt;
    // A bay along the lane that the car must face one way is reached from a lane that runs that way.
    const Vec3 laneWay = graph.Lanes()[end.lane].path.DirectionAt(end.along);
    const bool lengthwise = !target.axis || std::abs(Dot(*target.axis, laneWay)) > 0.7f || end.distance < 1.5f;
    if (target.axis && target.facing && lengthwise && Dot(*target.axis, laneWay) < 0)
        end = NearestPlace(graph, goal, *target.axis);
    if (!lengthwise) end = TurningLane(graph, end, goal);
    if (start.lane < 0 || end.lane < 0) return std::nullopt;
    const std::vector<LaneStep> chain = SearchLanes(graph, rules, {start.lane, start.along + JoinAhead}, end);
    if (chain.empty()) return std::nullopt;

    const auto& lanes = graph.Lanes();
    Route route;
    Drawing drawing(from);
    float enter = std::min(start.along + JoinAhead, lanes[start.lane].path.Length());
    float finalEnter = enter;
    for (size_t i = 0; i < chain.size(); ++i) {
        const CityLane& lane = lanes[chain[i].lane];
        finalEnter = enter;
        const float length = lane.path.Length();
        const bool last = i + 1 == chain.size();
        const bool moveOver = !last && chain[i + 1].movedOver;
        if (!lane.junction.empty()) {
            const float at = drawing.Length() + Distance(Flat(drawing.points.back()), Flat(lane.path.PointAt(enter)));
            // Traffic keeps right, so a left turn crosses the oncoming lanes.
            route.junctions.push_back({.at = at, .yields = lane.yields || lane.turn == "left"});
            for (size_t j = 0; j < graph.Junctions().size(); ++j)
                if (graph.Junctions()[j].name == lane.junction) route.junctions.back().junction = static_cast<int>(j);
            if (i > 0) MarkStopLine(route.junctions.back(), graph, chain[i - 1].lane, at);
            if (lane.turn == "left" || lane.turn == "right")
                route.blinks.push_back({at - IndicateBeforeTurn, at + length, lane.turn == "left"});
        }
        float leave = last ? end.along : length;
        float sideways = ChangeLength;
        if (moveOver) {
            // Several changes in a row share the road up to the goal or the road's end.
            size_t run = i + 1;
            while (run + 1 < chain.size() && chain[run + 1].movedOver) ++run;
            const float until = run + 1 == chain.size() ? end.along - 3 : lanes[chain[run].lane].path.Length() - 3;
            const float share = std::max(4.f, (until - enter) / static_cast<float>(run - i));
            sideways = std::clamp(share * 0.6f, 5.f, ChangeLength);
            leave = std::min(enter + std::clamp(share - sideways, 1.f, IndicateBefore), length);
        }
        if (last && end.distance > 0.3f && lengthwise)
            leave = std::max(enter, end.along - std::clamp(end.distance * 5, 6.f, 15.f));
        if (last && !lengthwise) leave = enter;
        drawing.Follow(lane.path, enter, std::max(enter, leave));
        if (moveOver) {
            const CityLane& next = lanes[chain[i + 1].lane];
            const float landing = next.path.Nearest(lane.path.PointAt(std::min(leave + sideways, length))).along;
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
    const Vec3 onLane = final.path.PointAt(end.along);
    if (!lengthwise) {
        EnterAcross(route, drawing, final, finalEnter, end.along, target);
        return route;
    }
    if (end.distance > 0.3f) {
        const float begins = drawing.Length();
        drawing.Add(goal);
        if (end.distance > 1)
            route.blinks.push_back({begins - IndicateBefore, drawing.Length(), IsLeftOf(onward, onLane, goal)});
    }
    route.goal = drawing.Length();
    drawing.Add(drawing.points.back() + onward * RunOn);
    route.path = Polyline(drawing.points);
    return route;
}

}  // namespace kerbside
