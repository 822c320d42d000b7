#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kerbside {

class LaneNetwork;
class PathFollower;
class WaypointContainer;

/// Drives its car along a fixed route of waypoints through the car's PathFollower, at `speed` and never faster than
/// its top speed, round and round when `loop` is set, else to the last waypoint, where it stops. Switched off, it holds
/// the car on its brakes; switched on again, it drives on. Scripted cars in lessons and the race opponent use it.
///
///     - name: Van
///       Rigidbody: {mass: 1800}
///       PathFollower: {}
///       RouteDriver: {route: /Routes/Van, speed: 8}
class RouteDriver : public Component {
public:
    static void Describe(Type<RouteDriver>& type);

    /// How many of the route's waypoints the car has reached.
    int WaypointsPassed() const { return passed; }
    int WaypointCount() const;
    /// With `canStop` set, brings the car to a halt and keeps it there.
    void StopDriving();
    /// With `canStop` cleared, drives on along the route.
    void StartDriving();
    /// Metres a second; the car's top speed.
    float TopSpeed() const;
    void SetTopSpeed(float metresPerSecond);

    Ref<WaypointContainer> route;
    float speed = 12;         ///< metres a second along the route
    bool loop = false;        ///< from the last waypoint on to the first
    bool followSigns = true;  ///< stops where a sign zone asks cars on routes to
    bool canStop = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    std::shared_ptr<LaneNetwork> lanes;
    std::vector<float> marks;  ///< metres along the route to each waypoint
    int passed = 0;
    bool stopped = false;
};

}  // namespace kerbside
