#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "kits/paths/LaneNetwork.h"

namespace kerbside {

class Rigidbody;
class WheelCollider;

/// Drives its car along the lanes of a LaneNetwork: steers towards a point ahead on the route, holds the lane's speed,
/// slows for bends, keeps its gap behind the car ahead and stops at a stop line whose signal is red (or yellow, when
/// it still can). A car with WheelColliders is driven through them; one without glides kinematically along the lane,
/// as distant traffic does. At the end of a lane it takes one of the lanes that follow, at random.
class PathFollower : public Component {
public:
    static void Describe(Type<PathFollower>& type);

    /// Places the car on the route; it starts from the nearest point of `lane` to where it stands when `distance` is
    /// negative.
    void SetRoute(std::shared_ptr<const LaneNetwork> graph, int lane, float distance = -1);
    /// The car ahead, `gap` metres along the route from this car's centre to its centre; INFINITY for none.
    void SetLeader(float gap, float leaderSpeed);

    int LaneIndex() const { return lane; }
    int NextLane() const { return nextLane; }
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
    int seed = 1;              ///< for the choice of lanes

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void Advance(float moved);
    void PickNext();
    void JudgeYellow();
    Vec3 RoutePoint(float ahead) const;
    Vec3 RouteDirection(float ahead) const;
    float StopDistance() const;
    float PlanSpeed() const;
    void DriveWheels(float dt);
    void Glide(float dt);

    std::shared_ptr<const LaneNetwork> graph;
    int lane = -1, nextLane = -1;
    float distance = 0;          ///< metres
    float speed = 0;             ///< metres a second
    float targetSpeed = 0;       ///< metres a second
    float leaderGap = INFINITY;  ///< metres
    float leaderSpeed = 0;       ///< metres a second
    bool goingOnYellow = false;  ///< too close to stop when the lamp turned yellow
    bool yellowJudged = false;   ///< the decision on this yellow is made, and kept
    float wheelbase = 2.7f;      ///< metres
    Ref<Rigidbody> body;
    std::vector<Ref<WheelCollider>> frontWheels, backWheels;
    RandomSource random;
};

}  // namespace kerbside
