#pragma once

#include "bake/city/Graph.h"
#include "bake/city/Sink.h"

namespace kerbside::city {

/// One copy of a prop template, standing on the ground.
struct Placement {
    std::string name;
    std::string from;  ///< the template: "city/props/Tree"
    Vec3 at{0};
    float turn = 0;  ///< degrees about +Y; 0 faces +Z
    Node with;       ///< the template's parameters, or null
};

/// Buildings along each block's streets, with shop fronts, doors, windows, cornices and roofs, and the ground
/// between them (into `ground`). Slots: "Shopfront", "Doorway", "Walls" + a colour name, "Trim", "Roof", "FlatRoof",
/// "Plaza", "Lawn".
void RaiseBlocks(const Layout& layout, Sink& ground, Sink& buildings, std::vector<Placement>& props);

/// Trees, lamps, signs and signals along the streets, placed from the lanes and junctions that traffic reads.
void DressStreets(const Layout& layout, const Graph& graph, std::vector<Placement>& props);

/// Fields and hills round the district out to the haze, and trees on them. Slots: "Grass", "Field".
void ShapeLand(const Layout& layout, Sink& sink, std::vector<Placement>& props);

/// The same numbers for the same seed, on every machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.f;
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }
    int Pick(int count) { return std::min(count - 1, static_cast<int>(Next() * count)); }

private:
    uint32_t state;
};

}  // namespace kerbside::city
