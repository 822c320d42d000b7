/*
 * Reads a district's description into a Network, checking it on the way, and answers lookups on
 * the result. Later parts name earlier ones, so the order of reading matters: nodes come before
 * streets, and streets before the blocks, routes, seams and structures that are checked against
 * their roads. A street is cut into one Road for each pair of neighbouring nodes, and those
 * stretches are what the rest refers to. Bad input throws ContentError, mostly from inside Within,
 * which is handed the name of the item being read. The lookups by name or by node pair scan their
 * lists and return the first match or null.
 */
#include "bake/city/Network.h"

#include <sstream>

namespace kerbside::city {
namespace {

// Both limits are allowed widths themselves. The error text in ReadLane spells out the same
// numbers, so change them together.
constexpr float NarrowestLane = 1.5f, WidestLane = 6;  // metres

// Also reads pairs that are not places: pavement widths left and right, a crossing's stretch and
// distance, and a parking bay's size.
Vec2 ReadPoint(const Node& node) {
    const Node::List& items = node.Items();
    if (items.size() != 2) throw ContentError("a point is two numbers, x and z");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

/// "ahead drive 3.5": which way, what for, and metres across.
LaneSpec ReadLane(const Node& node) {
    std::istringstream words(node.AsString());
    std::string travel, kind;
    LaneSpec lane;
    // A failed read shows only in the stream's state, which is tested at the end. For "ahead
    // drive" the width keeps its default of 3.5, which would pass the range test, so that state
    // has to be tested as well. Words after the width are ignored.
    words >> travel >> kind >> lane.width;
    if (travel == "ahead") {
        lane.travel = Travel::Ahead;
    } else if (travel == "back") {
        lane.travel = Travel::Back;
    } else {
        throw ContentError("a lane is \"ahead\" or \"back\", its kind and its width: " + node.AsString());
    }
    static const std::map<std::string, LaneKind, std::less<>> kinds{{"drive", LaneKind::Drive},
                                                                    {"turn", LaneKind::Turn},
                                                                    {"hov", LaneKind::Hov},
                                                                    {"bike", LaneKind::Bike},
                                                                    {"parking", LaneKind::Parking}};
    // Spelling must match exactly, capitals included. A missing kind arrives here as an empty
    // string and is refused too.
    const auto found = kinds.find(kind);
    if (found == kinds.end()) throw ContentError("no lane kind \"" + kind + "\": drive, turn, hov, bike or parking");
    lane.kind = found->second;
    if (!words || lane.width < NarrowestLane || lane.width > WidestLane)
        throw ContentError("a lane is 1.5 to 6 m wide: " + node.AsString());
    return lane;
}

JunctionKind ReadJunctionKind(const std::string& text) {
    static const std::map<std::string, JunctionKind, std::less<>> kinds{{"plain", JunctionKind::Plain},
                                                                        {"signalled", JunctionKind::Signalled},
                                                                        {"stop", JunctionKind::Stop},
                                                                        {"giveway", JunctionKind::GiveWay},
                                                                        {"roundabout", JunctionKind::Roundabout}};
    const auto found = kinds.find(text);
    if (found == kinds.end())
        throw ContentError("no junction kind \"" + text + "\": plain, signalled, stop, giveway or roundabout");
    return found->second;
}

// Order and repeats are kept, which routes depend on: a loop names its first node again at the
// end.
std::vector<std::string> ReadNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node& item : node.Items()) names.push_back(item.ToText());
    return names;
}

// Needs the network's nodes in place. It builds one Road holding what the whole street shares,
// then copies it for each stretch with its own name and ends.
void ReadStreet(const Node& street, const Node& profiles, Network& network) {
    const std::string name = street["name"].AsString();
    Within(name, [&] {
        // A street that names a profile takes its lanes and pavements from there alone; without
        // one, the street itself serves as the profile.
        const Node& profile = street.Has("profile") ? profiles[street["profile"].AsString()] : street;
        if (profile.IsNull()) throw ContentError("no profile \"" + street["profile"].AsString() + "\"");
        Road road;
        road.street = name;
        for (const Node& lane : profile["lanes"].Items()) road.lanes.push_back(ReadLane(lane));
        if (road.lanes.empty()) throw ContentError("a street needs lanes");
        const Node& sidewalks = profile["sidewalks"];
        // Without this entry both pavements keep Road's default of 3 m.
        if (!sidewalks.IsNull()) {
            const Vec2 widths = ReadPoint(sidewalks);
            road.sidewalkLeft = widths.x, road.sidewalkRight = widths.y;
            if (widths.x < 1 || widths.y < 1) throw ContentError("a pavement is at least 1 m wide");
        }
        // The street's own speed comes first, then the profile's, then Road's default.
        road.speed = street["speed"].AsFloat(profile["speed"].AsFloat(road.speed));
        const std::vector<std::string> nodes = ReadNames(street["nodes"]);
        if (nodes.size() < 2) throw ContentError("a street runs through two nodes or more");
        // Nodes A, B and C on street King give King/0 from A to B and King/1 from B to C.
        // Structures and crossings refer to stretches by these numbers.
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            for (const std::string& node : {nodes[i], nodes[i + 1]}) {
                if (!network.nodes.contains(node)) throw ContentError("no node \"" + node + "\"");
            }
            // Allows one road for each pair of nodes, whichever way it runs, so that blocks and
            // routes can name a road by its two nodes. Stretches are added as the loop goes, so a
            // street that doubles back along itself is refused too.
            if (network.Between(nodes[i], nodes[i + 1]))
                throw ContentError("two roads join " + nodes[i] + " and " + nodes[i + 1]);
            Road stretch = road;
            stretch.name = name + "/" + std::to_string(i);
            stretch.from = nodes[i], stretch.to = nodes[i + 1];
            network.roads.push_back(std::move(stretch));
        }
        for (const Node& crossing : street["crossings"].Items()) {
            // x is the stretch's number along the street and y the metres from that stretch's
            // first node.
            const Vec2 place = ReadPoint(crossing);
            const auto stretch = static_cast<size_t>(place.x);
            // Three nodes make stretches 0 and 1, so 2 is refused because 2 + 1 reaches the node
            // count.
            if (place.x < 0 || stretch + 1 >= nodes.size()) throw ContentError("a crossing names a stretch it lacks");
            // This street's stretches are the last ones in the list. With 10 roads and 4 nodes
            // they are 7, 8 and 9, so stretch 1 is road 8.
            network.roads[network.roads.size() - (nodes.size() - 1) + stretch].crossings.push_back(place.y);
        }
    });
}

