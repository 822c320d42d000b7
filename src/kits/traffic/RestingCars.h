#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Frustum.h"

namespace kerbside {

class Camera;
class LaneNetwork;
class Object;
class PathFollower;

/// Lets the town's cars that nothing near can meet, and that no camera sees, leave the physics world's dynamic work:
/// such a car's body turns kinematic and its follower glides it along its lane, working its pedals as on its wheels
/// and keeping the pace their torques would give it, with no wheels to solve and no contacts with the town to find.
/// It is woken, with the velocity it glided at, as soon as it comes within `beyond` metres of an obstacle (the
/// player's car) or near a camera's view, or crashes; it rests again only once it has been calm, well clear of all of
/// these, for a while. What the cars decide (right of way, lights, signals, gaps) is the follower's either way.
class RestingCars {
public:
    /// Metres from every obstacle beyond which a car may rest; 0 lets none rest.
    float beyond = 0;

    /// Once a physics step, with the traffic's cars and what they keep clear of.
    void Update(const std::vector<Ref<PathFollower>>& cars, const std::vector<Ref<Object>>& obstacles,
                const LaneNetwork& graph, float seconds);
    bool IsResting(const PathFollower& car) const;

private:
    struct Car {
        Ref<PathFollower> follower;
        float calm = 0;  ///< seconds it has been fit to rest
        bool resting = false;
    };
    struct Sight {
        const Camera* camera;
        Frustum frustum;
    };

    void Track(const std::vector<Ref<PathFollower>>& cars);
    void LookThroughCameras();
    bool InSight(const Object& car, float margin) const;
    float Nearest(const Object& car, const std::vector<Ref<Object>>& obstacles) const;
    static bool Calm(const PathFollower& car, const LaneNetwork& graph);
    static void SetResting(Car& car, bool rest);

    std::vector<Car> tracked;
    std::vector<Sight> sights;
};

}  // namespace kerbside
