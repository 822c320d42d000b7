#include "playtest/NoGoZones.h"

#include "engine/physics/Colliders.h"
#include "game/city/LaneGraph.h"
#include "game/rules/LaneZones.h"
#include "game/rules/OneWay.h"
#include "game/rules/SpecialZones.h"
#include "game/rules/Tips.h"

namespace kerbside {
namespace {

/// Metres between the points of a lane that are tested, and metres round a zone that a car on the lane's middle
/// would still touch it within: half a car's width and a little.
constexpr float Step = 1;
constexpr float CarReach = 1.2f;

template <class T>
void AddRunning(std::vector<Ref<Object>>& boxes) {
    for (const Ref<T>& zone : EveryOfType<T>())
        if (zone->IsRunning()) boxes.push_back(&zone->Owner());
}

}  // namespace

bool InsideZone(const Object& zone, Vec3 point, float margin) {
    const Ref<BoxCollider> box = zone.Get<BoxCollider>();
    if (!box || !box->IsRunning()) return false;
    const Vec3 local = zone.PointToLocal(point) - box->Center();
    const Vec3 half = box->Size() * 0.5f + Vec3(margin);
    return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

NoGoZones::NoGoZones(bool heavy) {
    for (const Ref<OneWay>& zone : Object::FindAllOfType<OneWay>()) {
        // Stop lines are the stop signs' business, and guards only hold their zone.
        if (!zone->IsRunning() || zone->isStopSign || zone->isTrigger) continue;
        Zone entry{.box = &zone->Owner()};
        for (const Ref<OneWay>& guard : zone->Owner().GetAllInChildren<OneWay>())
            if (guard->isTrigger) entry.guards.push_back(&guard->Owner());
        zones.push_back(std::move(entry));
    }
    std::vector<Ref<Object>> boxes;
    AddRunning<DoubleLine>(boxes);
    AddRunning<UTurn>(boxes);
    AddRunning<RestrictedArea>(boxes);
    AddRunning<ColliderGeneric>(boxes);
    if (!heavy) AddRunning<HOVL>(boxes);
    for (const Ref<Object>& box : boxes) zones.push_back({.box = box});
}

bool NoGoZones::Crosses(const CityLane& lane) const {
    for (const Zone& zone : zones) {
        bool held = false;
        for (float at = 0; at <= lane.path.Length(); at += Step) {
            const Vec3 point = lane.path.PointAt(at);
            held |=
                std::ranges::any_of(zone.guards, [&](const Ref<Object>& guard) { return InsideZone(*guard, point); });
            if (!held && InsideZone(*zone.box, point, CarReach)) return true;
        }
    }
    return false;
}

}  // namespace kerbside
