/*
 * Builds the lane network that traffic drives, from one city graph or from several map parts
 * joined at their seams. Lanes are copied first, then linked, given signals and stop points, and,
 * for parts, joined across open seams; crossings and neighbours are found last. City lanes and
 * network lanes are numbered separately, and the `place` lists translate the first into the
 * second, with -1 for a lane left out. Any step that goes from a city lane to the network has to
 * test for that -1.
 */
#include "game/rules/traffic/TrafficLanes.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Resources.h"
#include "game/city/LaneGraph.h"

namespace kerbside {
namespace {

constexpr float SeamReach = 0.5f;  ///< metres between two lanes' ends that meet at a seam
constexpr float SeamNear = 3;      ///< metres from the seam's node within which a lane ends there

bool Driven(const CityLane& lane) { return lane.kind != "bike" && lane.kind != "parking"; }

int TurnOf(const CityLane& lane) { return lane.turn == "left" ? -1 : lane.turn == "right" ? 1 : 0; }

/// The network's lane for each city lane that traffic drives and that `keep` allows, or -1.
std::vector<int> AddLanes(const LaneGraph& city, const std::vector<bool>& keep, const std::string& district,
                          TrafficLanes& made) {
    std::vector<int> place(city.Lanes().size(), -1);
    for (size_t i = 0; i < city.Lanes().size(); ++i) {
        const CityLane& lane = city.Lanes()[i];
        if (!Driven(lane) || !keep[i]) continue;
        place[i] =
            made.network->AddLane({.path = LanePath(lane.path.Points()), .speed = lane.speed, .turn = TurnOf(lane)});
        // Ids are added in the same order as the lanes, so the two lists stay in step. The prefix
        // keeps equal ids of two parts apart: lane "x" of part "a" becomes "a:x".
        made.laneIds.push_back(district.empty() ? lane.id : district + ":" + lane.id);
    }
    // Links need a second pass, because a lane may lead to one further down the list that has no
    // network number yet. Links to lanes left out are dropped, so a lane that leads only to those
    // ends there.
    for (size_t i = 0; i < city.Lanes().size(); ++i) {
        if (place[i] < 0) continue;
        for (int next : city.Lanes()[i].next)
            if (next >= 0 && place[next] >= 0) made.network->At(place[i]).next.push_back(place[next]);
    }
    return place;
}

// Each approach of a signalled junction gets one signal and a phase of its own: three approaches
// make three phases of one signal each. Names are added in the same order as signals. An approach
// whose lanes were all left out still gets its signal and phase.
void AddSignals(const LaneGraph& city, const std::vector<int>& place, TrafficLanes& made) {
    LaneNetwork& network = *made.network;
    for (const CityJunction& junction : city.Junctions()) {
        if (junction.kind != "signalled") continue;
        std::vector<std::vector<int>>& phases = made.junctionPhases.emplace_back();
        for (const JunctionApproach& approach : junction.approaches) {
            const int signal = network.AddSignal(Signal::Red);
            phases.push_back({signal});
            made.signalNames.push_back(junction.name + " " + approach.road);
            // The middle of the stop line, projected on each lane's path, gives that lane its own
            // stopping point, so lanes of different shape can share one line.
            const Vec3 line = (approach.stopKerb + approach.stopMiddle) / 2.f;
            for (int lane : approach.lanes) {
                if (lane < 0 || place[lane] < 0) continue;
                Lane& waiting = network.At(place[lane]);
                waiting.stopAt = waiting.path.Project(line);
                waiting.signal = signal;
            }
        }
    }
}

/// Which lanes of a map part are driven: all but those of the roads out to seams with nothing beyond, and the ways
/// that lead only into those.
std::vector<bool> KeptLanes(const DistrictLanes& district, const std::vector<std::string>& openSeams) {
    const std::vector<CityLane>& lanes = district.graph->Lanes();
    std::vector<bool> keep(lanes.size(), true);
    for (const DistrictLanes::Seam& seam : district.seams)
        if (std::ranges::find(openSeams, seam.node) == openSeams.end())
            for (int lane : seam.lanes) keep[static_cast<size_t>(lane)] = false;
    // Dropping a lane can leave those before it with nowhere to go, so the search repeats until a
    // round drops nothing. If A leads only to B and B only to a dropped C, B goes first and then
    // A. A lane with no onward lanes to begin with is kept, as a real end of the road. Each
    // further round needs a lane dropped in the last one, so the loop must end.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < lanes.size(); ++i) {
            if (!keep[i] || lanes[i].next.empty()) continue;
            if (std::ranges::none_of(lanes[i].next, [&](int next) { return keep[static_cast<size_t>(next)]; }))
                keep[i] = false, changed = true;
        }
    }
    return keep;
}

}  // namespace

TrafficLanes MakeTrafficLanes(const LaneGraph& city) {
    TrafficLanes made{std::make_shared<LaneNetwork>(), {}, {}, {}};
    const std::vector<int> place = AddLanes(city, std::vector<bool>(city.Lanes().size(), true), "", made);
    AddSignals(city, place, made);
    // These come last, once the network has all its lanes and links.
    made.network->FindCrossings();
    made.network->FindNeighbours();
    return made;
}

