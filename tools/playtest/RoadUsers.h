#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "playtest/RoadReading.h"

namespace kerbside {

class LaneGraph;

/// The other cars and the people about the player's car, seen frame by frame, and what they ask of its route: keep
/// behind one ahead, let one cross, give way at a junction, wait at a zebra. Only looks; it never moves them.
class RoadUsers {
public:
    struct User {
        Vec3 at{0};
        Vec3 velocity{0};  ///< metres a second, from where it was a frame ago
        bool walking = false;
    };

    /// Why a limit is set for one in the car's way.
    static constexpr std::string_view CarInTheWay = "road user";

    /// Looks again, once a frame; `car` is the player's own, which is never a road user.
    void Sense(const Object& car, float frameSeconds);
    const std::vector<User>& Users() const { return users; }
    /// No one stands within `reach` metres behind a car at `at` facing `forward`, within its width.
    bool ClearBehind(Vec3 at, Vec3 forward, float reach) const;

    /// Stops and paces for the route from `along` over `reach`. Without `courtesy` only those the car would run into.
    void Read(std::vector<Limit>& limits, const Route& route, const LaneGraph& graph, float along, float reach,
              float nose, bool courtesy) const;

private:
    void InTheWay(std::vector<Limit>& limits, const Route& route, float along, float reach, float nose,
                  bool courtesy) const;
    void AboutToCross(std::vector<Limit>& limits, const Route& route, float along, float nose) const;
    void GiveWay(std::vector<Limit>& limits, const Route& route, const LaneGraph& graph, float along, float nose) const;
    void Zebras(std::vector<Limit>& limits, const Route& route, const LaneGraph& graph, float along, float reach,
                float nose) const;

    std::vector<User> users;
    std::vector<std::pair<Ref<Object>, bool>> about;  ///< who may be on the road, and whether on foot
    int sinceSearch = 0;                              ///< frames until the next look for who is about
    std::map<const Object*, Vec3> seen;               ///< where each was last frame
};

}  // namespace kerbside
