#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "playtest/RoutePlanner.h"

namespace kerbside {

class BridgeSpeedLimit;
class EmergencySignal;
class LaneGraph;
class LaneNetwork;
class MinMaxSpeedLimit;
class MinSpeedLimit;
class MultipleSpeedLimit;
class NoZoneTrigger;
class OpenBridge_Trigger;
class PhotoEnforced_Trigger;
class RoadUsers;
class SpeedLimits;
class StopSign;
class StopSign1;
class TrafficDetector;
class TrafficSignalTrigger;
class TrainSignal_Trigger;

/// Something on the route ahead that the car must be no faster than `speed` for, from `at` metres along it.
struct Limit {
    float at = 0;     ///< metres along the route of the car's centre when its nose reaches it
    float speed = 0;  ///< metres a second; 0 to stop short of it
    std::string why;
    bool firm = true;   ///< false for an amber light, which the car goes through when it cannot stop in time
    bool line = false;  ///< a stop line, where the car must come to rest even once the line has lifted
    /// s from now after which it holds, for a green light that will turn red; a car that is over the line by then
    /// need not stop
    float from = 0;
};

/// What the autopilot reads of the road along its route: the rule zones and what their numbers ask, stop and give-way
/// lines, the lamps of signals, and other cars and people in the way. It only looks; it never changes them.
class RoadReading {
public:
    RoadReading(const Route& route, const LaneGraph& graph, Ref<Object> car, float carLength);

    /// Limits met from `along` metres over the next `reach`; `rules` false keeps only the road users that the car
    /// would run into.
    std::vector<Limit> Ahead(float along, float reach, bool rules, const RoadUsers& users) const;
    /// A speed that a zone the car is in, or is about to enter, asks it to keep above.
    struct Floor {
        float speed = 0;   ///< metres a second; 0 for none
        float until = 0;   ///< metres along the route of the car's centre when its tail has left the zone
        float from = 0;    ///< metres along the route of the car's centre when its nose enters the zone
        bool box = false;  ///< a box junction, which must not be blocked: entered only when its exit is clear
    };
    Floor FloorAt(float along) const;

private:
    /// The first metres along the route, from `along` over `reach`, at which the car's nose is inside the box.
    std::optional<float> Entry(const Object& zone, float along, float reach) const;
    /// The metres along the route, past `along`, at which the car's tail leaves the box it is in or about to enter.
    float Exit(const Object& zone, float along) const;
    void ReadZones(std::vector<Limit>& limits, float along, float reach) const;
    void ReadLines(std::vector<Limit>& limits, float along, float reach) const;
    void ReadSignals(std::vector<Limit>& limits, float along, float reach) const;
    /// s until a lesson light's green, seen on, turns red.
    std::optional<float> GreenLeft(const TrafficSignalTrigger& judge) const;
    /// Level crossings whose lamps are lit hold the car at their line until the train has gone and they go dark.
    void ReadCrossings(std::vector<Limit>& limits, float along, float reach) const;
    /// Drawbridges whose lamps are lit hold the car at their line until the leaves are down and the arm is up.
    void ReadDrawbridges(std::vector<Limit>& limits, float along, float reach) const;
    /// The stretch behind a lorry or an emergency vehicle that must not be followed in is kept out of, as it moves.
    void ReadKeepBack(std::vector<Limit>& limits, float along, float reach) const;
    void FindTownLines();
    void ReadTownSignals(std::vector<Limit>& limits, float along, float reach) const;

    /// The lesson's rule zones, read once for the route; each is judged only while it is running.
    struct Zones {
        std::vector<Ref<SpeedLimits>> speedLimits;
        std::vector<Ref<MultipleSpeedLimit>> multipleLimits;
        std::vector<Ref<MinSpeedLimit>> minimums;
        std::vector<Ref<MinMaxSpeedLimit>> bands;
        std::vector<Ref<BridgeSpeedLimit>> bridges;
        std::vector<Ref<PhotoEnforced_Trigger>> cameras;
        std::vector<Ref<StopSign>> stopSigns;
        std::vector<Ref<StopSign1>> stopLines;
        std::vector<Ref<TrafficSignalTrigger>> signals;
        std::vector<Ref<TrafficDetector>> redLightPairs;
        std::vector<Ref<TrainSignal_Trigger>> crossings;
        std::vector<Ref<OpenBridge_Trigger>> drawbridges;
        std::vector<Ref<NoZoneTrigger>> keepBehindTrucks;
        std::vector<Ref<EmergencySignal>> keepBehindCalls;
    };

    /// A stop line of the town's own traffic lights that the route crosses going its way.
    struct TownLine {
        int signal;
        float at;  ///< metres along the route of the car's centre when its nose reaches the line
    };

    const Route& route;
    const LaneGraph& graph;
    Zones zones;
    /// When each lesson light's green was first seen: it turns red with no amber once its green time is up.
    mutable std::map<const TrafficSignalTrigger*, float> greenSince;
    std::shared_ptr<const LaneNetwork> townLanes;  ///< the lanes of the town's traffic, whose signals it reads
    std::vector<TownLine> townLines;
    Ref<Object> car;
    float nose;  ///< metres from the car's centre to its front
};

}  // namespace kerbside