// Gives null when the part has no traffic data, but throws a ContentError for a seam whose place
// is not three numbers long or whose lane id is unknown. Lane ids become indices into this part's
// graph, so later steps can use them without a test.
std::shared_ptr<const DistrictLanes> DistrictLanes::Load(const std::string& district) {
    const std::string path = "city/" + district + "/Traffic";
    const std::shared_ptr<const Node> data = Resources::LoadData(path);
    if (!data) return nullptr;
    return Within(path, [&] {
        auto lanes = std::make_shared<DistrictLanes>();
        lanes->name = district;
        auto graph = std::make_shared<const LaneGraph>(LaneGraph::Read(*data));
        for (const Node& entry : (*data)["seams"].Items()) {
            Seam seam{entry["node"].AsString(), Vec3(0), entry["marker"].AsString(), {}};
            const Node::List& at = entry["at"].Items();
            if (at.size() != 3) throw ContentError("a seam's place is [x, y, z]");
            seam.at = {at[0].AsFloat(), at[1].AsFloat(), at[2].AsFloat()};
            for (const Node& id : entry["lanes"].Items()) {
                const int lane = graph->Find(id.AsString());
                if (lane < 0) throw ContentError("no lane " + id.AsString());
                seam.lanes.push_back(lane);
            }
            lanes->seams.push_back(std::move(seam));
        }
        lanes->graph = std::move(graph);
        lanes->alone = LaneGraph::Load("city/" + district + "/Lanes");
        return std::shared_ptr<const DistrictLanes>(std::move(lanes));
    });
}

// The list must hold no null entries, though Load can return one: each part is used without a
// test.
TrafficLanes MakeTrafficLanes(const std::vector<std::shared_ptr<const DistrictLanes>>& districts) {
    TrafficLanes made{std::make_shared<LaneNetwork>(), {}, {}, {}};
    // A seam is open where two of the loaded parts meet at it.
    std::unordered_map<std::string, int> parts;
    // This counts seam entries, so two parts that both list a node bring it to 2 and open it. It
    // relies on a part listing a node once.
    for (const auto& district : districts)
        for (const DistrictLanes::Seam& seam : district->seams) ++parts[seam.node];
    std::vector<std::string> open;
    for (const auto& [node, count] : parts)
        if (count >= 2) open.push_back(node);

    struct Placed {
        const DistrictLanes* district;
        std::vector<int> place;
    };
    std::vector<Placed> placed;
    for (const auto& district : districts) {
        // A part that meets none of the others drives the lanes its lessons know, no more.
        const bool alone = std::ranges::none_of(district->seams, [&](const DistrictLanes::Seam& seam) {
            return std::ranges::find(open, seam.node) != open.end();
        });
        // Without its own `alone` graph, a lone part goes on to the code below and drives its full
        // graph, less the roads to its closed seams.
        if (alone && district->alone) {
            const LaneGraph& lanes = *district->alone;
            AddSignals(lanes, AddLanes(lanes, std::vector<bool>(lanes.Lanes().size(), true), district->name, made),
                       made);
            // Not added to `placed`, as it has no open seam to join.
            continue;
        }
        std::vector<int> place = AddLanes(*district->graph, KeptLanes(*district, open), district->name, made);
        AddSignals(*district->graph, place, made);
        placed.push_back({district.get(), std::move(place)});
    }
    // Each lane that ends at an open seam runs on into the lane of the other part that starts where it ends.
    LaneNetwork& network = *made.network;
    for (const Placed& from : placed)
        for (const DistrictLanes::Seam& seam : from.district->seams)
            for (int lane : seam.lanes) {
                const int out = from.place[static_cast<size_t>(lane)];
                // Skips lanes that KeptLanes dropped and lanes that already lead somewhere,
                // including any joined earlier in this loop.
                if (out < 0 || !network.At(out).next.empty()) continue;
                const Vec3 end = network.At(out).path.PointAt(network.At(out).path.Length());
                // A seam can list lanes of both directions. Those that start at the seam end
                // further off, and this test passes them over.
                if (Distance(Flat(end), Flat(seam.at)) > SeamNear) continue;
                for (const Placed& to : placed) {
                    if (to.district == from.district) continue;
                    for (const DistrictLanes::Seam& there : to.district->seams) {
                        if (there.node != seam.node) continue;
                        for (int onward : there.lanes) {
                            const int in = to.place[static_cast<size_t>(onward)];
                            // An end and a start 0.3 metres apart are joined, and 0.6 apart are
                            // not. Every lane that starts close enough is added, so one lane can
                            // fork at a seam.
                            if (in >= 0 && Distance(Flat(network.At(in).path.PointAt(0)), Flat(end)) < SeamReach)
                                network.At(out).next.push_back(in);
                        }
                    }
                }
            }
    // Must follow the joining above, so that the links across seams are in place.
    network.FindCrossings();
    network.FindNeighbours();
    return made;
}

}  // namespace kerbside
