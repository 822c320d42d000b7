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
/// "Plaza", "Lawn". Each building also goes into `far` as a plain box under its roof, to be drawn from afar, and the
/// windows lit at night into `lit`, slot "WindowGlow".
void RaiseBlocks(const Layout& layout, Sink& ground, Sink& buildings, Sink& far, Sink& lit,
                 std::vector<Placement>& props);

/// Trees, lamps, signs and signals along the streets, placed from the lanes and junctions that traffic reads.
void DressStreets(const Layout& layout, const Graph& graph, std::vector<Placement>& props);

inline constexpr float LandReach = 1800;    // metres from the town's middle to the land's edge, deep in the haze
inline constexpr float LandCell = 30;       // metres per square of the land's grid, whose lines lie at 30 k + 15
inline constexpr float WaterLevel = -1.2f;  // metres, the surface of open water
inline constexpr float WaterBed = -4;       // metres, the land beneath it
inline constexpr float TunnelRoof = 6.5f;   // metres from a tunnel's road to its roof

/// Fields and hills round the whole town out to the haze, flat under every district's streets, blocks and tracks,
/// sunk under open water and raised into a hill over each tunnel, with walls at the tunnels' mouths and along their
/// cuttings; copses on the hills. Slots: "Grass", "Field", "FieldGold", "Water", "Wall".
void ShapeLand(const std::vector<const Layout*>& town, Sink& sink, std::vector<Placement>& props);
/// Metres from a tunnel's middle line to its walls.
float TunnelHalfWidth(const Road& road);

/// The lifting middle of a drawbridge: an object of its own, turning about its hinge, with its surface in `sink` in
/// the hinge's frame (+z along the road, +x to its right).
struct Span {
    std::string name;
    Vec3 hinge{0};
    float turn = 0;  ///< degrees about +Y
    Sink sink{1000};
};

/// The district's structures: bridge decks with parapets and piers, drawbridges' fixed ends (their spans into
/// `spans`), tunnels' bores, toll plazas' islands and roof, weighing plates and runaway ramps. `places` gets an empty
/// marker for each, named as it is, facing along its road; a toll plaza also marks each lane, in its direction.
/// Slots: "Wall" (what a car must not hit: parapets, piers, bores, columns), "Concrete", "Kerb", "Steel", "Gravel",
/// "LampGlow".
void BuildStructures(const Layout& layout, Sink& streets, std::vector<Span>& spans, std::vector<Placement>& places);
/// Railways on their beds of stones and sleepers, crossing roads level over concrete panels, each crossing marked.
/// Slots: "Ballast", "Steel", "Crossing".
void LayTracks(const Layout& layout, Sink& streets, std::vector<Placement>& places);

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
