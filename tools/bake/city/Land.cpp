#include <fmt/format.h>

#include "bake/city/Dressing.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float Below = -0.06f;    // metres: under the town the land lies just below the roads
constexpr float FlatMargin = 25;   // metres of flat ground beyond the last pavement, block or track
constexpr float RiseMetres = 200;  // metres over which the land climbs to its hills
constexpr float TrackHalf = 4;     // metres each side of a railway's line kept flat
constexpr float TunnelTop = 16;    // metres of hill over a tunnel's middle
constexpr float HillFalls = 120;   // metres across over which a tunnel's hill falls to the land round it
constexpr float CutMetres = 90;    // metres beyond each portal that the road runs in a cutting between walls

float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

bool Inside(Vec2 p, const std::vector<Vec2>& polygon, float tolerance = 0) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        if (tolerance > 0 && ToSegment(p, polygon[i], polygon[j]) <= tolerance) return true;
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

/// A tunnel along x: its road's middle line and portals.
struct Bore {
    float z, west, east;
};

/// Metres from a point to the nearest street, pavement, block or track of any district; 0 on one.
float ToTown(const std::vector<const Layout*>& town, Vec2 p) {
    float nearest = 1e9f;
    for (const Layout* layout : town) {
        const Network& network = layout->network;
        for (const Road& road : network.roads) {
            const float reach = road.Width() / 2 + std::max(road.sidewalkLeft, road.sidewalkRight);
            nearest = std::min(nearest, ToSegment(p, network.At(road.from), network.At(road.to)) - reach);
        }
        for (const Block& block : network.blocks) {
            std::vector<Vec2> corners;
            for (const std::string& corner : block.corners) corners.push_back(network.At(corner));
            if (Inside(p, corners)) return 0;
        }
        for (const Railway& line : network.railways)
            nearest = std::min(nearest, ToSegment(p, line.from, line.to) - TrackHalf);
    }
    return std::max(nearest, 0.f);
}

class Terrain {
public:
    explicit Terrain(const std::vector<const Layout*>& town) : town(town) {
        for (const Layout* layout : town) {
            for (const Structure& structure : layout->network.structures) {
                if (structure.kind != StructureKind::Tunnel) continue;
                const RoadLayout& at = layout->roads.at(structure.road);
                const Vec2 a = at.At(structure.from, 0), b = at.At(structure.to, 0);
                const auto onGrid = [](float v, float offset) {
                    return std::abs(std::remainder(v - offset, LandCell)) < 0.01f;
                };
                // The hill is the land itself, so its portals must stand on the land's grid lines.
                if (std::abs(at.along.y) > 1e-4f || !onGrid(a.y, 0) || !onGrid(a.x, LandCell / 2) ||
                    !onGrid(b.x, LandCell / 2))
                    throw ContentError(structure.name +
                                       ": a tunnel runs east or west along z = 30 k, its portals at "
                                       "x = 30 k + 15");
                bores.push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
            }
            for (const std::vector<Vec2>& outline : layout->network.water) waters.push_back(&outline);
        }
    }

    float Height(float x, float z) const {
        const Vec2 p(x, z);
        for (const std::vector<Vec2>* water : waters) {
            if (Inside(p, *water, 0.5f)) return WaterBed;
        }
        const float out = ToTown(town, p);
        const float t = glm::smoothstep(FlatMargin, FlatMargin + RiseMetres, out);
        const float hills = 16 + 11 * std::sin(x / 97 + 1.3f) * std::cos(z / 121) + 6 * std::sin((x - z) / 61);
        float height = Below + t * std::max(hills, 2.f) + 0.02f * std::max(out - FlatMargin, 0.f);
        for (const Bore& bore : bores) {
            const float beyond = std::max({bore.west - x, x - bore.east, 0.f});
            const float ridge = TunnelTop *
                                (1 - glm::smoothstep(LandCell / 2, LandCell / 2 + HillFalls, std::abs(z - bore.z))) *
                                (1 - glm::smoothstep(0.f, CutMetres - LandCell, beyond));
            height = std::max(height, Below + ridge);
        }
        return height;
    }

    /// Whether a cell of the land lies in a tunnel's cutting, where the road runs level between walls.
    bool InCutting(Vec2 middle) const {
        for (const Bore& bore : bores) {
            const float beyond = std::max(bore.west - middle.x, middle.x - bore.east);
            if (std::abs(middle.y - bore.z) < 1 && beyond > 0 && beyond < CutMetres) return true;
        }
        return false;
    }

