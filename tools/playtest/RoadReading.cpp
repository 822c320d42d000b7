#include "playtest/RoadReading.h"

#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "game/rules/Hazards.h"
#include "game/rules/Signals.h"
#include "game/rules/SpeedCamera.h"
#include "game/rules/SpeedZones.h"
#include "game/rules/StopSigns.h"
#include "game/rules/TimedZones.h"
#include "game/rules/traffic/TrafficScene.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/LaneNetwork.h"
#include "playtest/NoGoZones.h"
#include "playtest/RoadUsers.h"

namespace kerbside {
namespace {

/// Metres between the samples of the route that are tested against each zone.
constexpr float SampleStep = 0.5f;
/// Shares of a zone's number that the autopilot keeps to, so that a wobble of the speed never breaks it.
constexpr float UnderLimit = 0.85f;
constexpr float OverMinimum = 1.15f;
/// Metres before a zone with a minimum from which the car gathers speed for it.
constexpr float FloorLead = 40;
/// Speed units (the HUD's read-out) are metres a second times this.
constexpr float Units = VehicleControl::SpeedUnit;
/// Metres short of a line where the nose stops.
constexpr float LineMargin = 1.2f;
/// Metres short of a keep-back zone behind a vehicle where the nose holds.
constexpr float KeepBackMargin = 2;
/// A yield line is obeyed below this share of its speed.
constexpr float YieldShare = 0.6f;
/// Metres before a level crossing's tracks where its stop line is painted, and metres of the route from it that count
/// as reaching it.
constexpr float CrossingLine = 5.6f;
constexpr float CrossingReach = 2;
/// Metres from a town stop line's middle within which the route crosses it, and the least cosine between the route
/// and the lane there for the line to face the car.
constexpr float TownLineReach = 1.5f;
constexpr float TownLineAlong = 0.8f;

template <class T>
std::vector<Ref<T>> Running(const std::vector<Ref<T>>& known) {
    std::vector<Ref<T>> running;
    for (const Ref<T>& found : known)
        if (found && found->IsRunning()) running.push_back(found);
    return running;
}

}  // namespace

RoadReading::RoadReading(const Route& route, const LaneGraph& graph, Ref<Object> car, float carLength)
    : route(route),
      graph(graph),
      zones{EveryOfType<SpeedLimits>(),      EveryOfType<MultipleSpeedLimit>(),  EveryOfType<MinSpeedLimit>(),
            EveryOfType<MinMaxSpeedLimit>(), EveryOfType<BridgeSpeedLimit>(),    EveryOfType<PhotoEnforced_Trigger>(),
            EveryOfType<StopSign>(),         EveryOfType<StopSign1>(),           EveryOfType<TrafficSignalTrigger>(),
            EveryOfType<TrafficDetector>(),  EveryOfType<TrainSignal_Trigger>(), EveryOfType<OpenBridge_Trigger>(),
            EveryOfType<NoZoneTrigger>(),    EveryOfType<EmergencySignal>()},
      car(std::move(car)),
      nose(carLength / 2) {
    FindTownLines();
}

void RoadReading::FindTownLines() {
    for (const Ref<TownTraffic>& town : EveryOfType<TownTraffic>())
        if (town && town->Network()) townLanes = town->Network();
    if (!townLanes) return;
    for (int index = 0; index < townLanes->LaneCount(); ++index) {
        const Lane& lane = townLanes->At(index);
        if (lane.signal < 0 || lane.stopAt < 0) continue;
        const Vec3 line = lane.path.PointAt(lane.stopAt), way = lane.path.DirectionAt(lane.stopAt);
        for (float at = 0; at <= route.path.Length(); at += SampleStep) {
            if (Distance(Flat(route.path.PointAt(at)), Flat(line)) > TownLineReach) continue;
            if (Dot(route.path.DirectionAt(at), way) < TownLineAlong) continue;
            townLines.push_back({lane.signal, at - nose});
            break;
        }
    }
}

std::optional<float> RoadReading::Entry(const Object& zone, float along, float reach) const {
    const Ref<BoxCollider> box = zone.Get<BoxCollider>();
    if (!box || !box->IsRunning()) return std::nullopt;
    for (float at = along - 2 * nose; at <= along + reach; at += SampleStep) {
        const float centre = std::max(at, 0.f);
        const bool touches = InsideZone(zone, route.path.PointAt(centre + nose)) ||
                             (at < along + SampleStep && InsideZone(zone, route.path.PointAt(centre)));
        if (touches) return std::max(at, along);
    }
    return std::nullopt;
}

void RoadReading::ReadZones(std::vector<Limit>& limits, float along, float reach) const {
    const auto cap = [&](const Component& zone, float speedUnits, const char* why) {
        if (const auto at = Entry(zone.Owner(), along, reach)) limits.push_back({*at, speedUnits / Units, why});
    };
    for (const auto& zone : Running(zones.speedLimits))
        cap(*zone, static_cast<float>(zone->speedLimit) / 1.3f * UnderLimit, "speed limit");
    for (const auto& zone : Running(zones.multipleLimits))
        cap(*zone, static_cast<float>(zone->speedLimit) / 1.3f * UnderLimit, "speed limit");
    for (const auto& zone : Running(zones.bands))
        cap(*zone, static_cast<float>(zone->maxSpeedLimit) / 2 * UnderLimit, "speed band");
    for (const auto& zone : Running(zones.bridges))
        cap(*zone, static_cast<float>(zone->speedLimit) * UnderLimit, "bridge limit");
    for (const auto& zone : Running(zones.cameras))
        cap(*zone, static_cast<float>(zone->allowedSpeedLimit) * UnderLimit, "speed camera");
}

void RoadReading::ReadKeepBack(std::vector<Limit>& limits, float along, float reach) const {
    const auto keepOut = [&](const Component& zone) {
        if (const auto at = Entry(zone.Owner(), along, reach))
            limits.push_back({std::max(along, *at - KeepBackMargin), 0, "keeping back"});
    };
    for (const auto& zone : Running(zones.keepBehindTrucks)) keepOut(*zone);
    for (const auto& zone : Running(zones.keepBehindCalls)) keepOut(*zone);
}

RoadReading::Floor RoadReading::FloorAt(float along) const {
    Floor floor;
    const auto keepAbove = [&](const Component& zone, float speedUnits, bool box) {
        const auto entry = Entry(zone.Owner(), along, FloorLead);
        if (!entry) return;
        floor.from = floor.speed > 0 ? std::min(floor.from, *entry) : *entry;
        floor.speed = std::max(floor.speed, speedUnits / Units * OverMinimum);
        floor.until = std::max(floor.until, Exit(zone.Owner(), along));
        floor.box |= box;
    };
    for (const auto& zone : Running(zones.minimums))
        keepAbove(*zone, static_cast<float>(zone->speedLimit) / 1.3f, zone->isDontBlockRoad);
    for (const auto& zone : Running(zones.bands))
        keepAbove(*zone, static_cast<float>(zone->minSpeedLimit) / 2, zone->isDontBlockRoad);
    return floor;
}

float RoadReading::Exit(const Object& zone, float along) const {
    bool entered = false;
    const float end = route.path.Length();
    for (float at = std::max(0.f, along - nose); at <= end; at += SampleStep) {
        const bool inside = InsideZone(zone, route.path.PointAt(at));
        if (inside) entered = true;
        if (entered && !inside) return at + nose;
    }
    return end;
}

void RoadReading::ReadLines(std::vector<Limit>& limits, float along, float reach) const {
    // A stop line stays until the car has stopped in the zone before it; a give-way zone wants the car slow in it. A
    // line that the nose is already over is past stopping for: held there, the car would stand on it for ever.
    for (const auto& zone : Running(zones.stopSigns)) {
        if (zone->isStopper) continue;
        if (zone->isYieldStopSign) {
            if (const auto at = Entry(zone->Owner(), along, reach))
                limits.push_back({*at, zone->YieldSpeed * YieldShare / Units, "give way"});
            continue;
        }
        if (!zone->myChild || !zone->myChild->IsActive()) continue;
        if (const auto at = Entry(*zone->myChild, along, reach); at && *at > along)
            limits.push_back({*at - LineMargin, 0, "stop sign", true, true});
    }
    for (const auto& zone : Running(zones.stopLines)) {
        if (zone->isStopper || !zone->myChild || !zone->myChild->IsActive()) continue;
        if (zone->isYieldStopSign) {
            if (const auto at = Entry(zone->Owner(), along, reach))
                limits.push_back({*at, 20 * YieldShare / Units, "give way"});
            continue;
        }
        if (const auto at = Entry(*zone->myChild, along, reach); at && *at > along)
            limits.push_back({*at - LineMargin, 0, "stop line", true, true});
    }
}

std::optional<float> RoadReading::GreenLeft(const TrafficSignalTrigger& judge) const {
    const Ref<Object> judges = judge.Owner().Parent();
    const Ref<Object> light = judges ? judges->Parent() : nullptr;
    const Ref<TrafficSignal> cycle = light ? light->Get<TrafficSignal>() : nullptr;
    if (!cycle) return std::nullopt;
    const float since = greenSince.try_emplace(&judge, Time::Now()).first->second;
    return std::max(0.f, cycle->GreenLightTime - (Time::Now() - since));
}

void RoadReading::ReadSignals(std::vector<Limit>& limits, float along, float reach) const {
    // Every light is watched, near or far, so that a green is timed from when it came on.
    for (const auto& judge : zones.signals) {
        if (judge && !judge->IsRunning()) greenSince.erase(judge.Get());
        if (judge && judge->IsRunning() && judge->signalType == SignalLight::GREEN)
            greenSince.try_emplace(judge.Get(), Time::Now());
    }
    for (const auto& judge : Running(zones.signals)) {
        const auto at = Entry(judge->Owner(), along, reach);
        if (!at) continue;
        // A judge only watches traffic that runs along its right axis; a light for the cross street is not ours.
        if (Dot(route.path.DirectionAt(*at + nose), judge->Owner().Right()) <= 0.8f) continue;
        if (judge->signalType == SignalLight::GREEN) {
            if (const auto left = GreenLeft(*judge))
                limits.push_back({*at - LineMargin, 0, "green ending", false, false, *left});
            continue;
        }
        const bool amber = judge->signalType == SignalLight::YELLOW;
        limits.push_back({*at - LineMargin, 0, amber ? "amber light" : "red light", !amber});
    }
    // A red-light pair's marking detector is switched on only while its lamp is red; it watches its own lane's way.
    for (const auto& mark : Running(zones.redLightPairs)) {
        if (!mark->detect) continue;
        const auto at = Entry(mark->Owner(), along, reach);
        if (!at || Dot(route.path.DirectionAt(*at + nose), mark->Owner().Forward()) <= 0.8f) continue;
        limits.push_back({*at - LineMargin, 0, "red light"});
    }
}

void RoadReading::ReadCrossings(std::vector<Limit>& limits, float along, float reach) const {
    for (const auto& crossing : Running(zones.crossings)) {
        const bool lit = std::ranges::any_of(crossing->RedSignalObjects,
                                             [](const Ref<Object>& lamp) { return lamp && lamp->IsActiveSelf(); });
        if (!lit) continue;
        const Object& owner = crossing->Owner();
        const Vec3 line = Flat(owner.PointToWorld(Vec3(0, 0, -CrossingLine)));
        for (float at = along; at <= along + reach; at += SampleStep) {
            if (Distance(Flat(route.path.PointAt(at)), line) > CrossingReach) continue;
            // The line is for traffic coming along the crossing's own way; the far line is the other lane's.
            if (Dot(route.path.DirectionAt(at), owner.Forward()) > 0.8f)
                limits.push_back({std::max(along, at - nose - LineMargin), 0, "level crossing"});
            break;
        }
    }
}

void RoadReading::ReadTownSignals(std::vector<Limit>& limits, float along, float reach) const {
    // Only lines that the nose has not yet reached: a light that changes with the car over its line is driven through.
    for (const TownLine& line : townLines) {
        if (line.at < along || line.at > along + reach) continue;
        const Signal state = townLanes->SignalState(line.signal);
        if (state == Signal::Green) continue;
        const bool amber = state == Signal::Yellow;
        limits.push_back({line.at - LineMargin, 0, amber ? "town amber light" : "town red light", !amber});
    }
}

std::vector<Limit> RoadReading::Ahead(float along, float reach, bool rules, const RoadUsers& users) const {
    std::vector<Limit> limits;
    users.Read(limits, route, graph, along, reach, nose, rules);
    if (!rules) return limits;
    ReadZones(limits, along, reach);
    ReadLines(limits, along, reach);
    ReadSignals(limits, along, reach);
    ReadCrossings(limits, along, reach);
    ReadDrawbridges(limits, along, reach);
    ReadTownSignals(limits, along, reach);
    ReadKeepBack(limits, along, reach);
    return limits;
}

}  // namespace kerbside
