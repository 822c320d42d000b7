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
    /// Per lane of the network, its map part and its name there: "Homes:SchoolRoad/0/1".
    std::vector<std::string> laneIds;
};

TrafficLanes MakeTrafficLanes(const LaneGraph& city);

/// One map part's traffic lanes ("city/Homes/Traffic"), with the roads out to its seams, where it meets the next.
struct DistrictLanes {
    struct Seam {
        std::string node;
        Vec3 at{0};
        std::string marker;      ///< the object in the map part that stands at the seam: it is loaded while this is
        std::vector<int> lanes;  ///< the lanes of the road out to the seam, places in the graph
    };
    std::string name;
    std::shared_ptr<const LaneGraph> graph;
    std::shared_ptr<const LaneGraph> alone;  ///< the part's lanes without the roads out to its seams
    std::vector<Seam> seams;

    /// Null when the map part has no such file.
    static std::shared_ptr<const DistrictLanes> Load(const std::string& district);
};

/// The lanes of the map parts loaded at once, joined where two of them meet: the road out to a seam carries traffic
/// on into the part beyond, and is left out, with the ways into it, where nothing lies beyond.
TrafficLanes MakeTrafficLanes(const std::vector<std::shared_ptr<const DistrictLanes>>& districts);

}  // namespace kerbside
