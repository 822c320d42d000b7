#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "kits/paths/LaneNetwork.h"
#include "kits/traffic/TrafficLights.h"

namespace kerbside {

class PathFollower;

/// The traffic of one lane network: times its signals, tells each car of the car ahead of it on its route, and keeps
/// `carCount` copies of `carTemplate` on the lanes around `focus` (the camera), taking away those left far behind. A
/// car at the end of a lane that leads nowhere (the edge of the map) is put back on a free lane. A car held up by a
/// slow one moves into a free lane beside it. Cars also keep their distance from each of `obstacles` (the player's
/// car) that stands or drives on their lane ahead.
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

private:
    void OnPhysicsStep() override;
    void TellLeaders();
    void Obstacles(const PathFollower& car, float& gap, float& speed) const;
    void ThinkOfChanging(PathFollower& car, float gap, float speed);
    bool BesideClear(int lane, float distance) const;
    float Remaining(const PathFollower& car) const;
    float Ahead(const PathFollower& car, const PathFollower& other) const;
    float Merging(const PathFollower& car, const PathFollower& other) const;
    float InTheWay(const PathFollower& car, const PathFollower& other) const;
    bool GivesWay(const PathFollower& car, const PathFollower& other) const;
    void KeepAroundFocus();
    bool LaneClear(int lane, float distance) const;
    bool BeforeLine(int lane, float distance) const;
    bool AtDeadEnd(const PathFollower& car) const;
    void Replace(PathFollower& car);

    std::shared_ptr<LaneNetwork> graph;
    std::vector<TrafficLights> junctions;
    std::vector<Ref<PathFollower>> cars;
    RandomSource random{7};
};

}  // namespace kerbside
