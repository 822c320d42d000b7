/*
 * Builds the graph that traffic and pedestrians follow and turns it into data nodes for output.
 * BuildGraph runs the steps in a fixed order, since footpaths read the crossings and routes search
 * the lanes added before them. Footpaths become points joined by links, bays fill each car park in
 * rows, and each route becomes a chain of lanes found by searching through the junctions. The
 * three Data functions then only read the finished graph, and link indices, lane ids and list
 * positions must stay as the steps left them.
 */
#include <fmt/format.h>

#include "bake/city/GraphSteps.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float WalkStation = 20;      // metres between footpath points along a pavement
constexpr float Aisle = 6.5f;          // metres of driving room between rows of bays
constexpr float GateAisle = 4;         // metres each side of a car park's entrance kept clear of bays
constexpr float MouthCrossing = 1.5f;  // metres into a road from a junction where people cross it without a zebra

// Gives footpath points their indices, merging points that nearly coincide so that separately
// built stretches connect. It holds a reference to the Footpaths, which must outlive it.
class PointIndex {
public:
    explicit PointIndex(Footpaths& paths) : paths(paths) {}

    int At(Vec3 point) {
        // Rounds to a 5 cm grid and ignores height. An x of 10.01 or 10.02 gives 200 and is the
        // same point; 10.03 gives 201 and is a new one.
        const auto key = std::pair(std::lround(point.x * 20), std::lround(point.z * 20));
        // The size before the push is the index the new point will get. A point already known
        // keeps the position it was first given.
        const auto [found, added] = known.try_emplace(key, static_cast<int>(paths.points.size()));
        if (added) paths.points.push_back(point);
        return found->second;
    }
    void Link(Vec3 a, Vec3 b, bool crossing) {
        const int i = At(a), j = At(b);
        // Ends that merged into one point would make a link from the point to itself. Duplicate
        // stations along a pavement end here too.
        if (i == j) return;
        // `links` and `crossing` are parallel lists: FootpathsData pairs them by index, so both
        // must grow together.
        paths.links.push_back({i, j});
        paths.crossing.push_back(crossing);
    }

private:
    Footpaths& paths;
    std::map<std::pair<long, long>, int> known;
};

Node Point(Vec3 p) {
    // Rounds to whole centimetres, so 12.3456 is written as 12.35.
    const auto round = [](float v) { return std::round(v * 100) / 100; };
    return Node::List{round(p.x), round(p.y), round(p.z)};
}

Node Points(const std::vector<Vec3>& points) {
    Node::List list;
    for (const Vec3& p : points) list.push_back(Point(p));
    return list;
}

Node Names(const std::vector<std::string>& names) { return Node::List(names.begin(), names.end()); }

const char* KindName(LaneKind kind) {
    switch (kind) {
        case LaneKind::Drive: return "drive";
        case LaneKind::Turn: return "turn";
        case LaneKind::Hov: return "hov";
        case LaneKind::Bike: return "bike";
        case LaneKind::Parking: return "parking";
    }
    return "drive";
}

const char* JunctionName(JunctionKind kind) {
    switch (kind) {
        case JunctionKind::Plain: return "plain";
        case JunctionKind::Signalled: return "signalled";
        case JunctionKind::Stop: return "stop";
        case JunctionKind::GiveWay: return "giveway";
        case JunctionKind::Roundabout: return "roundabout";
    }
    return "plain";
}

/// The junction lanes from the end of one road lane to a lane of `road`, fewest first and ending in `wanted` if any
/// way does; empty when there is no way.
std::vector<const Lane*> WayThrough(const Graph& graph, const Lane& from, const std::string& road,
                                    const std::string& wanted) {
    // A breadth-first search in which `ways` is both the queue and the store of partial ways.
    // Shorter ways come first, so the first hit is also a shortest one.
    std::vector<std::vector<const Lane*>> ways;
    for (const std::string& id : from.next) ways.push_back({graph.Find(id)});
    std::vector<const Lane*> found;
    // Junction lanes can form a ring, as on a roundabout, and would extend ways forever. The caps
    // of 4096 ways and 16 lanes per way guarantee an end.
    for (size_t i = 0; i < ways.size() && ways.size() < 4096; ++i) {
        // Points to the lane, not into `ways`, so it stays valid when the push below reallocates
        // the list.
        const Lane* last = ways[i].back();
        for (const std::string& id : last->next) {
            const Lane* next = graph.Find(id);
            if (next->road == road) {
                // Reaching `wanted` ends the search at once. A way to some other lane of the road
                // is only remembered, and is returned if the search runs out, even though it may
                // be shorter. The road lane itself is not part of the result.
                if (next->id == wanted) return ways[i];
                if (found.empty()) found = ways[i];
            } else if (!next->junction.empty() && ways[i].size() < 16) {
                std::vector<const Lane*> longer = ways[i];
                longer.push_back(next);
                ways.push_back(std::move(longer));
            }
        }
    }
    return found;
}