StructureKind ReadStructureKind(const std::string& text) {
    static const std::map<std::string, StructureKind, std::less<>> kinds{
        {"bridge", StructureKind::Bridge}, {"drawbridge", StructureKind::Drawbridge},
        {"tunnel", StructureKind::Tunnel}, {"toll", StructureKind::Toll},
        {"weigh", StructureKind::Weigh},   {"runaway", StructureKind::Runaway}};
    const auto found = kinds.find(text);
    if (found == kinds.end())
        throw ContentError("no structure kind \"" + text + "\": bridge, drawbridge, tunnel, toll, weigh or runaway");
    return found->second;
}

// Needs the streets read first, since it looks up the stretch by its full name, measures it, and
// may add a gap to it.
void ReadStructure(const Node& node, Network& network) {
    Structure structure{node["name"].AsString(), ReadStructureKind(node["kind"].AsString()), node["road"].AsString()};
    Within(structure.name, [&] {
        const Road* road = network.RoadNamed(structure.road);
        if (!road) throw ContentError("no stretch \"" + structure.road + "\"");
        // A structure at a single place can give just "at": `from` takes that value and `to` then
        // repeats it. With neither given, it sits at the stretch's start.
        structure.from = node["from"].AsFloat(node["at"].AsFloat(0));
        structure.to = node["to"].AsFloat(structure.from);
        // Any side other than "left" counts as right.
        structure.left = node["side"].AsString("right") == "left";
        // Stretches are straight, so the distance between the nodes is the full length.
        const float length = glm::length(network.At(road->to) - network.At(road->from));
        if (structure.from < 0 || structure.to < structure.from || structure.to > length)
            throw ContentError("a structure lies within its stretch, from its start to its end");
        if (structure.kind == StructureKind::Drawbridge) {
            // The middle third of a drawbridge lifts.
            const float third = (structure.to - structure.from) / 3;
            // RoadNamed returns a read-only road, so the stretch is found again by name here in
            // order to change it.
            for (Road& lifted : network.roads) {
                if (lifted.name == structure.road)
                    lifted.gaps.push_back({structure.from + third, structure.to - third});
            }
        }
    });
    network.structures.push_back(std::move(structure));
}

}  // namespace

