#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace kerbside::city {

/// What a lane carries. Traffic drives on Drive, Turn and Hov lanes; a Turn lane only turns at its far junction.
enum class LaneKind { Drive, Turn, Hov, Bike, Parking };
/// Along the road from its first node to its second, or against it.
enum class Travel { Ahead, Back };
enum class JunctionKind { Plain, Signalled, Stop, GiveWay, Roundabout };
/// Works that a stretch of road carries or passes: over water, a lifting span, under a hill, through a row of toll
/// booths, over a weighing plate, or past a gravel ramp for lorries whose brakes fail.
enum class StructureKind { Bridge, Drawbridge, Tunnel, Toll, Weigh, Runaway };

struct LaneSpec {
    LaneKind kind = LaneKind::Drive;
    Travel travel = Travel::Ahead;
    float width = 3.5f;  ///< metres
};

/// One stretch of street between two nodes. Lanes are listed from left to right, looking from `from` to `to`; traffic
/// keeps to the right.
struct Road {
    std::string name;  ///< "KingStreet/2": the street's name and the stretch's place along it
    std::string street;
    std::string from, to;
    std::vector<LaneSpec> lanes;
    float sidewalkLeft = 3, sidewalkRight = 3;  ///< metres of pavement beyond each kerb
    float speed = 13.9f;                        ///< metres a second
    std::vector<float> crossings;               ///< zebra crossings, metres from `from`
    std::vector<Vec2> gaps;                     ///< metres from `from` where a moving span stands in for the road

    bool InGap(float s) const;

    float Width() const;
    /// Metres right of the centre line; lane 0 is the leftmost.
    float LaneOffset(size_t lane) const;
};

struct Junction {
    JunctionKind kind = JunctionKind::Plain;
    std::vector<std::string> priority;  ///< streets whose traffic goes first at a stop or give-way junction
    float cornerRadius = -1;            ///< metres; below 0, the network's
    float ringRadius = 0;               ///< a roundabout's outer kerb, metres from its middle; 0 picks one
    bool Yields(const std::string& street) const;
};

/// Rows of marked bays on a block's ground, lowered to road level, entered by the road that ends at `entrance`.
struct CarPark {
    std::string name;
    std::string block;
    std::string entrance;
    Vec2 bay{2.5f, 5};  ///< metres across and deep
};

/// The ground between the streets whose nodes it lists, in order around it.
struct Block {
    std::string name;
    std::vector<std::string> corners;
    std::string style;  ///< "shops", "offices", "homes", "school", "works", "park", "carpark"
    int seed = 0;
};

/// A structure on one stretch, between `from` and `to` metres from its first node (the same for a place). Its name
/// is also the name of the marker that the district's template places there, facing along the stretch.
struct Structure {
    std::string name;
    StructureKind kind = StructureKind::Bridge;
    std::string road;  ///< the stretch: "Highway/2"
    float from = 0, to = 0;
    bool left = false;  ///< a runaway ramp's side, looking along the stretch
};

/// A straight track across the land; where it meets a road it crosses on the level, each crossing a marker.
struct Railway {
    std::string name;
    Vec2 from{0}, to{0};  ///< metres, x east and z north
};

struct Route {
    std::string name;
    std::vector<std::string> nodes;  ///< visited in order; a loop repeats its first node at the end
};

/// Which cars stand parked about the district, and how many.
struct Parking {
    std::vector<std::string> cars;    ///< baked cars: "hm_sed_005" is "cars/hm_sed_005"
    std::vector<std::string> paints;  ///< materials for their bodies
    float bays = 0;                   ///< share of car-park bays taken
    float kerbs = 0;                  ///< share of kerbside spaces taken
};

struct Network {
    std::string name;
    Parking parking;
    float cornerRadius = 5;  ///< metres of kerb curve at each junction corner
    std::map<std::string, Vec2> nodes;
    std::vector<Road> roads;
    std::map<std::string, Junction> junctions;
    std::vector<CarPark> carParks;
    std::vector<Block> blocks;
    std::vector<Route> routes;
    std::vector<Structure> structures;
    std::vector<Railway> railways;
    std::vector<std::vector<Vec2>> water;  ///< outlines of open water, metres; the land sinks beneath them
    std::vector<std::string> seams;        ///< nodes where a road runs on into the next map part

    Vec2 At(const std::string& node) const;
    const Junction& JunctionAt(const std::string& node) const;
    /// The road between two nodes, either way round, or null.
    const Road* Between(const std::string& a, const std::string& b) const;
    const Block* BlockNamed(const std::string& name) const;
    const CarPark* CarParkOn(const std::string& block) const;
    const Road* RoadNamed(const std::string& name) const;
};

/// Reads a district's description; throws ContentError naming what is wrong.
Network ReadNetwork(const Node& description);

}  // namespace kerbside::city
