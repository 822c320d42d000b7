#pragma once

#include <memory>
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
};

TrafficLanes MakeTrafficLanes(const LaneGraph& city);

}  // namespace kerbside