    /// The portal faces round each tunnel's mouth and the walls of its cuttings, from the road up to the land.
    void Walls(const std::vector<const Layout*>& all, Sink& sink) const {
        for (const Bore& bore : bores) {
            const float mouth = TunnelHalf(all, bore);
            for (const auto& [portal, outward] : {std::pair{bore.west, -1.f}, std::pair{bore.east, 1.f}}) {
                const float edge = LandCell / 2;
                // Over the mouth the face reaches from the tunnel's roof; beside it, from the ground.
                const auto face = [&](float z0, float z1, float bottom0, float bottom1) {
                    Vec3 a(portal, bottom0, z0), b(portal, Height(portal, z0), z0), c(portal, Height(portal, z1), z1),
                        d(portal, bottom1, z1);
                    if (glm::cross(b - a, c - a).x * outward < 0) std::swap(a, d), std::swap(b, c);
                    sink.Quad("Wall", a, b, c, d, {0, 0}, {std::abs(z1 - z0) / 4, (b.y - a.y) / 4});
                };
                face(bore.z - edge, bore.z - mouth, Below, Below);
                face(bore.z + mouth, bore.z + edge, Below, Below);
                face(bore.z - mouth, bore.z + mouth, TunnelRoof, TunnelRoof);
                for (const float hand : {-1.f, 1.f}) {
                    const float z = bore.z + hand * edge;
                    for (float s = 0; s < CutMetres; s += LandCell) {
                        const float x0 = portal + outward * s, x1 = portal + outward * (s + LandCell);
                        Vec3 a(x0, Below, z), b(x0, Height(x0, z), z), c(x1, Height(x1, z), z), d(x1, Below, z);
                        if (glm::cross(b - a, c - a).z * -hand < 0) std::swap(a, d), std::swap(b, c);
                        if (std::max(b.y, c.y) > Below + 0.05f)
                            sink.Quad("Wall", a, b, c, d, {0, 0}, {LandCell / 4, (b.y - a.y) / 4});
                    }
                }
            }
        }
    }

private:
    /// Metres from the tunnel's middle line to its walls: its road and pavements.
    static float TunnelHalf(const std::vector<const Layout*>& all, const Bore& bore) {
        for (const Layout* layout : all) {
            for (const Structure& structure : layout->network.structures) {
                if (structure.kind != StructureKind::Tunnel) continue;
                const Road& road = *layout->network.RoadNamed(structure.road);
                if (std::abs(layout->roads.at(road.name).At(structure.from, 0).y - bore.z) < 0.01f)
                    return TunnelHalfWidth(road);
            }
        }
        return 8;
    }

    const std::vector<const Layout*>& town;
    std::vector<Bore> bores;
    std::vector<const std::vector<Vec2>*> waters;
};

}  // namespace

float TunnelHalfWidth(const Road& road) {
    return road.Width() / 2 + std::max(road.sidewalkLeft, road.sidewalkRight) + 0.3f;
}

void ShapeLand(const std::vector<const Layout*>& town, Sink& sink, std::vector<Placement>& props) {
    const Terrain terrain(town);
    const int cells = static_cast<int>(2 * LandReach / LandCell) - 1;
    const float first = -LandReach + LandCell / 2;
    std::vector<float> heights((cells + 1) * (cells + 1));
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j)
            heights[i * (cells + 1) + j] = terrain.Height(first + i * LandCell, first + j * LandCell);
    }
    const auto point = [&](int i, int j) {
        return Vec3(first + i * LandCell, heights[i * (cells + 1) + j], first + j * LandCell);
    };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            Vec3 a = point(i, j), b = point(i, j + 1), c = point(i + 1, j + 1), d = point(i + 1, j);
            const Vec2 middle((a.x + c.x) / 2, (a.z + c.z) / 2);
            if (terrain.InCutting(middle)) a.y = b.y = c.y = d.y = Below;
            const float out = ToTown(town, middle);
            // Fields in patches of four cells on the nearer, gentler slopes.
            const uint32_t patch = static_cast<uint32_t>((i / 4) * 73856093 ^ (j / 4) * 19349663);
            const bool field = out > 60 && out < 420 && patch % 3 == 0;
            sink.Quad(field ? ((i / 4 + j / 4) % 2 ? "Field" : "FieldGold") : "Grass", a, b, c, d);
            if (std::min({a.y, b.y, c.y, d.y}) < WaterLevel) {
                const auto level = [](Vec3 p) { return Vec3(p.x, WaterLevel, p.z); };
                sink.Quad("Water", level(a), level(b), level(c), level(d));
            }
        }
    }
    terrain.Walls(town, sink);
    // Copses on the hills, clear of the town and the water.
    Dice dice(7);
    for (int n = 0; n < 160; ++n) {
        const float x = dice.Between(-LandReach * 0.8f, LandReach * 0.8f);
        const float z = dice.Between(-LandReach * 0.8f, LandReach * 0.8f);
        const float height = terrain.Height(x, z);
        if (ToTown(town, {x, z}) < 40 || height < 0.5f) continue;
        props.push_back({fmt::format("Copse {}", n),
                         "city/props/Tree",
                         {x, height - 0.1f, z},
                         dice.Between(0, 360),
                         Node::Map{{"leaves", "city/materials/LeavesDark"}}});
    }
}

}  // namespace kerbside::city
