#include "kits/traffic/Traffic.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "kits/paths/PathFollower.h"

namespace kerbside {
namespace {

constexpr int SpawnTries = 4;  ///< random places tried in each step

}  // namespace

void Traffic::Describe(Type<Traffic>& type) {
    type.Field("carTemplate", &Traffic::carTemplate)
        .Field("focus", &Traffic::focus)
        .Field("carCount", &Traffic::carCount)
        .Field("spawnRadius", &Traffic::spawnRadius)
        .Field("nearestSpawn", &Traffic::nearestSpawn)
        .Field("removeRadius", &Traffic::removeRadius)
        .Field("spawnClearance", &Traffic::spawnClearance);
}

void Traffic::Adopt(PathFollower& car, int lane, float distance) {
    car.SetRoute(graph, lane, distance);
    cars.push_back(&car);
}

void Traffic::OnPhysicsStep() {
    if (!graph || Time::Delta() <= 0) return;
    std::erase_if(cars, [](const Ref<PathFollower>& car) { return !car; });
    for (TrafficLights& lights : junctions) lights.Advance(Time::Delta(), *graph);
    KeepAroundFocus();
    TellLeaders();
}

/// The nearest car ahead on the same lane, or on the lane this car takes next.
void Traffic::TellLeaders() {
    for (const Ref<PathFollower>& car : cars) {
        float gap = INFINITY, speed = 0;
        const float remaining = graph->At(car->LaneIndex()).path.Length() - car->Distance();
        for (const Ref<PathFollower>& other : cars) {
            if (other == car) continue;
            float ahead = INFINITY;
            if (other->LaneIndex() == car->LaneIndex() && other->Distance() > car->Distance())
                ahead = other->Distance() - car->Distance();
            else if (other->LaneIndex() == car->NextLane())
                ahead = remaining + other->Distance();
            if (ahead < gap) gap = ahead, speed = other->Speed();
        }
        car->SetLeader(gap, speed);
    }
}

bool Traffic::LaneClear(int lane, float distance) const {
    for (const Ref<PathFollower>& car : cars)
        if (car->LaneIndex() == lane && std::abs(car->Distance() - distance) < spawnClearance) return false;
    return true;
}

void Traffic::KeepAroundFocus() {
    if (!focus || !carTemplate || graph->LaneCount() == 0) return;
    const Vec3 centre = focus->Position();
    for (const Ref<PathFollower>& car : cars)
        if (Distance(Flat(car->Owner().Position()), Flat(centre)) > removeRadius) car->Owner().Destroy();
    std::erase_if(cars, [&](const Ref<PathFollower>& car) {
        return Distance(Flat(car->Owner().Position()), Flat(centre)) > removeRadius;
    });
    for (int attempt = 0; attempt < SpawnTries && static_cast<int>(cars.size()) < carCount; ++attempt) {
        const int lane = random.Range(0, graph->LaneCount());
        const Polyline& path = graph->At(lane).path;
        const float at = random.Range(0.f, path.Length());
        const float away = Distance(Flat(path.PointAt(at)), Flat(centre));
        if (away < nearestSpawn || away > spawnRadius || !LaneClear(lane, at)) continue;
        Object& copy = carTemplate->Instantiate(path.PointAt(at), LookRotation(Flat(path.DirectionAt(at))));
        copy.SetActive(true);
        if (const Ref<PathFollower> follower = copy.Get<PathFollower>()) Adopt(*follower, lane, at);
    }
}

}  // namespace kerbside
