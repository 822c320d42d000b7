/*
 * Places the objects along the streets: trees, lamps, signals, signs and parked cars. DressStreets
 * calls one step per group, and each appends placements with a name, model, position, heading and
 * settings to the shared list. Positions come from the road layout, junction signs from the
 * graph's approaches, and car park spaces from its bays. Random choices come from dice with fixed
 * seeds, so the order of draws is part of the result: an added or removed draw changes what
 * follows in the same sequence.
 */
#include <fmt/format.h>

#include "bake/city/Dressing.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float TreeSpacing = 30;     // metres between street trees
constexpr float ClearOfJunction = 9;  // metres from a junction's surface kept free of trees and lamps
constexpr float SignBack = 0.7f;      // metres from the kerb to a sign's post

// Degrees from +z towards +x, since a Vec2's y is the world's z: (0, 1) gives 0 and (1, 0) gives
// 90.
float Heading(Vec2 dir) { return std::atan2(dir.x, dir.y) * RadToDeg; }

/// Whether metres `s` along a road lie on a bridge, in a tunnel or in a toll plaza, which stand clear of trees.
bool OnStructure(const Network& network, const Road& road, float s) {
    constexpr float Margin = 8;  // metres beyond each end
    // A bridge from 100 to 200 m counts from 92 to 208. Weigh stations are left out, so trees may
    // stand beside them.
    return std::ranges::any_of(network.structures, [&](const Structure& structure) {
        return structure.road == road.name && structure.kind != StructureKind::Weigh && s > structure.from - Margin &&
               s < structure.to + Margin;
    });
}

void TreesAndLamps(const Layout& layout, std::vector<Placement>& props) {
    int count = 0;
    for (const Road& road : layout.network.roads) {
        const RoadLayout& at = layout.roads.at(road.name);
        const float half = road.Width() / 2;
        // Seeding by name gives each road its own sequence, so editing one road leaves the trees
        // of the others as they were. The hash may differ between standard libraries.
        Dice dice(static_cast<uint32_t>(std::hash<std::string>()(road.name)));
        for (const float side : {-1.f, 1.f}) {
            const float walk = side > 0 ? road.sidewalkRight : road.sidewalkLeft;
            // A pavement narrower than 2.5 m gets neither trees nor lamps on that side.
            if (walk < 2.5f) continue;
            const float begin = at.begin + ClearOfJunction, end = at.end - ClearOfJunction;
            // This counts intervals, not trees, and the loop places one object more. A usable 95 m
            // gives 3 intervals of about 31.7 m: tree, lamp, tree, lamp.
            const int trees = static_cast<int>((end - begin) / TreeSpacing);
            for (int i = 0; i <= trees; ++i) {
                // With under 30 m usable there is no interval to divide by, so a single tree
                // stands halfway.
                const float s = trees ? glm::mix(begin, end, static_cast<float>(i) / trees) : (begin + end) / 2;
                const bool lamp = i % 2 == 1;
                // Lamps stay on structures; only trees are dropped. The test comes before any dice
                // are rolled, so a dropped tree uses no draws.
                if (OnStructure(layout.network, road, s) && !lamp) continue;
                const Vec2 spot = at.At(s, side * (half + (lamp ? 0.45f : 1.1f)));
                if (lamp) {
                    // The arm reaches over the road.
                    props.push_back({fmt::format("Lamp {}", ++count), "city/props/Lamp", Ground(spot, KerbHeight),
                                     Heading(-at.right * side), Node()});
                } else {
                    // Braced initialisers are evaluated left to right, so the turn is drawn before
                    // the leaves. Six trees in ten on average get the lighter leaves.
                    props.push_back({fmt::format("Tree {}", ++count), "city/props/Tree", Ground(spot, KerbHeight),
                                     dice.Between(0, 360),
                                     Node::Map{{"leaves", dice.Next() < 0.6f ? "city/materials/Leaves"
                                                                             : "city/materials/LeavesDark"}}});
                }
            }
        }
    }
}

