#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kerbside {

class LaneNetwork;
class WaypointContainer;

/// Glides its object along a smooth curve through `path`'s waypoints, with the object's PathFollower, at a pace: the
/// seconds one whole run of the curve takes. A larger pace is slower. The object needs no wheels; give it a kinematic
/// body so that it pushes what it meets.
class PathPace : public Component {
public:
    static void Describe(Type<PathPace>& type);

    float Pace() const { return pace; }
    /// Seconds a run takes; at least a hundredth of one.
    void ChangeSpeed(float seconds);
    /// Metres, 0 before the curve is made.
    float Length() const;

    Ref<WaypointContainer> path;
    bool loop = true;
    float pace = 20;  ///< seconds for one run of the curve

private:
    void OnStart() override;
    void Apply();

    std::shared_ptr<LaneNetwork> curve;
};

}  // namespace kerbside
