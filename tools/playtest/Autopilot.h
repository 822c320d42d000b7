#pragma once

#include <memory>
#include <optional>
#include <string>

#include "playtest/HudHands.h"
#include "playtest/RoadReading.h"
#include "playtest/RoadUsers.h"
#include "playtest/RoutePlanner.h"

namespace kerbside {

class GamePlayManager;
class LaneGraph;
class Playtest;
class VehicleControl;

/// Careful keeps every rule it meets; reckless drives fast and ignores them, but still tries to finish.
enum class DrivingStyle { Careful, Reckless };

/// How a drive ended, as `playtest --lessons` reports it.
struct DriveOutcome {
    int lesson = 0;
    bool ended = false;  ///< won or lost; false when the drive gave up
    bool won = false;
    int stars = 0;
    int broken = 0;  ///< rules broken in the lesson
    int rules = 0;   ///< rules that the lesson counts
    float seconds = 0;
    std::string why;  ///< why the drive gave up

    /// "lesson=7 result=win stars=3 broken=0 rules=4 seconds=61.2"
    std::string Line() const;
};

/// Drives the running lesson to its end through the HUD alone. Every frame it reads the car's pose and speed, the
/// spot to reach, the lanes and what stands on them, and answers with fingers on the pedals, the wheel and the
/// buttons: a route planned on the lane graph to each spot in turn, a steering law that follows it, and speed held
/// under every limit ahead with room to brake. Runs on the virtual clock and draws nothing; the same seed gives the
/// same drive.
class Autopilot {
public:
    Autopilot(Playtest& playtest, DrivingStyle style);
    ~Autopilot();

    DriveOutcome Drive();

private:
    struct Pose {
        Vec3 position{0}, forward{0, 0, 1};
        float speed = 0;  ///< metres a second, negative backwards
    };

    /// s, one frame of the virtual clock
    static constexpr float FrameSeconds = 1.f / 30;

    static Ref<VehicleControl> Car();
    bool Plan();
    Pose ReadPose() const;
    void Frame();
    void Prepare();
    void FollowRoute(const Pose& pose);
    void Indicate();
    void HoldSpeed(const Pose& pose);
    float TargetSpeed(const Pose& pose);
    /// A box junction ahead whose exit is not clear is waited before, not entered.
    void WaitBeforeBox(std::vector<Limit>& limits, const RoadReading::Floor& box) const;
    void RememberStops(const std::vector<Limit>& limits, const Pose& pose);
    void Settle(const Pose& pose);
    void BackIn();
    /// With the brakes gone and a runaway ramp ahead, the route becomes the way into its gravel bed.
    bool TakeRunaway(const Pose& pose);
    void RollIntoRamp(const Pose& pose);
    /// A reckless car pinned against something backs off a little and plans again; true while it backs.
    bool BackOut(const Pose& pose);
    void HoldSpeedBackwards(const Pose& pose);
    bool Over() const;
    /// The spot to reach has changed, or has been moved, as a bay for authorised vehicles moves it.
    bool GoalChanged() const;

    Playtest& playtest;
    DrivingStyle style;
    HudHands hands;
    std::shared_ptr<const LaneGraph> graph;
    std::optional<Route> route;
    std::unique_ptr<RoadReading> reading;
    RoadUsers others;
    Ref<Object> goalSpot;
    Vec3 goalAt{0};  ///< where the spot stood when the route to it was planned
    bool stopAtGoal = true;
    bool reversing = false;        ///< backing into the bay, on the route's reverse leg
    bool runaway = false;          ///< rolling into a runaway ramp, the brakes gone
    float pinnedFor = 0;           ///< s with the accelerator down and the car not moving
    float waitedFor = 0;           ///< s at rest held back by another car in the way
    bool heldByCar = false;        ///< the speed held last frame was set by another car in the way
    float backingFor = 0;          ///< s left of backing off
    float rampDepth = 0;           ///< metres along the runaway route where the car is well into the bed
    bool night = false;            ///< dark enough for headlights
    float along = 0;               ///< metres along the route of the car's centre
    float wheelbase = 2.7f;        ///< metres between the axles
    float carLength = 4.5f;        ///< metres
    float lastIndicatorTap = -10;  ///< s of the drive
    float stoppedFor = 0;          ///< s spent at rest short of a stop
    /// Stop lines seen ahead, metres along the route, kept until the car has stood at each: a line lifts as soon as
    /// the car is slow, but a careful driver comes to rest and looks first.
    std::vector<float> stops;
    std::vector<float> stopsMade;  ///< where the car has stood already
    float restedAtStop = 0;        ///< s
    float seconds = 0;             ///< s of the drive so far
};

}  // namespace kerbside
