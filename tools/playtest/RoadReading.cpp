#include "playtest/RoadReading.h"

#include "engine/physics/Colliders.h"
#include "game/rules/Hazards.h"
#include "game/rules/Signals.h"
#include "game/rules/SpeedCamera.h"
#include "game/rules/SpeedZones.h"
#include "game/rules/StopSigns.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/NoGoZones.h"
#include "playtest/RoadUsers.h"

namespace kerbside {
namespace {

/// Metres between the samples of the route that are tested against each zone.
constexpr float SampleStep = 0.5f;
/// Shares of a zone's number that the autopilot keeps to, so that a wobble of the speed never breaks it.
constexpr float UnderLimit = 0.85f;
constexpr float OverMinimum = 1.15f;
/// Speed units (the HUD's read-out) are metres a second times this.
constexpr float Units = VehicleControl::SpeedUnit;
/// Metres short of a line where the nose stops.
constexpr float LineMargin = 1.2f;
/// A yield line is obeyed below this share of its speed.
constexpr float YieldShare = 0.6f;
/// Metres before a level crossing's tracks where its stop line is painted, and metres of the route from it that count
/// as reaching it.
constexpr float CrossingLine = 5.6f;
constexpr float CrossingReach = 2;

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
      zones{EveryOfType<SpeedLimits>(),        EveryOfType<MultipleSpeedLimit>(), EveryOfType<MinSpeedLimit>(),
            EveryOfType<MinMaxSpeedLimit>(),   EveryOfType<BridgeSpeedLimit>(),   EveryOfType<PhotoEnforced_Trigger>(),
            EveryOfType<StopSign>(),           EveryOfType<StopSign1>(),          EveryOfType<TrafficSignalTrigger>(),
            EveryOfType<TrainSignal_Trigger>()},
      car(std::move(car)),
      nose(carLength / 2) {}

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

float RoadReading::Floor(float along) const {
    float floor = 0;
    const auto keepAbove = [&](const Component& zone, float speedUnits) {
        if (Entry(zone.Owner(), along, 8)) floor = std::max(floor, speedUnits / Units * OverMinimum);
    };
    for (const auto& zone : Running(zones.minimums)) keepAbove(*zone, static_cast<float>(zone->speedLimit) / 1.3f);
    for (const auto& zone : Running(zones.bands)) keepAbove(*zone, static_cast<float>(zone->minSpeedLimit) / 2);
    return floor;
}

void RoadReading::ReadLines(std::vector<Limit>& limits, float along, float reach) const {
    // A stop line stays until the car has stopped in the zone before it; a give-way zone wants the car slow in it.
    for (const auto& zone : Running(zones.stopSigns)) {
        if (zone->isStopper) continue;
        if (zone->isYieldStopSign) {
            if (const auto at = Entry(zone->Owner(), along, reach))
                limits.push_back({*at, zone->YieldSpeed * YieldShare / Units, "give way"});
            continue;
        }
        if (!zone->myChild || !zone->myChild->IsActive()) continue;
        if (const auto at = Entry(*zone->myChild, along, reach))
            limits.push_back({*at - LineMargin, 0, "stop sign", true, true});
    }
    for (const auto& zone : Running(zones.stopLines)) {
        if (zone->isStopper || !zone->myChild || !zone->myChild->IsActive()) continue;
        if (zone->isYieldStopSign) {
            if (const auto at = Entry(zone->Owner(), along, reach))
                limits.push_back({*at, 20 * YieldShare / Units, "give way"});
            continue;
        }
        if (const auto at = Entry(*zone->myChild, along, reach))
            limits.push_back({*at - LineMargin, 0, "stop line", true, true});
    }
}

void RoadReading::ReadSignals(std::vector<Limit>& limits, float along, float reach) const {
    for (const auto& judge : Running(zones.signals)) {
        if (judge->signalType == SignalLight::GREEN) continue;
        const auto at = Entry(judge->Owner(), along, reach);
        if (!at) continue;
        // A judge only watches traffic that runs along its right axis; a light for the cross street is not ours.
        if (Dot(route.path.DirectionAt(*at + nose), judge->Owner().Right()) <= 0.8f) continue;
        const bool amber = judge->signalType == SignalLight::YELLOW;
        limits.push_back({*at - LineMargin, 0, amber ? "amber light" : "red light", !amber});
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

std::vector<Limit> RoadReading::Ahead(float along, float reach, bool rules, const RoadUsers& users) const {
    std::vector<Limit> limits;
    users.Read(limits, route, graph, along, reach, nose, rules);
    if (!rules) return limits;
    ReadZones(limits, along, reach);
    ReadLines(limits, along, reach);
    ReadSignals(limits, along, reach);
    ReadCrossings(limits, along, reach);
    return limits;
}

}  // namespace kerbside