void Signs(const Layout& layout, const Graph& graph, std::vector<Placement>& props) {
    for (const JunctionRecord& junction : graph.junctions) {
        const NodeLayout& node = layout.nodes.at(junction.name);
        if (node.ends.size() < 3) continue;
        for (size_t a = 0; a < junction.approaches.size(); ++a) {
            const Approach& approach = junction.approaches[a];
            const auto [kerb, middle] = approach.stopLine;
            const Vec2 out = glm::normalize(kerb - middle);
            // A quarter turn from the outward direction gives the way drivers travel: `out` of (1,
            // 0) gives (0, 1). The heading of the sign follows it.
            const Vec2 travel(-out.y, out.x);  // the kerb is on the driver's right
            const Vec2 post = kerb + out * SignBack;
            const std::string name = fmt::format("{} {}", junction.name, approach.road);
            // Signals stand on every approach. Otherwise only a yielding approach gets a sign, a
            // stop sign at a Stop junction and a give-way sign at any other kind.
            if (junction.kind == JunctionKind::Signalled) {
                props.push_back(
                    {"Signal " + name, "city/props/TrafficLight", Ground(post, KerbHeight), Heading(travel), Node()});
            } else if (approach.yields && junction.kind == JunctionKind::Stop) {
                props.push_back(
                    {"Stop " + name, "city/props/StopSign", Ground(post, KerbHeight), Heading(travel), Node()});
            } else if (approach.yields) {
                props.push_back(
                    {"Give way " + name, "city/props/GiveWaySign", Ground(post, KerbHeight), Heading(travel), Node()});
            }
        }
        // Where a one-way street leaves the junction only towards it, drivers at the junction must not turn in.
        for (const RoadEnd& end : node.ends) {
            const Road& road = *end.road;
            // A road that begins at this node leaves it in the Ahead direction, and one that ends
            // here leaves it going Back.
            const Travel away = end.atFrom ? Travel::Ahead : Travel::Back;
            const bool leaves = std::ranges::any_of(road.lanes, [&](const LaneSpec& l) { return l.travel == away; });
            const bool enters = std::ranges::any_of(road.lanes, [&](const LaneSpec& l) { return l.travel != away; });
            // Equal values mean traffic both ways, or no lanes at all, and need no sign. Lanes of
            // every kind count, so a bike lane against the flow makes the street two-way here.
            if (leaves == enters) continue;
            const float offset = end.half + SignBack;
            // Seen by drivers heading into the road: their right kerb is on the road's `-side`.
            for (const float hand : {-1.f, 1.f}) {
                // A pair of posts, one on each side of the road, 1 m beyond where the junction's
                // surface ends.
                const Vec2 post = node.at + end.out * (end.trim + 1) + end.side * (hand * offset);
                props.push_back(
                    {fmt::format("{} {} {}", leaves ? "One way" : "No entry", road.name, hand > 0 ? "L" : "R"),
                     leaves ? "city/props/OneWaySign" : "city/props/NoEntrySign", Ground(post, KerbHeight),
                     Heading(end.out), Node()});
            }
        }
    }
}