// The gap's two edges still count as road. A gap of no length therefore contains nothing, and a
// road without gaps gives false.
bool Road::InGap(float s) const {
    return std::ranges::any_of(gaps, [&](Vec2 gap) { return s > gap.x && s < gap.y; });
}

// Counts bike and parking lanes too, but not the pavements. Layout takes half of this as the
// distance from the centre line to each kerb.
float Road::Width() const {
    float width = 0;
    for (const LaneSpec& lane : lanes) width += lane.width;
    return width;
}

// Starts at the left kerb, passes the lanes before this one and adds half its own width. With
// lanes of 3.5, 3.5 and 2 m, lane 1 is at -4.5 + 3.5 + 1.75 = 0.75. `lane` must be below the
// number of lanes.
float Road::LaneOffset(size_t lane) const {
    float offset = -Width() / 2;
    for (size_t i = 0; i < lane; ++i) offset += lanes[i].width;
    return offset + lanes[lane].width / 2;
}

// At stop, give-way and roundabout junctions, a street yields unless it is listed. With an empty
// list every street yields.
bool Junction::Yields(const std::string& street) const {
    if (kind == JunctionKind::Plain || kind == JunctionKind::Signalled) return false;
    return std::ranges::find(priority, street) == priority.end();
}

// Throws for an unknown node, so ReadNetwork also calls it just to check a name and drops the
// result.
Vec2 Network::At(const std::string& node) const {
    const auto found = nodes.find(node);
    if (found == nodes.end()) throw ContentError("no node \"" + node + "\"");
    return found->second;
}

// A node without an entry counts as a plain junction. The shared default is static, so the
// returned reference stays valid after the call.
const Junction& Network::JunctionAt(const std::string& node) const {
    static const Junction plain;
    const auto found = junctions.find(node);
    return found == junctions.end() ? plain : found->second;
}

// The road may run from b to a, so a caller that cares about direction must compare `from` and
// `to`. The pointer leads into `roads` and can dangle once that list grows.
const Road* Network::Between(const std::string& a, const std::string& b) const {
    for (const Road& road : roads) {
        if ((road.from == a && road.to == b) || (road.from == b && road.to == a)) return &road;
    }
    return nullptr;
}

const Block* Network::BlockNamed(const std::string& name) const {
    for (const Block& block : blocks) {
        if (block.name == name) return &block;
    }
    return nullptr;
}

// Takes a stretch's name such as "KingStreet/2"; the street's name alone finds nothing.
const Road* Network::RoadNamed(const std::string& name) const {
    for (const Road& road : roads) {
        if (road.name == name) return &road;
    }
    return nullptr;
}

// If several car parks name the same block, the first one read is returned.
const CarPark* Network::CarParkOn(const std::string& block) const {
    for (const CarPark& park : carParks) {
        if (park.block == block) return &park;
    }
    return nullptr;
}