/// The road lane going the route's way between two nodes that can turn into the next road: the rightmost plain
/// driving lane that can, or else the rightmost that can.
const Lane* PickLane(const Graph& graph, const Road& road, bool ahead, const Road* next) {
    // Lanes are numbered from the road's left to its right. The loop lets later matches overwrite
    // earlier ones, so the last match, the driver's rightmost, wins.
    std::vector<size_t> order;
    for (size_t i = 0; i < road.lanes.size(); ++i) order.push_back(i);
    // Going back, the driver's right is the road's left.
    if (!ahead) std::ranges::reverse(order);
    const Lane* plain = nullptr;
    const Lane* any = nullptr;
    for (const size_t i : order) {
        const LaneSpec& spec = road.lanes[i];
        if ((spec.travel == Travel::Ahead) != ahead || spec.kind == LaneKind::Bike || spec.kind == LaneKind::Parking)
            continue;
        // Lane ids are the road's name and the lane's index, and this must match how the lanes
        // were added to the graph.
        const Lane* lane = graph.Find(fmt::format("{}/{}", road.name, i));
        if (next && WayThrough(graph, *lane, next->name, "").empty()) continue;
        // If driving lane 1 and turn lane 2 both reach the next road, lane 1 is returned; if only
        // lane 2 does, it is. Null means no lane going this way qualifies, which AddRoutes reports
        // as an error.
        any = lane;
        if (spec.kind == LaneKind::Drive) plain = lane;
    }
    return plain ? plain : any;
}

}  // namespace

void AddFootpaths(const Layout& layout, Graph& graph) {
    PointIndex index(graph.footpaths);
    for (const Road& road : layout.network.roads) {
        const RoadLayout& at = layout.roads.at(road.name);
        // Regular points stop at least 10 m before the end, so no short stub is left: a road from
        // 0 to 50 gets 0, 20 and 50.
        std::vector<float> stations{at.begin, at.end};
        for (float s = at.begin + WalkStation; s < at.end - WalkStation / 2; s += WalkStation) stations.push_back(s);
        std::vector<float> crossings;
        for (const Crossing& crossing : graph.crossings) {
            // Turns the crossing's position into metres along the road, the same measure as the
            // other stations.
            if (crossing.road == road.name) crossings.push_back(glm::dot(crossing.from - at.start, at.along));
        }
        // Without a zebra, people still cross at a junction, just clear of its corners.
        for (const bool atFrom : {true, false}) {
            const std::string& node = atFrom ? road.from : road.to;
            // Bends and dead ends, with fewer than three road ends, get no crossing. Junctions
            // with zebras are skipped because theirs were collected just above.
            if (layout.nodes.at(node).ends.size() < 3 || HasZebras(layout, node)) continue;
            crossings.push_back(atFrom ? at.begin + MouthCrossing : at.end - MouthCrossing);
        }
        // Each crossing also becomes a station, so both pavements have a point exactly where the
        // crossing link lands. Sorting must follow, because neighbours in this list are linked.
        stations.insert(stations.end(), crossings.begin(), crossings.end());
        std::ranges::sort(stations);
        const float half = road.Width() / 2;
        // The middle of the pavement on one side, with positive `side` as the road's right: a 7 m
        // road with a 2 m pavement gives 4.5 m from the centre line.
        const auto walk = [&](float s, float side) {
            return Ground(at.At(s, side * (half + (side > 0 ? road.sidewalkRight : road.sidewalkLeft) / 2)),
                          KerbHeight);
        };
        for (const float side : {-1.f, 1.f}) {
            for (size_t i = 0; i + 1 < stations.size(); ++i)
                index.Link(walk(stations[i], side), walk(stations[i + 1], side), false);
        }
        for (const float s : crossings) index.Link(walk(s, -1), walk(s, 1), true);
    }
    for (const auto& [name, node] : layout.nodes) {
        for (const Corner& corner : node.corners) {
            // Follows the midline of the corner's pavement. `kerb` and `outer` are read in pairs,
            // so `outer` must be at least as long. The corner joins a road's pavement where their
            // ends fall in the same PointIndex cell.
            for (size_t i = 0; i + 1 < corner.kerb.size(); ++i) {
                index.Link(Ground((corner.kerb[i] + corner.outer[i]) * 0.5f, KerbHeight),
                           Ground((corner.kerb[i + 1] + corner.outer[i + 1]) * 0.5f, KerbHeight), false);
            }
        }
    }
}

