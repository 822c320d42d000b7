#pragma once

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"

namespace kerbside {

struct CityLane;

/// The lesson's zones that a careful driver keeps out of altogether: no-entry and other road-sign zones, cycle and
/// car-share lanes, solid centre lines, no-U-turn and restricted areas, and the room to give round people at work. Read
/// once when a route is planned, so that the plan goes round them where the town leaves another way.
class NoGoZones {
public:
    /// `heavy` drivers may use car-share lanes.
    explicit NoGoZones(bool heavy);

    /// Whether driving the lane would take the car into one; a zone entered through its own guard does not count.
    bool Crosses(const CityLane& lane) const;

private:
    struct Zone {
        Ref<Object> box;
        std::vector<Ref<Object>> guards;  ///< entering through one of these holds the zone
    };

    std::vector<Zone> zones;
};

/// Whether the point lies inside the trigger box on the object, seen from above, or within `margin` metres of it.
bool InsideZone(const Object& zone, Vec3 point, float margin = 0);

/// Every component of the type in the loaded scenes, on inactive objects too: a zone switched on later (a signal's
/// judge for the next lamp) is then already known. Walks the whole town, so it is for planning, not every frame.
template <class T>
std::vector<Ref<T>> EveryOfType() {
    std::vector<Ref<T>> found;
    Engine::Current().GetStage().Walk(Search::IncludeInactive, [&](Object& object) {
        object.ForEach<T>([&](T& component) { found.emplace_back(component); });
        return false;
    });
    return found;
}

}  // namespace kerbside
