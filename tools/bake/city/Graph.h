#pragma once

#include <array>

#include "bake/city/Layout.h"

namespace kerbside::city {

/// A lane as traffic follows it: a stretch of road, or a way through a junction from one lane into another.
struct Lane {
    std::string id;        ///< "KingStreet/2/1" on a road, "C3:KingStreet/2/1>MillRoad/0/0" through a junction
    std::string road;      ///< empty through a junction
    std::string junction;  ///< empty on a road
    LaneKind kind = LaneKind::Drive;
    float width = 3.5f;        ///< metres
    float speed = 13.9f;       ///< metres a second
    std::vector<Vec3> points;  ///< metres, in the direction of travel
    std::vector<std::string> next;
    std::string turn;     ///< through a junction: "left", "right" or "straight"
    bool yields = false;  ///< gives way to the junction's other traffic
    int approach = -1;    ///< through a junction: the approach it comes from
};

/// The lanes that enter a junction from one road, and the line across them where they wait.
struct Approach {
    std::string road;
    std::vector<std::string> lanes;
    std::array<Vec2, 2> stopLine{};  ///< metres, from the kerb on the drivers' right to the road's middle
    bool yields = false;
};

struct JunctionRecord {
    std::string name;
    JunctionKind kind = JunctionKind::Plain;
    Vec2 at{0};
    std::vector<Approach> approaches;
};

/// A zebra crossing: `from` and `to` on each kerb, `along` metres deep in the road's direction.
struct Crossing {
    std::string road;
    Vec2 from{0}, to{0};
    Vec2 along{0};
    float depth = 3;
};

struct Bay {
    std::string id;
    Vec2 at{0};
    Vec2 facing{0};  ///< unit, from the aisle into the bay
    Vec2 size{0};    ///< metres across and deep
};

struct RouteRecord {
    std::string name;
    std::vector<std::string> lanes;
    std::vector<Vec3> points;
};

struct Footpaths {
    std::vector<Vec3> points;
    std::vector<std::array<int, 2>> links;
    std::vector<bool> crossing;  ///< per link: it crosses a road, on a zebra or at a junction's mouth
};

struct Graph {
    std::vector<Lane> lanes;
    std::vector<JunctionRecord> junctions;
    std::vector<Crossing> crossings;
    std::vector<Bay> bays;
    std::vector<RouteRecord> routes;
    Footpaths footpaths;

    const Lane* Find(const std::string& id) const;
};

/// Works out the lanes, junctions, crossings, bays, footpaths and routes; throws ContentError for a route that traffic
/// cannot drive.
Graph BuildGraph(const Layout& layout);

Node LanesData(const Graph& graph);
Node FootpathsData(const Graph& graph);
Node RoutesData(const Graph& graph);

}  // namespace kerbside::city