void AddBays(const Layout& layout, Graph& graph) {
    for (const CarPark& park : layout.network.carParks) {
        const std::vector<Vec2> outline = layout.Outline(*layout.network.BlockNamed(park.block));
        const Vec2 gate = layout.network.At(park.entrance);
        Vec2 centre(0);
        for (const Vec2& p : outline) centre += p / static_cast<float>(outline.size());
        // The side that the entrance opens on runs along u; w reaches into the lot.
        size_t nearest = 0;
        float best = 1e9f;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // Clamping keeps the closest point on the edge itself rather than on its extension, so
            // a far edge in line with the gate is not mistaken for the nearest.
            const float t = Clamp01(glm::dot(gate - a, b - a) / glm::dot(b - a, b - a));
            if (const float d = glm::length(gate - glm::mix(a, b, t)); d < best) best = d, nearest = i;
        }
        const Vec2 u = glm::normalize(outline[(nearest + 1) % outline.size()] - outline[nearest]);
        // Of the edge's two normals, takes the one that points to the lot's centre, whichever way
        // round the outline runs.
        const Vec2 w = glm::dot(centre - gate, Vec2(-u.y, u.x)) > 0 ? Vec2(-u.y, u.x) : Vec2(u.y, -u.x);
        // The lot's extent as seen from the gate: `low` to `high` along the entrance side and
        // `deep` into the lot. Rows are fitted to these extents.
        float low = 1e9f, high = -1e9f, deep = 0;
        for (const Vec2& p : outline) {
            low = std::min(low, glm::dot(p - gate, u)), high = std::max(high, glm::dot(p - gate, u));
            deep = std::max(deep, glm::dot(p - gate, w));
        }
        int count = 0;
        const auto row = [&](float near, Vec2 facing) {
            for (float along = low + 1; along + park.bay.x <= high - 1; along += park.bay.x) {
                // Skips bays that overlap the 4 m either side of the gate, in every row, while the
                // rest keep their pitch. With 2.5 m bays from -19, the one from -6.5 to -4 stays,
                // the next four go, and the row resumes at 6.
                if (along + park.bay.x > -GateAisle && along < GateAisle) continue;
                const Vec2 at = gate + u * (along + park.bay.x / 2) + w * (near + park.bay.y / 2);
                graph.bays.push_back({fmt::format("{}/{}", park.name, count++), at, facing, park.bay});
            }
        };
        // Each step holds an aisle and two rows back to back. With 5 m deep bays and a 30 m lot,
        // rows start at 6.5 and 11.5, then at 23.
        for (float near = Aisle; near + park.bay.y <= deep - 0.5f; near += 2 * park.bay.y + Aisle) {
            row(near, w);
            // The second row opens away from the gate, so it is added only if another full aisle
            // fits behind it. For the row at 23 that would take 39.5 m, so it stays single.
            if (near + 2 * park.bay.y + Aisle <= deep) row(near + park.bay.y, -w);
        }
    }
}

void AddRoutes(const Layout& layout, Graph& graph) {
    const Network& network = layout.network;
    for (const Route& route : network.routes) {
        RouteRecord record{route.name};
        const Lane* previous = nullptr;
        for (size_t i = 0; i + 1 < route.nodes.size(); ++i) {
            const Road& road = *network.Between(route.nodes[i], route.nodes[i + 1]);
            // The road after this one steers the choice of lane. On a closed route the last
            // stretch looks ahead to the first road, so its lane can turn back onto it; an open
            // route's last stretch has no such condition.
            const Road* next = i + 2 < route.nodes.size() ? network.Between(route.nodes[i + 1], route.nodes[i + 2])
                               : route.nodes.back() == route.nodes.front() && route.nodes.size() > 2
                                   ? network.Between(route.nodes[0], route.nodes[1])
                                   : nullptr;
            const Lane* lane = PickLane(graph, road, road.from == route.nodes[i], next);
            if (!lane)
                throw ContentError(fmt::format("route {} cannot drive from {} to {} and on", route.name, route.nodes[i],
                                               route.nodes[i + 1]));
            if (previous) {
                const std::vector<const Lane*> through = WayThrough(graph, *previous, road.name, lane->id);
                if (through.empty())
                    throw ContentError(fmt::format("route {} cannot turn at {}", route.name, route.nodes[i]));
                // Stay in the lane the turn leads into when it too goes on where the route goes.
                const Lane* joined = graph.Find(through.back()->next.front());
                const bool joinedTurns = !next || !WayThrough(graph, *joined, next->name, "").empty();
                if (joinedTurns) lane = joined;
                for (const Lane* step : through) {
                    record.lanes.push_back(step->id);
                    // A lane starts where the one before it ends, so its first point is dropped to
                    // avoid a duplicate.
                    record.points.insert(record.points.end(), step->points.begin() + 1, step->points.end());
                }
            }
            // Must come before the lookup below, which takes the second last id as the final
            // junction lane.
            record.lanes.push_back(lane->id);
            // Changing lanes after a junction: the first point of the stretch is left out, so the change is gradual.
            const bool changes =
                previous && graph.Find(record.lanes[record.lanes.size() - 2])->next.front() != lane->id;
            // The first lane keeps all its points, a later one drops the shared start, and a lane
            // change drops one more. The lane therefore needs at least two points.
            record.points.insert(record.points.end(), lane->points.begin() + (previous ? 1 + changes : 0),
                                 lane->points.end());
            previous = lane;
        }
        graph.routes.push_back(std::move(record));
    }
}

