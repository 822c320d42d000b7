#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/city/Polyline.h"

namespace kerbside {

/// A lane as the baked town describes it: a stretch of road, or a way through a junction from one lane into another.
struct CityLane {
    std::string id;
    std::string road;       ///< empty through a junction
    std::string junction;   ///< empty on a road
    std::string kind;       ///< "drive", "turn", "hov", "bike" or "parking"
    float width = 3.5f;     ///< metres
    float speed = 13.9f;    ///< metres a second
    Polyline path;          ///< in the direction of travel
    std::vector<int> next;  ///< places in the graph's lanes
    std::string turn;       ///< through a junction: "left", "straight" or "right"
    bool yields = false;    ///< through a junction: gives way to its other traffic
    int approach = -1;      ///< through a junction: which of its approaches it leaves from
};

/// Where traffic from one road waits at a junction.
struct JunctionApproach {
    std::string road;
    std::vector<int> lanes;
    Vec3 stopKerb{0}, stopMiddle{0};  ///< the stop line, from the kerb to the middle of the road
    bool yields = false;
};

struct CityJunction {
    std::string name;
    std::string kind;  ///< "plain", "signalled", "stop", "giveway" or "roundabout"
    Vec3 at{0};
    std::vector<JunctionApproach> approaches;
};

struct ParkingBay {
    std::string id;
    Vec3 at{0};
    float heading = 0;  ///< degrees about +Y that a car parked nose in faces
    Vec2 size{0};       ///< metres across and deep
};

struct ZebraCrossing {
    std::string road;
    Vec3 from{0}, to{0};  ///< on each kerb
    float depth = 3;      ///< metres along the road
};

/// The town's traffic lanes, junctions, bays and crossings, read from what the bake made of its road network
/// ("city/Downtown/Lanes"). Traffic, the rule zones and the autopilot share one graph per map part.
class LaneGraph {
public:
    /// Null when there is no such file; throws ContentError when it is broken.
    static std::shared_ptr<const LaneGraph> Load(const std::string& path);
    static LaneGraph Read(const Node& data);

    const std::vector<CityLane>& Lanes() const { return lanes; }
    const std::vector<CityJunction>& Junctions() const { return junctions; }
    const std::vector<ParkingBay>& Bays() const { return bays; }
    const std::vector<ZebraCrossing>& Crossings() const { return crossings; }
    /// -1 when there is none.
    int Find(const std::string& id) const;

    struct Place {
        int lane = -1;
        float along = 0;     ///< metres from the lane's start
        float distance = 0;  ///< metres from the point
    };
    /// The nearest point on any lane of that kind ("" for any that cars drive), or lane -1 in an empty graph.
    Place Nearest(Vec3 point, std::string_view kind = "") const;

private:
    std::vector<CityLane> lanes;
    std::vector<CityJunction> junctions;
    std::vector<ParkingBay> bays;
    std::vector<ZebraCrossing> crossings;
};

}  // namespace kerbside
