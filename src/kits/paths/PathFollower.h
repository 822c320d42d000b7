#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "kits/paths/LaneNetwork.h"

namespace kerbside {

class Rigidbody;
class WheelCollider;

/// What a car's own driver makes of the follower's decisions. With `onUpdate` set the follower only decides and the
/// driver turns the decisions into wheel torques or forces; without it the follower drives the wheels itself.
struct DriverHooks {
    /// Steering -1..1 (of `maxSteer`), brake 0..1, throttle 0..1, and whether the car lies on its roof.
    std::function<void(float steering, float brake, float throttle, bool upsideDown)> onUpdate;
    /// Asks the driver for the car's speed, in metres a second.
    std::function<void(float& speed)> speedQuery;
    std::function<void(bool on)> onTurnLeft, onTurnRight;
};

/// Drives its car along the lanes of a LaneNetwork: steers towards a point ahead on the route, holds the lane's speed,
/// slows for bends, keeps its gap behind the car ahead and stops at a stop line whose signal is red (or yellow, when
/// it still can). A car with WheelColliders is driven through them; one without glides kinematically along the lane,
/// as distant traffic does. At the end of a lane it takes one of the lanes that follow, at random. It shows its
/// blinker before a turn and while it moves over into the lane beside it (ChangeLane).
///
/// The same follower serves lane traffic (Traffic gives it the lanes and the car ahead), a car on a fixed route of
/// waypoints (RouteDriver) and an object gliding along a curve at a pace (PathPace).
class PathFollower : public Component {
public:
    static void Describe(Type<PathFollower>& type);

    void SetDriver(DriverHooks hooks) { driver = std::move(hooks); }
    /// A held car brakes to a halt and stands until released.
    void SetHeld(bool hold) { held = hold; }
    bool Held() const { return held; }
    /// Starts moving over into the lane beside this one (-1 left, 1 right): it signals for `signalSeconds` first, then
    /// steers across over `changeLength`. False when there is no such lane or too little of this one is left.
    bool ChangeLane(int side);
    /// The lane it is leaving while it moves across, -1 otherwise.
    int FromLane() const { return fromLane; }
    /// -1 left, 1 right, 0 none.
    int Blinker() const { return blinker; }
    /// The brakes are on, or the car is slowing hard.
    bool Braking() const { return braking; }
    /// Metres it has travelled along its route since SetRoute.
    float Travelled() const { return travelled; }

    /// Places the car on the route; it starts from the nearest point of `lane` to where it stands when `distance` is
    /// negative.
    void SetRoute(std::shared_ptr<const LaneNetwork> graph, int lane, float distance = -1);
    /// The car ahead, `gap` metres along the route from this car's centre to its centre; INFINITY for none.
    void SetLeader(float gap, float leaderSpeed);

    int LaneIndex() const { return lane; }
    int NextLane() const { return nextLane; }
    /// The lane it will take after the next one, already chosen; -1 at a dead end.
    int AfterNext() const { return afterNext; }
    float Distance() const { return distance; }  ///< metres along the current lane
    float Speed() const { return speed; }        ///< metres a second along its heading
    float TargetSpeed() const { return targetSpeed; }
    float NoseLength() const { return noseLength; }

    float topSpeed = 50;       ///< metres a second this car never exceeds, whatever the lane allows
    float maxSteer = 35;       ///< degrees
    float motorTorque = 1800;  ///< newton metres shared by the driven wheels at full throttle
    float brakeTorque = 2500;  ///< newton metres on each wheel at full brake
    float lateralAccel = 3;    ///< metres a second squared allowed in bends
    float comfortDecel = 3;    ///< metres a second squared for planned stops
    float minGap = 8;          ///< metres from centre to centre when standing behind a car
    float timeGap = 1.2f;      ///< seconds of headway when moving
    float noseLength = 2.3f;   ///< metres from the car's centre to its front
    float halfWidth = 0.9f;    ///< metres from the car's centre line to its side
    int seed = 1;              ///< for the choice of lanes
    float changeLength = 25;   ///< metres over which it moves into the lane beside
    float signalSeconds = 2;   ///< blinking before it moves across
    float signalAhead = 35;    ///< metres before a turn from which it blinks
    /// Run-time: the car crashed; the follower brings it to a halt and keeps it there.
    bool crashed = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void Advance(float moved);
    void PickNext();
    int PickAfter(int from);
    void JudgeYellow();
    Vec3 RoutePoint(float ahead) const;
    Vec3 RouteDirection(float ahead) const;
    float StopDistance() const;
    float PlanSpeed() const;
    struct Pedals {
        float brake, throttle;  ///< 0..1
    };

    void DriveWheels(float dt);
    Pedals PedalsNow() const;
    void ReportSpeed();
    void Glide(float dt);
    void GlideOnWheels(float dt);
    void Place();
    void Decide(float steering, float brake, float throttle);
    void ShowBlinker();
    void CrossOver(float moved);
    Vec3 Beside(float ahead) const;

    std::shared_ptr<const LaneNetwork> graph;
    int lane = -1, nextLane = -1, afterNext = -1;
    float distance = 0;          ///< metres
    float speed = 0;             ///< metres a second
    float targetSpeed = 0;       ///< metres a second
    float leaderGap = INFINITY;  ///< metres
    float leaderSpeed = 0;       ///< metres a second
    bool goingOnYellow = false;  ///< too close to stop when the lamp turned yellow
    bool yellowJudged = false;   ///< the decision on this yellow is made, and kept
    float wheelbase = 2.7f;      ///< metres
    bool held = false;
    bool braking = false;
    int blinker = 0;
    int fromLane = -1;         ///< the lane it is leaving
    int changeSide = 0;        ///< the side it asked to change to, while signalling
    float changeWait = 0;      ///< seconds of signalling left before it moves across
    float offset = 0;          ///< metres to the right of its lane's line while it moves across
    float travelled = 0;       ///< metres
    bool wheelsDrove = false;  ///< its wheels drove it in the last step
    float rideHeight = 0;      ///< metres its origin glides over its lane's line
    DriverHooks driver;
    Ref<Rigidbody> body;
    std::vector<Ref<WheelCollider>> frontWheels, backWheels;
    RandomSource random;
};

}  // namespace kerbside
