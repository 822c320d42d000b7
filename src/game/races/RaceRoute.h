#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class LaneGraph;
class MainParker;

/// The opponent's way through the town, laid along its lanes: from the first of `via` through each of the others in
/// turn, the shortest way that traffic may drive, round the junctions' corners as their lanes run. When the level
/// wakes it fills the WaypointContainer on its object with points every `spacing` metres, before any car reads it.
/// The race's guide (RaceGuide) leads the player along the same way.
///
///     - name: Route
///       WaypointContainer: {}
///       RaceRoute: {via: [[112.85, 0, -200], [0, 0, -111.75], [-108.25, 0, -40]]}
class RaceRoute : public Component {
public:
    static void Describe(Type<RaceRoute>& type);

    /// The line through `places` along the lanes, or none when some leg has no way along them. Between two places
    /// it may move over to a lane beside its own, as a driver does before a turn.
    static std::optional<std::vector<Vec3>> Plan(const LaneGraph& lanes, const std::vector<Vec3>& places,
                                                 float spacing = 4);

    /// The planned line, metres apart; empty until the level wakes or when there is no way.
    const std::vector<Vec3>& Line() const { return line; }

    std::string lanes = "city/Downtown/Lanes";
    std::vector<Vec3> via;  ///< places the route passes, in order, each on the lane to drive there
    float spacing = 4;      ///< metres between waypoints

private:
    void OnCreate() override;

    std::vector<Vec3> line;
};

/// Leads the player along the race's route. The finish's `goal` becomes the hub's spot to drive to, and its checkpoint,
/// at which the guide arrow aims, runs `lead` metres along the route ahead of the player's car, so that the arrow
/// points round each turn in time rather than across the blocks to the finish.
class RaceGuide : public Component {
public:
    static void Describe(Type<RaceGuide>& type);

    /// The point `lead` metres along `line` ahead of the point nearest the car; `reached` (the index of that nearest
    /// point) only moves on, a few points at a time, so that a route passing near itself keeps the guide in place.
    static Vec3 Ahead(const std::vector<Vec3>& line, size_t& reached, Vec3 car, float lead);

    Ref<MainParker> goal;
    float lead = 30;  ///< metres along the route ahead of the car

private:
    void OnFrame() override;

    size_t reached = 0;  ///< the route point nearest the car, never going back
};

}  // namespace kerbside