Graph BuildGraph(const Layout& layout) {
    Graph graph;
    // Lanes come first, because routes look them up by id. Crossings must precede footpaths, which
    // put a pavement point at each one.
    AddLanes(layout, graph);
    AddCrossings(layout, graph);
    AddBays(layout, graph);
    AddFootpaths(layout, graph);
    AddRoutes(layout, graph);
    return graph;
}

Node LanesData(const Graph& graph) {
    Node::List lanes, junctions, crossings, bays;
    for (const Lane& lane : graph.lanes) {
        Node entry = Node::Map{{"id", lane.id},       {"kind", KindName(lane.kind)},   {"width", lane.width},
                               {"speed", lane.speed}, {"points", Points(lane.points)}, {"next", Names(lane.next)}};
        // `road` is written only when set, and the four junction fields only for lanes inside a
        // junction, so a reader must expect either to be absent.
        if (!lane.road.empty()) entry.Set("road", lane.road);
        if (!lane.junction.empty()) {
            entry.Set("junction", lane.junction);
            entry.Set("turn", lane.turn);
            entry.Set("yields", lane.yields);
            entry.Set("approach", lane.approach);
        }
        lanes.push_back(std::move(entry));
    }
    for (const JunctionRecord& junction : graph.junctions) {
        Node::List approaches;
        for (const Approach& approach : junction.approaches) {
            approaches.push_back(
                Node::Map{{"road", approach.road},
                          {"lanes", Names(approach.lanes)},
                          {"yields", approach.yields},
                          {"stopLine", Points({Ground(approach.stopLine[0]), Ground(approach.stopLine[1])})}});
        }
        junctions.push_back(Node::Map{{"name", junction.name},
                                      {"kind", JunctionName(junction.kind)},
                                      {"at", Point(Ground(junction.at))},
                                      {"approaches", std::move(approaches)}});
    }
    for (const Crossing& crossing : graph.crossings) {
        crossings.push_back(Node::Map{{"road", crossing.road},
                                      {"from", Point(Ground(crossing.from))},
                                      {"to", Point(Ground(crossing.to))},
                                      {"depth", crossing.depth}});
    }
    for (const Bay& bay : graph.bays) {
        // The heading is in whole degrees from +z towards +x: a facing of (0, 1) gives 0 and (1,
        // 0) gives 90.
        bays.push_back(Node::Map{{"id", bay.id},
                                 {"at", Point(Ground(bay.at))},
                                 {"heading", std::round(std::atan2(bay.facing.x, bay.facing.y) * RadToDeg)},
                                 {"size", Node::List{bay.size.x, bay.size.y}}});
    }
    return Node::Map{{"lanes", std::move(lanes)},
                     {"junctions", std::move(junctions)},
                     {"crossings", std::move(crossings)},
                     {"bays", std::move(bays)}};
}

Node FootpathsData(const Graph& graph) {
    Node::List links;
    // Each link is written as two indices into `points` and the crossing flag, so the points must
    // be written in their stored order.
    for (size_t i = 0; i < graph.footpaths.links.size(); ++i) {
        const auto [a, b] = graph.footpaths.links[i];
        links.push_back(Node::List{a, b, graph.footpaths.crossing[i]});
    }
    return Node::Map{{"points", Points(graph.footpaths.points)}, {"links", std::move(links)}};
}

Node RoutesData(const Graph& graph) {
    Node::List routes;
    for (const RouteRecord& route : graph.routes)
        routes.push_back(
            Node::Map{{"name", route.name}, {"lanes", Names(route.lanes)}, {"points", Points(route.points)}});
    return Node::Map{{"routes", std::move(routes)}};
}

}  // namespace kerbside::city
