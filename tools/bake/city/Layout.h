#pragma once

#include "bake/city/Network.h"

namespace kerbside::city {

/// Where a road meets one of its nodes, seen from the node.
struct RoadEnd {
    const Road* road = nullptr;
    bool atFrom = false;                ///< the node is the road's `from`
    Vec2 out{0};                        ///< unit, from the node along the road
    Vec2 side{0};                       ///< `out` turned a quarter anticlockwise: towards the next end round the node
    float trim = 0;                     ///< metres from the node to where the road's own surface begins
    float half = 0;                     ///< metres from the centre line to each kerb
    float walkSide = 0, walkOther = 0;  ///< metres of pavement on the `side` and the opposite side
};

/// The kerb round a junction's corner between two ends, from the first end's `side` kerb to the next end's other one;
/// `outer` runs beside it along the back of the pavement, point for point.
struct Corner {
    std::vector<Vec2> kerb, outer;
};

inline constexpr float RingLane = 5;  // metres across the one lane round a roundabout

struct NodeLayout {
    Vec2 at{0};
    float ring = 0;               ///< a roundabout's outer kerb, metres from its middle; 0 elsewhere
    std::vector<RoadEnd> ends;    ///< anticlockwise round the node
    std::vector<Corner> corners;  ///< corners[i] lies between ends[i] and the next
};

/// A road's own stretch, between the junctions' surfaces.
struct RoadLayout {
    Vec2 start{0};             ///< the `from` node
    Vec2 along{0};             ///< unit, from `from` to `to`
    Vec2 right{0};             ///< unit, to the right of `along`
    float begin = 0, end = 0;  ///< metres from `from` where the stretch begins and ends
    Vec2 At(float s, float offset) const { return start + along * s + right * offset; }
};

struct Layout {
    explicit Layout(const Network& network);

    /// The block's ground inside its streets' pavements, in the order of its corners.
    std::vector<Vec2> Outline(const Block& block) const;

    const Network& network;
    std::map<std::string, NodeLayout> nodes;
    std::map<std::string, RoadLayout> roads;
};

inline Vec3 Ground(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

}  // namespace kerbside::city
