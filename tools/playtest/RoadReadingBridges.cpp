// What the autopilot reads of a drawbridge: the lamps that its opening lights, and the line it is held at meanwhile.
#include "engine/physics/Colliders.h"
#include "game/rules/Hazards.h"
#include "playtest/RoadReading.h"

namespace kerbside {
namespace {

/// Metres before the near hinge where the bridge's stop line is painted, and metres of the route from it that count
/// as reaching it.
constexpr float BridgeLine = 10;
constexpr float BridgeReach = 2;
/// The least cosine between the route and the bridge's way for its line to face the car.
constexpr float BridgeAlong = 0.8f;

/// An opening lights the sign's lamps from its first moment to its last, when the leaves are down and the arm up.
bool Opening(const Object& bridge) {
    const Ref<Object> lamp = bridge.FindChild("Sign/Left");
    return lamp && lamp->IsActiveSelf();
}

}  // namespace

void RoadReading::ReadDrawbridges(std::vector<Limit>& limits, float along, float reach) const {
    for (const Ref<OpenBridge_Trigger>& approach : zones.drawbridges) {
        if (!approach || !approach->Owner().Parent()) continue;
        const Object& bridge = *approach->Owner().Parent();
        if (!Opening(bridge)) continue;
        const Vec3 line = Flat(bridge.PointToWorld(Vec3(0, 0, -BridgeLine)));
        for (float at = along; at <= along + reach; at += 0.5f) {
            if (Distance(Flat(route.path.PointAt(at)), line) > BridgeReach) continue;
            if (Dot(route.path.DirectionAt(at), bridge.Forward()) > BridgeAlong)
                limits.push_back({std::max(along, at - nose - 1.2f), 0, "drawbridge"});
            break;
        }
    }
}

}  // namespace kerbside
