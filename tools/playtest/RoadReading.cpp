#include "playtest/RoadReading.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "game/rules/Signals.h"
#include "game/rules/SpeedCamera.h"
#include "game/rules/SpeedZones.h"
#include "game/rules/StopSigns.h"
#include "game/vehicle/VehicleControl.h"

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
/// Metres kept from the nose to the centre of another road user ahead, and how close beside the route it counts.
constexpr float FollowGap = 3.5f;
constexpr float InTheWay = 2.3f;
/// A yield line is obeyed below this share of its speed.
constexpr float YieldShare = 0.6f;

bool InsideBox(const Object& zone, const BoxCollider& box, Vec3 point) {
    const Vec3 local = zone.PointToLocal(point) - box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

template <class T>
std::vector<Ref<T>> Running() {
    std::vector<Ref<T>> running;
    for (const Ref<T>& found : Object::FindAllOfType<T>())
        if (found->IsRunning()) running.push_back(found);
    return running;
}

}  // namespace

RoadReading::RoadReading(const Route& route, Ref<Object> car, float carLength)
    : route(route), car(std::move(car)), nose(carLength / 2) {}

std::optional<float> RoadReading::Entry(const Object& zone, float along, float reach) const {
    const Ref<BoxCollider> box = zone.Get<BoxCollider>();
    if (!box || !box->IsRunning()) return std::nullopt;
    for (float at = along - 2 * nose; at <= along + reach; at += SampleStep) {
        const float centre = std::max(at, 0.f);
        const bool touches = InsideBox(zone, *box, route.path.PointAt(centre + nose)) ||
                             (at < along + SampleStep && InsideBox(zone, *box, route.path.PointAt(centre)));
        if (touches) return std::max(at, along);
    }
    return std::nullopt;
}

void RoadReading::ReadZones(std::vector<Limit>& limits, float along, float reach) const {
    const auto cap = [&](const Component& zone, float speedUnits, const char* why) {
        if (const auto at = Entry(zone.Owner(), along, reach)) limits.push_back({*at, speedUnits / Units, why});
    };
    for (const auto& zone : Running<SpeedLimits>())
        cap(*zone, static_cast<float>(zone->speedLimit) / 1.3f * UnderLimit, "speed limit");
    for (const auto& zone : Running<MultipleSpeedLimit>())
        cap(*zone, static_cast<float>(zone->speedLimit) / 1.3f * UnderLimit, "speed limit");
    for (const auto& zone : Running<MinMaxSpeedLimit>())
        cap(*zone, static_cast<float>(zone->maxSpeedLimit) / 2 * UnderLimit, "speed band");
    for (const auto& zone : Running<BridgeSpeedLimit>())
        cap(*zone, static_cast<float>(zone->speedLimit) * UnderLimit, "bridge limit");
    for (const auto& zone : Running<PhotoEnforced_Trigger>())
        cap(*zone, static_cast<float>(zone->allowedSpeedLimit) * UnderLimit, "speed camera");
}

float RoadReading::Floor(float along) const {
    float floor = 0;
    const auto keepAbove = [&](const Component& zone, float speedUnits) {
        if (Entry(zone.Owner(), along, 8)) floor = std::max(floor, speedUnits / Units * OverMinimum);
    };
    for (const auto& zone : Running<MinSpeedLimit>()) keepAbove(*zone, static_cast<float>(zone->speedLimit) / 1.3f);
    for (const auto& zone : Running<MinMaxSpeedLimit>()) keepAbove(*zone, static_cast<float>(zone->minSpeedLimit) / 2);
    return floor;
}

void RoadReading::ReadLines(std::vector<Limit>& limits, float along, float reach) const {
    // A stop line stays until the car has stopped in the zone before it; a give-way zone wants the car slow in it.
    for (const auto& zone : Running<StopSign>()) {
        if (zone->isStopper) continue;
        if (zone->isYieldStopSign) {
            if (const auto at = Entry(zone->Owner(), along, reach))
                limits.push_back({*at, zone->YieldSpeed * YieldShare / Units, "give way"});
            continue;
        }
        if (!zone->myChild || !zone->myChild->IsActive()) continue;
        if (const auto at = Entry(*zone->myChild, along, reach)) limits.push_back({*at - LineMargin, 0, "stop sign"});
    }
    for (const auto& zone : Running<StopSign1>()) {
        if (zone->isStopper || !zone->myChild || !zone->myChild->IsActive()) continue;
        if (zone->isYieldStopSign) {
            if (const auto at = Entry(zone->Owner(), along, reach))
                limits.push_back({*at, 20 * YieldShare / Units, "give way"});
            continue;
        }
        if (const auto at = Entry(*zone->myChild, along, reach)) limits.push_back({*at - LineMargin, 0, "stop line"});
    }
}

void RoadReading::ReadSignals(std::vector<Limit>& limits, float along, float reach) const {
    for (const auto& judge : Running<TrafficSignalTrigger>()) {
        if (judge->signalType == SignalLight::GREEN) continue;
        const auto at = Entry(judge->Owner(), along, reach);
        if (!at) continue;
        // A judge only watches traffic that runs along its right axis; a light for the cross street is not ours.
        if (Dot(route.path.DirectionAt(*at + nose), judge->Owner().Right()) <= 0.8f) continue;
        const bool amber = judge->signalType == SignalLight::YELLOW;
        limits.push_back({*at - LineMargin, 0, amber ? "amber light" : "red light", !amber});
    }
}

void RoadReading::ReadRoadUsers(std::vector<Limit>& limits, float along, float reach) const {
    std::vector<Vec3> others;
    for (const Ref<Rigidbody>& body : Running<Rigidbody>()) {
        if (car && body->Owner().IsWithin(*car)) continue;
        others.push_back(body->Owner().Position());
    }
    for (const Ref<Object>& other : Object::FindAllWithTag("ai")) others.push_back(other->Position());
    for (const Vec3& other : others) {
        for (float at = along; at <= along + reach; at += SampleStep) {
            if (Distance(Flat(route.path.PointAt(at)), Flat(other)) > InTheWay) continue;
            limits.push_back({std::max(along, at - nose - FollowGap), 0, "road user"});
            break;
        }
    }
}

std::vector<Limit> RoadReading::Ahead(float along, float reach, bool rules) const {
    std::vector<Limit> limits;
    ReadRoadUsers(limits, along, reach);
    if (!rules) return limits;
    ReadZones(limits, along, reach);
    ReadLines(limits, along, reach);
    ReadSignals(limits, along, reach);
    return limits;
}

}  // namespace kerbside
