#include "kits/traffic/RestingCars.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "kits/paths/LaneNetwork.h"
#include "kits/paths/PathFollower.h"

namespace kerbside {
namespace {

constexpr float RestRoom = 15;       ///< metres beyond `beyond` that a car must be before it rests
constexpr float CalmSeconds = 1.5f;  ///< a car rests only once it has been fit to for this long
constexpr float CarReach = 3;        ///< metres from a car's origin to the farthest point of its body
/// Metres round a car's body that must be out of every camera's view: wider for it to rest than to stay resting, so
/// that it is woken before it can come into view, and does not rest and wake by turns at the edge of the view.
constexpr float RestSightMargin = 12, WakeSightMargin = 6;
constexpr float LevelUp = 0.95f;     ///< the least upward share of its up axis for a car to be calm
constexpr float MostBounce = 0.5f;   ///< metres a second up or down: still settling on its springs
constexpr float MostOffLine = 0.6f;  ///< metres off its lane's line; a glide would snap it back by as much
constexpr float MostSpin = 0.5f;     ///< radians a second about a level axis: pitching or rolling

bool HasWheels(const Object& car) { return static_cast<bool>(car.GetInChildren<WheelCollider>()); }

}  // namespace

void RestingCars::Update(const std::vector<Ref<PathFollower>>& cars, const std::vector<Ref<Object>>& obstacles,
                         const LaneNetwork& graph, float seconds) {
    Track(cars);
    if (beyond <= 0 && std::ranges::none_of(tracked, &Car::resting)) return;
    LookThroughCameras();
    for (Car& car : tracked) {
        const PathFollower& follower = *car.follower;
        const Object& owner = follower.Owner();
        const float away = Nearest(owner, obstacles);
        if (car.resting) {
            if (beyond <= 0 || away < beyond || follower.crashed || follower.Held() || InSight(owner, WakeSightMargin))
                SetResting(car, false);
            continue;
        }
        const bool fit =
            beyond > 0 && away > beyond + RestRoom && Calm(follower, graph) && !InSight(owner, RestSightMargin);
        car.calm = fit ? car.calm + seconds : 0;
        if (car.calm >= CalmSeconds) SetResting(car, true);
    }
}

bool RestingCars::IsResting(const PathFollower& car) const {
    return std::ranges::any_of(tracked, [&](const Car& kept) { return kept.follower.Get() == &car && kept.resting; });
}

/// Keeps one entry for each of the traffic's cars that runs on wheels; cars built to glide are none of its business.
void RestingCars::Track(const std::vector<Ref<PathFollower>>& cars) {
    std::erase_if(tracked, [](const Car& car) { return !car.follower; });
    for (const Ref<PathFollower>& car : cars) {
        if (!car || std::ranges::any_of(tracked, [&](const Car& kept) { return kept.follower == car; })) continue;
        const Ref<Rigidbody> body = car->Owner().Get<Rigidbody>();
        if (body && !body->IsKinematic() && HasWheels(car->Owner())) tracked.push_back({.follower = car});
    }
}

void RestingCars::LookThroughCameras() {
    sights.clear();
    if (const DrawList* list = DrawList::Find())
        for (const Camera* camera : list->Cameras()) sights.push_back({camera, Frustum(camera->WorldToClip())});
}

bool RestingCars::InSight(const Object& car, float margin) const {
    const Bounds box = Bounds::Around(car.Position(), Vec3(2 * (CarReach + margin)));
    return std::ranges::any_of(sights,
                               [&](const Sight& sight) { return sight.camera->Sees(box, car.Layer(), sight.frustum); });
}

float RestingCars::Nearest(const Object& car, const std::vector<Ref<Object>>& obstacles) const {
    float nearest = INFINITY;
    for (const Ref<Object>& obstacle : obstacles)
        if (obstacle && obstacle->IsActive())
            nearest = std::min(nearest, Distance(Flat(obstacle->Position()), Flat(car.Position())));
    return nearest;
}

/// Driving steadily on its lane, on its wheels: a glide from here goes on as its wheels would.
bool RestingCars::Calm(const PathFollower& car, const LaneNetwork& graph) {
    const Object& owner = car.Owner();
    const Ref<Rigidbody> body = owner.Get<Rigidbody>();
    if (!body || body->IsKinematic() || body->Constraints() != Freeze::None || car.crashed || car.Held() ||
        car.LaneIndex() < 0)
        return false;
    if (owner.Up().y < LevelUp || std::abs(body->Velocity().y) > MostBounce ||
        Length(Flat(body->AngularVelocity())) > MostSpin)
        return false;
    return car.FromLane() >= 0 || std::abs(graph.At(car.LaneIndex()).path.Sideways(owner.Position())) < MostOffLine;
}

void RestingCars::SetResting(Car& car, bool rest) {
    car.resting = rest;
    car.calm = 0;
    if (const Ref<Rigidbody> body = car.follower->Owner().Get<Rigidbody>()) body->SetKinematic(rest);
}

}  // namespace kerbside
