#include "game/devtools/ColliderCheck.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "game/play/MainParker.h"

namespace kerbside {
namespace {

constexpr float ProbeDepth = 100;          ///< m below the box's centre where the reach is measured from
constexpr float LowestCentre = 1;          ///< m: a box centre below this misses a car's body
constexpr float HighestBayCentre = 1.18f;  ///< m: a bay corner centred higher passes over a low car
/// m: a box whose bottom stands on the road surface, as the bays' do, counts as reaching it.
constexpr float Slack = 0.05f;

Vec3 ClosestPointOf(const Bounds& box, Vec3 point) { return glm::clamp(point, box.min, box.max); }

}  // namespace

ColliderCheck CheckParkingCollider(MainParker& spot) {
    ColliderCheck check;
    check.parking = !spot._checkpoint;
    spot.Owner().SetActive(true);
    const Ref<ParkCheck> corner = spot.Owner().GetInChildren<ParkCheck>();
    const Ref<BoxCollider> box = corner ? corner->Owner().Get<BoxCollider>() : nullptr;
    if (!box) return check;
    check.found = true;
    const Bounds bounds = box->WorldBounds();
    const Vec3 centre = bounds.Center();
    const Vec3 probe = centre - Vec3(0, ProbeDepth, 0);
    check.reach = ProbeDepth - Distance(ClosestPointOf(bounds, probe), probe);
    const std::optional<RaycastHit> ground =
        Physics::Raycast({centre, Vec3(0, -1, 0)}, Physics::Unlimited, LayerMask::All(), QueryTriggers::Ignore);
    check.height = ground ? ground->distance : 0;
    check.highEnough = ground && check.height >= LowestCentre - Slack;
    check.reachesGround = ground && check.reach >= check.height - Slack;
    check.lowEnough = !check.parking || check.height <= HighestBayCentre;
    return check;
}

}  // namespace kerbside
