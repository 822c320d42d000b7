#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kits/paths/LaneNetwork.h"

namespace kerbside {

class LaneGraph;

/// The lanes that traffic drives, from the town's baked lane graph: roads and the ways through junctions, with a stop
/// line and a signal on every approach to a signalled junction, and the lanes that cross each other found. Bike and
/// parking lanes are left out.
struct TrafficLanes {
    std::shared_ptr<LaneNetwork> network;
    /// Per signalled junction, its phases: each approach goes in turn, as its lamp is its own.
    std::vector<std::vector<std::vector<int>>> junctionPhases;
    /// Per signal, its junction and road as the town names its lamp: "C3 MarketStreet" for "Signal C3 MarketStreet".
    std::vector<std::string> signalNames;
};

TrafficLanes MakeTrafficLanes(const LaneGraph& city);

}  // namespace kerbside