/// Where traffic turns into a street from either of its ends, a sign gives its speed limit in km/h.
void SpeedSigns(const Layout& layout, std::vector<Placement>& props) {
    // The ends follow the order in which the network lists the roads, so a street's stretches must
    // be listed from its start to its end. A street with one stretch has it as both first and
    // last.
    std::map<std::string, std::pair<const Road*, const Road*>> streets;  // first and last stretch
    for (const Road& road : layout.network.roads) {
        auto& [first, last] = streets[road.street];
        if (!first) first = &road;
        last = &road;
    }
    for (const auto& [street, stretches] : streets) {
        for (const bool atStart : {true, false}) {
            const Road& road = atStart ? *stretches.first : *stretches.second;
            const Travel inward = atStart ? Travel::Ahead : Travel::Back;
            // Metres per second to km/h, rounded to the nearest ten: 13.9 gives 50.04 and so 50,
            // and 17 gives 61.2 and so 60.
            const int limit = static_cast<int>(std::lround(road.speed * 3.6f / 10)) * 10;
            const bool driven = std::ranges::any_of(road.lanes, [&](const LaneSpec& l) { return l.travel == inward; });
            // No sign where nobody drives in from this end, or where the limit is not one of the
            // three values allowed here; the limit becomes part of the face's name below.
            if (!driven || (limit != 30 && limit != 50 && limit != 60)) continue;
            const RoadLayout& at = layout.roads.at(road.name);
            const Vec2 travel = atStart ? at.along : -at.along;
            const float s = atStart ? at.begin + 14 : at.end - 14;
            // On the drivers' right: the road's right going ahead, its left coming back.
            const float side = atStart ? 1.f : -1.f;
            const float walk = atStart ? road.sidewalkRight : road.sidewalkLeft;
            // On a narrow pavement the post moves to its middle: 1 m of pavement puts it 0.5 m
            // from the kerb instead of 0.7.
            const Vec2 post = at.At(s, side * (road.Width() / 2 + std::min(SignBack, walk / 2)));
            props.push_back({fmt::format("Speed {} {}", road.name, atStart ? "in" : "back"), "city/props/SpeedSign",
                             Ground(post, KerbHeight), Heading(travel),
                             Node::Map{{"face", fmt::format("city/art/SignSpeed{}", limit)}}});
        }
    }
}

Placement ParkedCar(const Parking& parking, Dice& dice, int number, Vec2 at, Vec2 facing) {
    // The car is drawn before the paint; swapping these two lines would change every parked car.
    const std::string car = "cars/" + parking.cars[dice.Pick(static_cast<int>(parking.cars.size()))] + "_far";
    const std::string paint = parking.paints[dice.Pick(static_cast<int>(parking.paints.size()))];
    return {fmt::format("Parked car {}", number), "city/props/ParkedCar", Ground(at), Heading(facing),
            Node::Map{{"car", car}, {"paint", paint}}};
}

void ParkedCars(const Layout& layout, const Graph& graph, std::vector<Placement>& props) {
    const Parking& parking = layout.network.parking;
    if (parking.cars.empty()) return;
    // One sequence serves the bays and then the kerbs. An extra bay or a changed share therefore
    // alters the cars that come after it too.
    Dice dice(31);
    int count = 0;
    for (const Bay& bay : graph.bays) {
        // `bays` is the share of bays filled, from 0 to 1. An empty bay uses one draw; a filled
        // one uses two more for its car and paint.
        if (dice.Next() < parking.bays) props.push_back(ParkedCar(parking, dice, ++count, bay.at, bay.facing));
    }
    // Kerbside spaces lie between the marks that the paint draws every 6 m along a parking lane.
    for (const Road& road : layout.network.roads) {
        const RoadLayout& at = layout.roads.at(road.name);
        for (size_t i = 0; i < road.lanes.size(); ++i) {
            if (road.lanes[i].kind != LaneKind::Parking) continue;
            const Vec2 facing = road.lanes[i].travel == Travel::Ahead ? at.along : -at.along;
            // Cars stand midway between marks, and a space must end before the road's last 3 m. On
            // a road from 0 to 30 they can stand at 9, 15 and 21.
            for (float s = at.begin + 9; s + 3 < at.end - 3; s += 6) {
                if (dice.Next() < parking.kerbs)
                    props.push_back(ParkedCar(parking, dice, ++count, at.At(s, road.LaneOffset(i)), facing));
            }
        }
    }
}

}  // namespace

void DressStreets(const Layout& layout, const Graph& graph, std::vector<Placement>& props) {
    TreesAndLamps(layout, props);
    Signs(layout, graph, props);
    SpeedSigns(layout, props);
    ParkedCars(layout, graph, props);
}

}  // namespace kerbside::city
