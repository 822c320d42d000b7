/*
 * Turns a laid-out street network into the lanes traffic follows, the ways through junctions that
 * join them, and the zebra crossings. AddLanes first makes a lane for each lane of each road, then
 * Connect visits the nodes where two or more road ends meet and appends connecting lanes: curves
 * straight from lane to lane at ordinary junctions, or a ring with ways on and off at roundabouts.
 * Lanes refer to one another by id, so the road lanes must all be in the graph before Connect
 * looks them up. AddCrossings shares its zebra measurements with StopStation and CrossingStation,
 * which keeps stop lines behind the stripes.
 */
#include "bake/city/GraphSteps.h"

#include <fmt/format.h>

namespace kerbside::city {
namespace {

constexpr float StationMetres = 20;  // spacing of the points along a road's lanes and pavements
constexpr float CrossingDepth = 3;   // metres of zebra along the road
constexpr float CrossingGap = 0.5f;  // metres between a junction's surface and its zebra
constexpr float StopGap = 1;         // metres between a zebra and the stop line behind it
constexpr float StraightWithin = 30 * DegToRad;
constexpr int ConnectorSteps = 8;

// Positive when b points to the left of a: for a = (0, 1) and b = (1, 0) it gives -1, a right
// turn.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool Drivable(LaneKind kind) { return kind == LaneKind::Drive || kind == LaneKind::Turn || kind == LaneKind::Hov; }

}  // namespace

// StopStation and AddCrossings both ask here, so a stop line is set back exactly where a zebra is
// laid. It counts road ends, not lanes.
bool HasZebras(const Layout& layout, const std::string& node) {
    return layout.network.JunctionAt(node).kind == JunctionKind::Signalled && layout.nodes.at(node).ends.size() >= 3;
}

namespace {

// The number is the lane's index in road.lanes, left to right looking from `from` to `to`,
// whichever way the lane runs.
std::string LaneId(const Road& road, size_t lane) { return fmt::format("{}/{}", road.name, lane); }

}  // namespace

float StopStation(const Layout& layout, const Road& road, bool atFrom) {
    const RoadLayout& at = layout.roads.at(road.name);
    const std::string& node = atFrom ? road.from : road.to;
    // With a zebra this is 0.5 + 3 + 1 = 4.5 m back from the junction's surface, without one 1 m.
    const float back = HasZebras(layout, node) ? CrossingGap + CrossingDepth + StopGap : StopGap;
    return atFrom ? at.begin + back : at.end - back;
}

namespace {

/// The lanes entering (or leaving) a node at one road end, from the driver's left to right.
std::vector<size_t> LanesAt(const RoadEnd& end, bool entering) {
    // Traffic enters at the `from` end by travelling Back and at the `to` end by travelling Ahead;
    // leaving is the reverse, so one comparison settles all four cases.
    const Travel wanted = (end.atFrom == entering) ? Travel::Back : Travel::Ahead;
    std::vector<size_t> lanes;
    for (size_t i = 0; i < end.road->lanes.size(); ++i) {
        if (end.road->lanes[i].travel == wanted && end.road->lanes[i].kind != LaneKind::Parking) lanes.push_back(i);
    }
    // Looking from `to` back to `from`, the road's left is the driver's right.
    if (wanted == Travel::Back) std::ranges::reverse(lanes);
    // Callers rely on this order: back() is the lane nearest the drivers' right-hand kerb.
    return lanes;
}

Lane RoadLane(const Layout& layout, const Road& road, size_t index) {
    const RoadLayout& at = layout.roads.at(road.name);
    const LaneSpec& spec = road.lanes[index];
    Lane lane{LaneId(road, index), road.name, "", spec.kind, spec.width, road.speed};
    std::vector<float> stations{at.begin};
    // Stopping half a spacing short of the end avoids a stub: a stretch from 0 to 45 gives 0, 20,
    // 45, and one to 55 gives 0, 20, 40, 55. However short the road, both ends are there, and the
    // two points give the connectors a direction.
    for (float s = at.begin + StationMetres; s < at.end - StationMetres / 2; s += StationMetres) stations.push_back(s);
    stations.push_back(at.end);
    // Points must run in the direction of travel, while the offset below is measured the same way
    // for both directions, so only the stations are reversed.
    if (spec.travel == Travel::Back) std::ranges::reverse(stations);
    for (const float s : stations) lane.points.push_back(Ground(at.At(s, road.LaneOffset(index))));
    return lane;
}

// A cubic Bezier curve that leaves along fromDir and arrives along toDir, both of which must be
// unit vectors. Handles a third of the gap long make a straight way come out evenly spaced: over
// 12 m they sit at 4 and 8 m, with points every 1.5 m. The first and last points meet the joined
// lanes' ends.
std::vector<Vec3> Curve(Vec3 from, Vec3 fromDir, Vec3 to, Vec3 toDir) {
    const float reach = glm::length(to - from) / 3;
    const Vec3 c1 = from + fromDir * reach, c2 = to - toDir * reach;
    std::vector<Vec3> points;
    for (int i = 0; i <= ConnectorSteps; ++i) {
        const float t = static_cast<float>(i) / ConnectorSteps, u = 1 - t;
        points.push_back(u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to);
    }
    return points;
}

/// Which of the lanes entering from one end may make each kind of turn, as places in the entering list from the
/// driver's left. `open` says which turns lead anywhere: left, straight on, right.
struct Movements {
    std::array<std::vector<size_t>, 3> ways;  // left, straight, right
};

// Turn lanes at the left edge go left only and those at the right edge right only; the lanes
// between go straight on, and the outermost of them also turn where no turn lane serves that side.
// Turn, Drive, Drive gives left from the first, straight from the second, straight or right from
// the third. If all are Turn lanes, the left-hand loop claims them all.
Movements MovementsOf(const Road& road, const std::vector<size_t>& entering, std::array<bool, 3> open) {
    std::vector<size_t> driving;
    for (size_t i = 0; i < entering.size(); ++i) {
        // Places in `entering` are kept, not lane indices, because Connect looks them up in that
        // list again.
        if (Drivable(road.lanes[entering[i]].kind)) driving.push_back(i);
    }
    std::vector<std::array<bool, 3>> allowed(driving.size(), {false, false, false});
    size_t first = 0, last = driving.size();
    const auto kind = [&](size_t place) { return road.lanes[entering[driving[place]]].kind; };
    while (first < last && kind(first) == LaneKind::Turn) allowed[first++][0] = true;
    while (last > first && kind(last - 1) == LaneKind::Turn) allowed[--last][2] = true;
    for (size_t i = first; i < last; ++i) allowed[i][1] = true;
    if (first < last && first == 0) allowed[first][0] = true;
    if (first < last && last == driving.size()) allowed[last - 1][2] = true;
    Movements moves;
    for (size_t i = 0; i < driving.size(); ++i) {
        // Turns that no exit answers are dropped only after the lanes are shared out, so a missing
        // road does not change which lane counts as outermost.
        for (int way = 0; way < 3; ++way) allowed[i][way] = allowed[i][way] && open[way];
        // A lane whose own ways lead nowhere goes straight on, or else turns to its own side.
        if (std::ranges::none_of(allowed[i], std::identity())) {
            // The middle lane of an odd number counts as the right half: of three lanes only the
            // first is on the left.
            const bool leftHalf = 2 * i + 1 < driving.size();
            const int fallback = open[1] ? 1 : leftHalf ? (open[0] ? 0 : 2) : (open[2] ? 2 : 0);
            // If no way is open at all this stays false, and the lane gets no way through.
            allowed[i][fallback] = open[fallback];
        }
        for (int way = 0; way < 3; ++way) {
            if (allowed[i][way]) moves.ways[way].push_back(driving[i]);
        }
    }
    return moves;
}

/// Through a junction from one lane into another.
void AddThrough(Graph& graph, const std::string& junction, const std::string& sourceId, const std::string& targetId,
                const std::string& turn, const Approach& approach, int approachIndex) {
    const Lane* a = graph.Find(sourceId);
    const Lane* b = graph.Find(targetId);
    // Directions come from the last two points of one lane and the first two of the other, so each
    // needs at least two distinct points.
    const Vec3 aDir = glm::normalize(a->points.back() - a->points[a->points.size() - 2]);
    const Vec3 bDir = glm::normalize(b->points[1] - b->points.front());
    Lane through{fmt::format("{}:{}>{}", junction, sourceId, targetId),
                 "",
                 junction,
                 a->kind,
                 a->width,
                 std::min(a->speed, b->speed)};
    through.points = Curve(a->points.back(), aDir, b->points.front(), bDir);
    through.next = {targetId};
    through.turn = turn;
    through.yields = approach.yields;
    through.approach = approachIndex;
    // a and b point into graph.lanes, which this may reallocate, so they must not be read from
    // here on.
    graph.lanes.push_back(through);
    for (Lane& lane : graph.lanes) {
        if (lane.id == sourceId) lane.next.push_back(through.id);
    }
}

/// The lanes round a roundabout: pieces of one ring lane anticlockwise between the places where roads join and leave
/// it, and the ways on from each road (giving way) and off into each.
void ConnectRing(const std::string& name, const NodeLayout& node, JunctionRecord& record, Graph& graph) {
    constexpr float Merge = 0.3f;  // radians round the ring between a lane's end and where it joins or leaves
    // The ring's outer edge less half a lane: the middle line of the ring lane.
    const float radius = node.ring - RingLane / 2;
    const auto angleOf = [&](Vec3 p) { return std::atan2(p.z - node.at.y, p.x - node.at.x); };
    struct Station {
        float angle;
        const RoadEnd* exit;  // null where a road joins
    };
    // Stations split the ring into pieces. Traffic circles towards growing angles, so a joining
    // place lies Merge beyond the entering lane's end and a leaving place Merge before the leaving
    // lane's start, which gives the connecting curves room to bend.
    std::vector<Station> stations;
    for (const RoadEnd& end : node.ends) {
        const std::vector<size_t> entering = LanesAt(end, true), leaving = LanesAt(end, false);
        if (!entering.empty())
            stations.push_back(
                {angleOf(graph.Find(LaneId(*end.road, entering.back()))->points.back()) + Merge, nullptr});
        if (!leaving.empty())
            stations.push_back({angleOf(graph.Find(LaneId(*end.road, leaving.back()))->points.front()) - Merge, &end});
    }
    // Wrapped to between -Pi and Pi so that sorting follows the ring: 3.3 becomes about -2.98.
    for (Station& station : stations) station.angle = std::remainder(station.angle, 2 * Pi);
    std::ranges::sort(stations, {}, &Station::angle);
    const auto ringPoint = [&](float angle) {
        return Vec3(node.at.x + std::cos(angle) * radius, 0, node.at.y + std::sin(angle) * radius);
    };
    // Piece i runs from station i to station i + 1 and stays at lanes[first + i], since links are
    // appended behind the pieces.
    const size_t first = graph.lanes.size();
    for (size_t i = 0; i < stations.size(); ++i) {
        const float from = stations[i].angle;
        // The last piece runs on to the first station, and the loop below adds a full turn so that
        // its angle still grows. A lone station gets the whole circle.
        float to = stations[(i + 1) % stations.size()].angle;
        while (to <= from) to += 2 * Pi;
        Lane piece{fmt::format("{}:ring/{}", name, i), "", name, LaneKind::Drive, RingLane, 8.3f};
        // A piece of 45 degrees gets 4 steps of 11.25; a very short one still gets 2.
        const int steps = std::max(2, static_cast<int>((to - from) / (10 * DegToRad)));
        for (int k = 0; k <= steps; ++k)
            piece.points.push_back(ringPoint(glm::mix(from, to, static_cast<float>(k) / steps)));
        // The last piece leads back to the first, closing the ring.
        piece.next = {fmt::format("{}:ring/{}", name, (i + 1) % stations.size())};
        piece.turn = "straight";
        graph.lanes.push_back(std::move(piece));
    }
    const auto link = [&](const std::string& sourceId, const std::string& targetId, bool yields, int approach) {
        const Lane* a = graph.Find(sourceId);
        const Lane* b = graph.Find(targetId);
        // Ring pieces already carry the junction's name.
        const std::string id = sourceId.starts_with(name + ":") ? fmt::format("{}>{}", sourceId, targetId)
                                                                : fmt::format("{}:{}>{}", name, sourceId, targetId);
        Lane through{id, "", name, a->kind, a->width, std::min(a->speed, b->speed)};
        const Vec3 aDir = glm::normalize(a->points.back() - a->points[a->points.size() - 2]);
        const Vec3 bDir = glm::normalize(b->points[1] - b->points.front());
        through.points = Curve(a->points.back(), aDir, b->points.front(), bDir);
        through.next = {targetId};
        through.turn = "right";
        through.yields = yields;
        through.approach = approach;
        // As in AddThrough, growing the list may move it. targetId may itself refer to a string
        // inside it, so only sourceId, which callers keep outside the list, is read after this.
        graph.lanes.push_back(through);
        for (Lane& lane : graph.lanes) {
            if (lane.id == sourceId) lane.next.push_back(through.id);
        }
    };
    for (size_t i = 0; i < stations.size(); ++i) {
        if (!stations[i].exit) continue;
        // The piece ending at station i is the one before it; with four stations, station 0 ends
        // piece 3. The id is copied because link reads it after growing graph.lanes.
        const std::string before = graph.lanes[first + (i + stations.size() - 1) % stations.size()].id;
        // Off the ring from the piece that ends here, into the kerbside lane of the road.
        const std::vector<size_t> leaving = LanesAt(*stations[i].exit, false);
        std::vector<size_t> targets;
        for (const size_t lane : leaving) {
            if (Drivable(stations[i].exit->road->lanes[lane].kind)) targets.push_back(lane);
        }
        if (!targets.empty()) link(before, LaneId(*stations[i].exit->road, targets.back()), false, -1);
    }
    // Onto the ring: every lane in joins the piece that starts where it does.
    int approach = 0;
    for (const Approach& entry : record.approaches) {
        for (const std::string& id : entry.lanes) {
            // Bike lanes get no way onto the ring.
            if (!Drivable(graph.Find(id)->kind)) continue;
            // Stations were placed from the kerbside lane alone, so another lane's angle may
            // differ a little and the nearest station is taken. Any approach has put a station in
            // the list, so it is not empty here.
            const float joins = std::remainder(angleOf(graph.Find(id)->points.back()) + Merge, 2 * Pi);
            size_t best = 0;
            for (size_t i = 0; i < stations.size(); ++i) {
                // The remainder measures the short way round: 3.1 and -3.1 are about 0.08 apart,
                // not 6.2.
                if (std::abs(std::remainder(stations[i].angle - joins, 2 * Pi)) <
                    std::abs(std::remainder(stations[best].angle - joins, 2 * Pi)))
                    best = i;
            }
            link(id, graph.lanes[first + best].id, entry.yields, approach);
        }
        // Counted even when none of the approach's lanes could join, to stay in step with
        // record.approaches.
        ++approach;
    }
}

void Connect(const Layout& layout, const std::string& name, const NodeLayout& node, Graph& graph) {
    const Junction& rules = layout.network.JunctionAt(name);
    JunctionRecord record{name, rules.kind, node.at};
    for (size_t e = 0; e < node.ends.size(); ++e) {
        const RoadEnd& in = node.ends[e];
        const std::vector<size_t> entering = LanesAt(in, true);
        // A road that only leads away makes no approach, so approach numbers can differ from
        // positions in node.ends.
        if (entering.empty()) continue;
        const Road& road = *in.road;
        Approach approach{road.name};
        approach.yields = rules.Yields(road.street);
        const float stop = StopStation(layout, road, in.atFrom);
        const RoadLayout& at = layout.roads.at(road.name);
        float left = 1e9f, right = -1e9f;
        for (const size_t lane : entering) {
            approach.lanes.push_back(LaneId(road, lane));
            left = std::min(left, road.LaneOffset(lane) - road.lanes[lane].width / 2);
            right = std::max(right, road.LaneOffset(lane) + road.lanes[lane].width / 2);
        }
        // Drivers at the `from` end face against the road, so their kerb is at its left edge. A
        // 3.5 m lane entering there at offset -1.75 gives a line from -3.5 to 0.
        approach.stopLine = {at.At(stop, in.atFrom ? left : right), at.At(stop, in.atFrom ? right : left)};
        // ConnectRing needs the approaches of all the roads, so a roundabout's are only gathered
        // here.
        if (node.ring > 0) {
            record.approaches.push_back(approach);
            continue;
        }
        const Vec2 heading = -in.out;
        struct Exit {
            const RoadEnd* end;
            int way;  // 0 left, 1 straight, 2 right
            std::vector<size_t> targets, bikes;
        };
        std::vector<Exit> exits;
        std::array<bool, 3> open{false, false, false};
        for (size_t f = 0; f < node.ends.size(); ++f) {
            // No way leads back into the road it came from.
            if (f == e) continue;
            const RoadEnd& out = node.ends[f];
            Exit exit{&out};
            for (const size_t lane : LanesAt(out, false)) {
                if (Drivable(out.road->lanes[lane].kind)) exit.targets.push_back(lane);
                if (out.road->lanes[lane].kind == LaneKind::Bike) exit.bikes.push_back(lane);
            }
            // From here on each exit has at least one target, which the size() - 1 and back()
            // below depend on.
            if (exit.targets.empty()) continue;
            const float angle = std::atan2(Cross(heading, out.out), glm::dot(heading, out.out));
            // A road 25 degrees off the heading counts as straight on, one 40 degrees to the left
            // as a left turn. Several exits may share a way, and each is then served by all of
            // that way's lanes.
            exit.way = std::abs(angle) < StraightWithin ? 1 : angle > 0 ? 0 : 2;
            open[exit.way] = true;
            exits.push_back(std::move(exit));
        }
        // Has to wait until all exits are known, since `open` decides the fallbacks.
        const Movements moves = MovementsOf(road, entering, open);
        const int index = static_cast<int>(record.approaches.size());
        static const char* const turns[] = {"left", "straight", "right"};
        for (const Exit& exit : exits) {
            const std::vector<size_t>& from = moves.ways[exit.way];
            const std::vector<size_t>& targets = exit.targets;
            // Surplus lanes share the target at the far side: three lanes going straight into two
            // pair up from the right, so the third takes the right target and the first two both
            // take the left.
            for (size_t k = 0; k < from.size(); ++k) {
                // Left turns keep to the left of the road they join; the rest keep to its right.
                const size_t target =
                    exit.way == 0 ? targets[std::min(k, targets.size() - 1)]
                                  : targets[targets.size() - 1 - std::min(from.size() - 1 - k, targets.size() - 1)];
                AddThrough(graph, name, LaneId(road, entering[from[k]]), LaneId(*exit.end->road, target),
                           turns[exit.way], approach, index);
            }
            // Bike lanes run on into bike lanes, or else into the kerbside lane.
            for (const size_t lane : entering) {
                // Bike lanes skip MovementsOf and get a way to each exit, whatever the turn.
                if (road.lanes[lane].kind != LaneKind::Bike) continue;
                const size_t target = !exit.bikes.empty() ? exit.bikes.back() : targets.back();
                AddThrough(graph, name, LaneId(road, lane), LaneId(*exit.end->road, target), turns[exit.way], approach,
                           index);
            }
        }
        record.approaches.push_back(approach);
    }
    if (node.ring > 0) ConnectRing(name, node, record, graph);
    graph.junctions.push_back(std::move(record));
}

}  // namespace

// Searches from the front and returns null for an unknown id. The pointer holds only until
// graph.lanes next grows.
const Lane* Graph::Find(const std::string& id) const {
    for (const Lane& lane : lanes) {
        if (lane.id == id) return &lane;
    }
    return nullptr;
}

void AddLanes(const Layout& layout, Graph& graph) {
    for (const Road& road : layout.network.roads) {
        // Parking lanes are added too, but LanesAt leaves them out, so no connector joins them.
        for (size_t lane = 0; lane < road.lanes.size(); ++lane) graph.lanes.push_back(RoadLane(layout, road, lane));
    }
    for (const auto& [name, node] : layout.nodes) {
        // A dead end gets neither a junction record nor connectors.
        if (node.ends.size() >= 2) Connect(layout, name, node, graph);
    }
}

float CrossingStation(const Layout& layout, const Road& road, bool atFrom) {
    const RoadLayout& at = layout.roads.at(road.name);
    // 0.5 + 1.5 = 2 m from the junction's surface, so the stripes cover 0.5 to 3.5 m and the stop
    // line lies a metre further on.
    const float middle = CrossingGap + CrossingDepth / 2;
    return atFrom ? at.begin + middle : at.end - middle;
}

void AddCrossings(const Layout& layout, Graph& graph) {
    for (const Road& road : layout.network.roads) {
        const RoadLayout& at = layout.roads.at(road.name);
        // A copy, so that the zebras at the ends join the road's own crossings without changing
        // the network.
        std::vector<float> stations = road.crossings;
        if (HasZebras(layout, road.from)) stations.push_back(CrossingStation(layout, road, true));
        if (HasZebras(layout, road.to)) stations.push_back(CrossingStation(layout, road, false));
        for (const float s : stations) {
            // This also catches zebras at junctions: on a stretch shorter than 2 m their middle
            // falls beyond the other end.
            if (s < at.begin || s > at.end) throw ContentError(road.name + " has a crossing off its stretch");
            graph.crossings.push_back(
                {road.name, at.At(s, -road.Width() / 2), at.At(s, road.Width() / 2), at.along, CrossingDepth});
        }
    }
}

}  // namespace kerbside::city
