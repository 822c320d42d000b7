/*
 * Turns the baked data into a graph whose lanes refer to one another by index, so that followers
 * need no lookup by id. Reading takes two passes over the lanes, since a lane may lead to one that
 * stands later in the list: the first builds the lanes and a map from id to index, the second
 * resolves the links. Junctions resolve their lanes through the same map and so come after it.
 * Searches on the finished graph are plain scans over the lanes.
 */
#include "game/city/LaneGraph.h"

#include <unordered_map>

#include "engine/scene/Resources.h"

namespace kerbside {
namespace {

Vec3 ReadPoint(const Node& node) {
    const Node::List& xyz = node.Items();
    if (xyz.size() != 3) throw ContentError("a point is [x, y, z]");
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
}

// "bike" and "parking" lanes fail this test, which keeps them out of a nearest-lane search that
// names no kind.
bool CarsDrive(const std::string& kind) { return kind == "drive" || kind == "turn" || kind == "hov"; }

}  // namespace

std::shared_ptr<const LaneGraph> LaneGraph::Load(const std::string& path) {
    const std::shared_ptr<const Node> data = Resources::LoadData(path);
    if (!data) return nullptr;
    return std::make_shared<const LaneGraph>(Within(path, [&] { return Read(*data); }));
}

LaneGraph LaneGraph::Read(const Node& data) {
    LaneGraph graph;
    std::unordered_map<std::string, int> places;
    for (const Node& entry : data["lanes"].Items()) {
        CityLane lane;
        lane.id = entry["id"].AsString();
        Within(lane.id, [&] {
            lane.road = entry["road"].AsString("");
            lane.junction = entry["junction"].AsString("");
            lane.kind = entry["kind"].AsString();
            lane.width = entry["width"].AsFloat();
            lane.speed = entry["speed"].AsFloat();
            lane.path = Polyline::Read(entry["points"]);
            lane.turn = entry["turn"].AsString("");
            lane.yields = entry["yields"].AsBool(false);
            lane.approach = entry["approach"].AsInt(-1);
        });
        // The index is the list's size before the push, so the first lane gets 0. The map must
        // take the id before the lane is moved away, and emplace refuses a second lane of the same
        // id.
        if (!places.emplace(lane.id, static_cast<int>(graph.lanes.size())).second)
            throw ContentError("two lanes are called " + lane.id);
        graph.lanes.push_back(std::move(lane));
    }
    // An unknown id throws instead of giving -1, so an index stored in the graph can be used
    // without a check.
    const auto place = [&](const Node& id) {
        const auto found = places.find(id.AsString());
        if (found == places.end()) throw ContentError("no lane " + id.AsString());
        return found->second;
    };
    const Node::List& entries = data["lanes"].Items();
    // Entry i and lane i belong together, because the first pass pushed one lane for each entry in
    // order or threw.
    for (size_t i = 0; i < entries.size(); ++i) {
        for (const Node& id : entries[i]["next"].Items()) graph.lanes[i].next.push_back(place(id));
    }
    for (const Node& entry : data["junctions"].Items()) {
        CityJunction junction{entry["name"].AsString(), entry["kind"].AsString(), ReadPoint(entry["at"])};
        for (const Node& from : entry["approaches"].Items()) {
            JunctionApproach approach{from["road"].AsString()};
            for (const Node& id : from["lanes"].Items()) approach.lanes.push_back(place(id));
            // The order matters: the kerb's end of the line comes first, the middle of the road
            // second.
            approach.stopKerb = ReadPoint(from["stopLine"].Items().at(0));
            approach.stopMiddle = ReadPoint(from["stopLine"].Items().at(1));
            approach.yields = from["yields"].AsBool(false);
            junction.approaches.push_back(std::move(approach));
        }
        graph.junctions.push_back(std::move(junction));
    }
    for (const Node& entry : data["bays"].Items()) {
        const Node::List& size = entry["size"].Items();
        if (size.size() != 2) throw ContentError("a bay's size is [across, deep]");
        graph.bays.push_back({entry["id"].AsString(),
                              ReadPoint(entry["at"]),
                              entry["heading"].AsFloat(),
                              {size[0].AsFloat(), size[1].AsFloat()}});
    }
    for (const Node& entry : data["crossings"].Items()) {
        graph.crossings.push_back(
            {entry["road"].AsString(), ReadPoint(entry["from"]), ReadPoint(entry["to"]), entry["depth"].AsFloat(3)});
    }
    return graph;
}

int LaneGraph::Find(const std::string& id) const {
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (lanes[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// With no lane of the kind, the result keeps lane -1 and a distance of 1e30. Of two lanes equally
// near, the earlier one stays. Height plays no part, so a lane passing over another is as near as
// the one below it.
LaneGraph::Place LaneGraph::Nearest(Vec3 point, std::string_view kind) const {
    Place best{-1, 0, 1e30f};
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (kind.empty() ? !CarsDrive(lanes[i].kind) : lanes[i].kind != kind) continue;
        const Polyline::Closest closest = lanes[i].path.Nearest(point);
        if (closest.distance < best.distance) best = {static_cast<int>(i), closest.along, closest.distance};
    }
    return best;
}

}  // namespace kerbside
