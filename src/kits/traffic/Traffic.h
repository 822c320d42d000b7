#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "kits/paths/LaneNetwork.h"
#include "kits/traffic/Footprint.h"
#include "kits/traffic/RestingCars.h"
#include "kits/traffic/TrafficLights.h"

namespace kerbside {

class PathFollower;

/// The traffic of one lane network: times its signals, tells each car of the car ahead of it on its route, and keeps
/// `carCount` copies of `carTemplate` on the lanes around `focus` (the camera), taking away those left far behind. A
/// car at the end of a lane that leads nowhere (the edge of the map) is put back on a free lane. A car held up by a
/// slow one moves into a free lane beside it. Cars also keep their distance from each of `obstacles` (the player's
/// car) and from a town car knocked out of its lane, wherever any part of one reaches, or in a moment will reach, into
/// the way a car's body sweeps along its route; one that stands across the way through a junction, or just beyond it,
/// is waited for at the junction's mouth, not inside it. Cars more than `restBeyond` metres from every obstacle, and
/// out of every camera's view, glide on their lanes as kinematic bodies (see RestingCars).
class Traffic : public Component {
public:
    static void Describe(Type<Traffic>& type);

    void SetGraph(std::shared_ptr<LaneNetwork> lanes) { graph = std::move(lanes); }
    const std::shared_ptr<LaneNetwork>& Graph() const { return graph; }
    /// The lights of each signalled junction.
    TrafficLights& AddJunction(std::vector<std::vector<int>> phases) {
        junctions.emplace_back().SetPhases(std::move(phases));
        return junctions.back();
    }
    /// Forgets every junction's lights, as when the lanes are laid anew.
    void ClearJunctions() { junctions.clear(); }
    /// Puts a car that is already in the scene under this traffic's care, on `lane`.
    void Adopt(PathFollower& car, int lane, float distance = -1);
    const std::vector<Ref<PathFollower>>& Cars() const { return cars; }
    /// Whether the car glides kinematically, far from everything.
    bool IsResting(const PathFollower& car) const { return resting.IsResting(car); }

    Ref<Object> carTemplate;
    /// When not empty, each new car is a copy of one of these, at random, in place of `carTemplate`.
    std::vector<Ref<Object>> carTemplates;
    Ref<Object> focus;
    int carCount = 0;
    float spawnRadius = 150;    ///< metres from the focus
    float nearestSpawn = 40;    ///< metres: never closer to the focus than this
    float removeRadius = 220;   ///< metres
    float spawnClearance = 20;  ///< metres of free lane around a new car
    float mergeReach = 60;      ///< metres before a merge from which cars on the merging lanes take turns
    float laneChangeGap = 30;   ///< metres behind a slow car from which a car looks for a free lane beside; 0: never
    std::vector<Ref<Object>> obstacles;
    float restBeyond = 0;  ///< metres from every obstacle beyond which unseen cars glide; 0: never

private:
    /// Something in the way of the cars, as its outline on the ground.
    struct Blocker {
        const Object* owner = nullptr;
        Footprint print;
        Vec3 velocity{0};
        std::vector<Vec3> outline;
    };
    struct Touch {
        float ahead = INFINITY;  ///< metres along the route from the car's centre
        int step = -1;           ///< 0 on the car's lane, 1 on the next, 2 on the one after
        Vec3 direction{0};       ///< the route's there
    };

    void OnPhysicsStep() override;
    void FindBlockers();
    void AddBlocker(const Object& object);
    bool OutOfLane(const PathFollower& car) const;
    void TellLeaders();
    void Obstacles(const PathFollower& car, float& gap, float& speed) const;
    Touch FirstTouch(const PathFollower& car, const Blocker& blocker, Vec3 shift) const;
    float WaitShort(const PathFollower& car, const Touch& touch) const;
    void ThinkOfChanging(PathFollower& car, float gap, float speed);
    bool BesideClear(int lane, float distance) const;
    float Remaining(const PathFollower& car) const;
    float Ahead(const PathFollower& car, const PathFollower& other) const;
    float Merging(const PathFollower& car, const PathFollower& other) const;
    float InTheWay(const PathFollower& car, const PathFollower& other) const;
    bool GivesWay(const PathFollower& car, const PathFollower& other) const;
    void KeepAroundFocus();
    bool LaneClear(int lane, float distance) const;
    float BehindLine(int lane, float distance) const;
    bool AtDeadEnd(const PathFollower& car) const;
    void Replace(PathFollower& car);

    std::shared_ptr<LaneNetwork> graph;
    std::vector<TrafficLights> junctions;
    std::vector<Ref<PathFollower>> cars;
    std::vector<Blocker> blockers;  ///< kept from step to step, so that their outlines are not made anew
    size_t blockerCount = 0;        ///< of `blockers`, those of this step
    RandomSource random{7};
    RestingCars resting;
};

}  // namespace kerbside
