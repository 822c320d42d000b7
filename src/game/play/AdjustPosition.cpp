/*
 * Places its object at a random spawn point on creation, then lifts it at start. The list built in
 * OnCreate also serves later callers of GetRandomSpawnPoint.
 */
#include "game/play/AdjustPosition.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

void CollectUnder(const Object& parent, std::vector<Ref<Object>>& into) {
    for (const Ref<Object>& child : parent.Children()) {
        into.push_back(child);
        CollectUnder(*child, into);
    }
}

}  // namespace

void AdjustPosition::Describe(Type<AdjustPosition>& type) {
    type.Field("SpawnPositions", &AdjustPosition::SpawnPositions).Field("posy", &AdjustPosition::posy);
}

void AdjustPosition::OnCreate() {
    // Set before the early returns, so callers find the instance even without points and get its
    // own object back.
    instance = this;
    if (!SpawnPositions) return;
    SpawnPoints = {SpawnPositions};
    CollectUnder(*SpawnPositions, SpawnPoints);
    if (SpawnPoints.size() < 2) return;
    const Object& point = GetRandomSpawnPoint();
    Owner().SetPosition(point.Position());
    Owner().SetRotation(point.Rotation());
}

void AdjustPosition::OnStart() { Owner().SetPosition(Owner().Position() + Vec3(0, posy, 0)); }

Object& AdjustPosition::GetRandomSpawnPoint() {
    // Entry 0 is the parent of the points, not a point.
    if (SpawnPoints.size() < 2) return Owner();
    // Relies on Range leaving out its upper bound: with four entries the index is 1, 2 or 3.
    const Ref<Object>& point = SpawnPoints[static_cast<size_t>(Random::Range(1, static_cast<int>(SpawnPoints.size())))];
    return point ? *point : Owner();
}

}  // namespace kerbside
