#include "game/rules/traffic/TrafficLanes.h"

#include "game/city/LaneGraph.h"

namespace kerbside {
namespace {

bool Driven(const CityLane& lane) { return lane.kind != "bike" && lane.kind != "parking"; }

int TurnOf(const CityLane& lane) { return lane.turn == "left" ? -1 : lane.turn == "right" ? 1 : 0; }

}  // namespace

TrafficLanes MakeTrafficLanes(const LaneGraph& city) {
    TrafficLanes made{std::make_shared<LaneNetwork>(), {}, {}};
    LaneNetwork& network = *made.network;
    std::vector<int> place(city.Lanes().size(), -1);
    for (size_t i = 0; i < city.Lanes().size(); ++i) {
        const CityLane& lane = city.Lanes()[i];
        if (Driven(lane))
            place[i] =
                network.AddLane({.path = LanePath(lane.path.Points()), .speed = lane.speed, .turn = TurnOf(lane)});
    }
    for (size_t i = 0; i < city.Lanes().size(); ++i) {
        if (place[i] < 0) continue;
        for (int next : city.Lanes()[i].next)
            if (next >= 0 && place[next] >= 0) network.At(place[i]).next.push_back(place[next]);
    }
    for (const CityJunction& junction : city.Junctions()) {
        if (junction.kind != "signalled") continue;
        std::vector<std::vector<int>>& phases = made.junctionPhases.emplace_back();
        for (const JunctionApproach& approach : junction.approaches) {
            const int signal = network.AddSignal(Signal::Red);
            phases.push_back({signal});
            made.signalNames.push_back(junction.name + " " + approach.road);
            const Vec3 line = (approach.stopKerb + approach.stopMiddle) / 2.f;
            for (int lane : approach.lanes) {
                if (lane < 0 || place[lane] < 0) continue;
                Lane& waiting = network.At(place[lane]);
                waiting.stopAt = waiting.path.Project(line);
                waiting.signal = signal;
            }
        }
    }
    network.FindCrossings();
    network.FindNeighbours();
    return made;
}

}  // namespace kerbside
