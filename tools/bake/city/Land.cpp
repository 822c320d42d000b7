#include <fmt/format.h>

#include "bake/city/Dressing.h"

namespace kerbside::city {
namespace {

constexpr float Reach = 900;       // metres from the district's middle to the land's edge, deep in the haze
constexpr float Cell = 30;         // metres per square of the land's grid
constexpr float Below = -0.06f;    // metres: under the town the land lies just below the roads
constexpr float FlatMargin = 25;   // metres of flat ground beyond the district's last pavement
constexpr float RiseMetres = 260;  // metres over which the land climbs to its hills

/// Metres from the middle to the district's edge in each direction.
Vec2 Extent(const Layout& layout) {
    Vec2 extent(0);
    for (const auto& [name, point] : layout.network.nodes) extent = glm::max(extent, glm::abs(point));
    return extent + 20.f;
}

float Height(Vec2 extent, float x, float z) {
    const float out = std::max(std::abs(x) - extent.x, std::abs(z) - extent.y) - FlatMargin;
    if (out <= 0) return Below;
    const float t = glm::smoothstep(0.f, RiseMetres, out);
    const float hills = 16 + 11 * std::sin(x / 97 + 1.3f) * std::cos(z / 121) + 6 * std::sin((x - z) / 61);
    return Below + t * std::max(hills, 2.f) + 0.02f * out;
}

}  // namespace

void ShapeLand(const Layout& layout, Sink& sink, std::vector<Placement>& props) {
    const Vec2 extent = Extent(layout);
    const int cells = static_cast<int>(2 * Reach / Cell);
    const auto point = [&](int i, int j) {
        const float x = -Reach + i * Cell, z = -Reach + j * Cell;
        return Vec3(x, Height(extent, x, z), z);
    };
    Dice dice(7);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const Vec3 a = point(i, j), b = point(i, j + 1), c = point(i + 1, j + 1), d = point(i + 1, j);
            const Vec2 middle((a.x + c.x) / 2, (a.z + c.z) / 2);
            const float out = std::max(std::abs(middle.x) - extent.x, std::abs(middle.y) - extent.y);
            // Fields in patches of four cells on the nearer, gentler slopes.
            const uint32_t patch = static_cast<uint32_t>((i / 4) * 73856093 ^ (j / 4) * 19349663);
            const bool field = out > 60 && out < 420 && patch % 3 == 0;
            sink.Quad(field ? ((i / 4 + j / 4) % 2 ? "Field" : "FieldGold") : "Grass", a, b, c, d);
        }
    }
    // Copses on the hills, clear of the fields' middles.
    for (int n = 0; n < 50; ++n) {
        const float x = dice.Between(-Reach * 0.7f, Reach * 0.7f), z = dice.Between(-Reach * 0.7f, Reach * 0.7f);
        const float out = std::max(std::abs(x) - extent.x, std::abs(z) - extent.y);
        if (out < 40) continue;
        props.push_back({fmt::format("Copse {}", n),
                         "city/props/Tree",
                         {x, Height(extent, x, z) - 0.1f, z},
                         dice.Between(0, 360),
                         Node::Map{{"leaves", "city/materials/LeavesDark"}}});
    }
}

}  // namespace kerbside::city