Network ReadNetwork(const Node& description) {
    Network network;
    network.name = description["name"].AsString();
    network.cornerRadius = description["cornerRadius"].AsFloat(network.cornerRadius);
    const Node& parking = description["parking"];
    // Values fill Parking in the order its members are declared, so reordering those would mix up
    // the two lists or the two shares.
    network.parking = {ReadNames(parking["cars"]), ReadNames(parking["paints"]), parking["bays"].AsFloat(0),
                       parking["kerbs"].AsFloat(0)};
    if (!network.parking.cars.empty() && network.parking.paints.empty()) throw ContentError("parked cars need paints");
    for (const auto& [name, point] : description["nodes"].Members())
        network.nodes[name] = Within(name, [&] { return ReadPoint(point); });
    // Streets come after the nodes they name and before anything that asks for a road.
    for (const Node& street : description["streets"].Items()) ReadStreet(street, description["profiles"], network);
    for (const auto& [node, junction] : description["junctions"].Members()) {
        Within(node, [&] {
            // Called only for its throw, so that a junction at an unknown node is refused.
            network.At(node);
            network.junctions[node] = {ReadJunctionKind(junction["kind"].AsString()), ReadNames(junction["priority"]),
                                       junction["cornerRadius"].AsFloat(-1), junction["radius"].AsFloat(0)};
        });
    }
    for (const Node& block : description["blocks"].Items()) {
        Block read{block["name"].AsString(), ReadNames(block["corners"]), block["style"].AsString("shops"),
                   block["seed"].AsInt(static_cast<int>(network.blocks.size()))};
        Within(read.name, [&] {
            if (read.corners.size() < 3) throw ContentError("a block has three corners or more");
            for (size_t i = 0; i < read.corners.size(); ++i) {
                const std::string& a = read.corners[i];
                // The last corner is paired with the first, so the roads must close the loop.
                // Layout::Outline uses the road for each side without testing for null.
                const std::string& b = read.corners[(i + 1) % read.corners.size()];
                if (!network.Between(a, b)) throw ContentError("no road joins " + a + " and " + b);
            }
        });
        network.blocks.push_back(std::move(read));
    }
    for (const Node& lot : description["carParks"].Items()) {
        CarPark park{lot["name"].AsString(), lot["block"].AsString(), lot["entrance"].ToText()};
        // A car park that gives no bay keeps the default of 2.5 by 5 m.
        if (lot.Has("bay")) park.bay = ReadPoint(lot["bay"]);
        Within(park.name, [&] {
            network.At(park.entrance);
            if (!network.BlockNamed(park.block)) throw ContentError("no block \"" + park.block + "\"");
        });
        network.carParks.push_back(park);
    }
    for (const auto& [name, nodes] : description["routes"].Members()) {
        Route route{name, ReadNames(nodes)};
        Within(name, [&] {
            if (route.nodes.size() < 2) throw ContentError("a route visits two nodes or more");
            // Only neighbours in the list are checked, and the last is not joined to the first: a
            // route need not be a loop.
            for (size_t i = 0; i + 1 < route.nodes.size(); ++i) {
                if (!network.Between(route.nodes[i], route.nodes[i + 1]))
                    throw ContentError("no road joins " + route.nodes[i] + " and " + route.nodes[i + 1]);
            }
        });
        network.routes.push_back(std::move(route));
    }
    network.seams = ReadNames(description["seams"]);
    for (const std::string& seam : network.seams) {
        Within(seam, [&] {
            network.At(seam);
            int ends = 0;
            // Each comparison adds 0 or 1, so the sum counts road ends at the node. A node that a
            // street runs through has 2 and is refused, as is one with no road.
            for (const Road& road : network.roads) ends += (road.from == seam) + (road.to == seam);
            if (ends != 1) throw ContentError("a seam is the end of one road");
        });
    }
    for (const Node& structure : description["structures"].Items()) ReadStructure(structure, network);
    // Track ends are plain coordinates rather than node names, so there is nothing to look up.
    for (const Node& line : description["railways"].Items())
        network.railways.push_back({line["name"].AsString(), ReadPoint(line["from"]), ReadPoint(line["to"])});
    for (const Node& outline : description["water"].Items()) {
        std::vector<Vec2> points;
        for (const Node& point : outline.Items()) points.push_back(ReadPoint(point));
        if (points.size() < 3) throw ContentError("open water has three corners or more");
        network.water.push_back(std::move(points));
    }
    return network;
}

}  // namespace kerbside::city
