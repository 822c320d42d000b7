/*
 * Turns a list of waypoints into a one-lane network at start and hands it to the car's
 * PathFollower, which does the driving. From then on this component sets only the follower's hold
 * and top speed, and each physics step works out from the distance travelled how many waypoints
 * are behind the car.
 */
#include "kits/paths/RouteDriver.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "kits/paths/LaneNetwork.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/Waypoints.h"

namespace kerbside {

void RouteDriver::Describe(Type<RouteDriver>& type) {
    type.Field("route", &RouteDriver::route)
        .Field("speed", &RouteDriver::speed)
        .Field("loop", &RouteDriver::loop)
        .Field("followSigns", &RouteDriver::followSigns)
        .Field("canStop", &RouteDriver::canStop)
        .Method("StopDriving", &RouteDriver::StopDriving)
        .Method("StartDriving", &RouteDriver::StartDriving);
}

int RouteDriver::WaypointCount() const { return route ? static_cast<int>(route->waypoints.size()) : 0; }

void RouteDriver::OnStart() {
    const Ref<PathFollower> follower = Owner().Get<PathFollower>();
    if (!follower || !route) return;
    const std::vector<Vec3> points = route->Points();
    LanePath path = PathThrough(points, loop);
    // Returning here leaves `marks` and `lanes` unset, so OnPhysicsStep does nothing.
    if (path.Points().empty()) return;
    // Measured before `path` is moved into the lane below.
    for (Vec3 point : points) marks.push_back(path.Project(point));
    lanes = std::make_shared<LaneNetwork>();
    // The lane takes `speed` as it is now; changing the field later does not reach it.
    const int lane = lanes->AddLane({.path = std::move(path), .speed = speed});
    if (loop) lanes->At(lane).next = {lane};
    follower->SetRoute(lanes, lane, 0);
    // The car may have been stopped or switched off before it had a route.
    follower->SetHeld(!IsEnabled() || stopped);
}

void RouteDriver::OnEnable() {
    if (const Ref<PathFollower> follower = Owner().Get<PathFollower>()) follower->SetHeld(stopped);
}

void RouteDriver::OnDisable() {
    if (const Ref<PathFollower> follower = Owner().Get<PathFollower>()) follower->SetHeld(true);
}

void RouteDriver::StopDriving() {
    if (!canStop) return;
    stopped = true;
    if (const Ref<PathFollower> follower = Owner().Get<PathFollower>()) follower->SetHeld(true);
}

// `canStop` must be cleared first. While switched off this only clears `stopped`, and OnEnable
// then releases the car.
void RouteDriver::StartDriving() {
    if (canStop) return;
    stopped = false;
    if (const Ref<PathFollower> follower = Owner().Get<PathFollower>(); follower && IsEnabled())
        follower->SetHeld(false);
}

float RouteDriver::TopSpeed() const {
    const Ref<PathFollower> follower = Owner().Get<PathFollower>();
    return follower ? follower->topSpeed : 0;
}

void RouteDriver::SetTopSpeed(float metresPerSecond) {
    if (const Ref<PathFollower> follower = Owner().Get<PathFollower>()) follower->topSpeed = metresPerSecond;
}

/// A waypoint counts as reached when the car's nose is there; round a loop the count runs on.
void RouteDriver::OnPhysicsStep() {
    const Ref<PathFollower> follower = Owner().Get<PathFollower>();
    if (!follower || marks.empty() || !lanes) return;
    const float length = lanes->At(0).path.Length();
    const float along = follower->Travelled() + marks.front() + follower->NoseLength();
    // An open route stays at lap 0, so its count ends at the number of marks.
    const int laps = loop && length > 0 ? static_cast<int>(along / length) : 0;
    const float into = along - static_cast<float>(laps) * length;
    int reached = 0;
    // The slack lets the last waypoint of an open route count, as the follower halts with its nose
    // at the end or just short of it. On a 100 m loop with marks 0, 25, 50 and 75, `along` 132
    // gives lap 1, `into` 32, two marks reached and 6 passed.
    for (float mark : marks) reached += mark <= into + 1.5f;
    passed = laps * static_cast<int>(marks.size()) + reached;
}

}  // namespace kerbside
