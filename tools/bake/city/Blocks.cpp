#include <fmt/format.h>

#include "bake/city/Dressing.h"
#include "bake/city/Solids.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float Storey = 3;      // metres, and one repeat of each facade texture
constexpr float Setback = 0.3f;  // metres between a building's front and the back of the pavement

struct Style {
    float narrowest, widest;  // metres of frontage
    float shallowest, deepest;
    int lowest, highest;  // floors above the ground floor
    bool gable;           // pitched roofs rather than flat ones
    std::vector<std::string> ground;
    std::vector<std::string> walls;
    std::string yard;
};

const Style& StyleNamed(const std::string& name) {
    static const std::map<std::string, Style, std::less<>> styles{
        {"shops",
         {9,
          15,
          11,
          15,
          1,
          3,
          false,
          {"Shopfront", "Shopfront", "Doorway"},
          {"Cream", "Peach", "Sage", "Blue"},
          "Plaza"}},
        {"offices", {12, 21, 12, 17, 3, 6, false, {"Shopfront", "Doorway"}, {"Grey", "Blue", "Cream"}, "Plaza"}},
        {"homes", {8, 11, 9, 11, 1, 2, true, {"Doorway"}, {"Cream", "Peach", "Sage", "Blue"}, "Lawn"}},
        {"school", {24, 34, 13, 16, 1, 1, false, {"Doorway"}, {"Peach", "Cream"}, "Plaza"}},
        {"works", {26, 40, 18, 28, 1, 2, false, {"Shed", "ShedBlue"}, {"Shed", "ShedBlue"}, "Plaza"}},
        {"docks", {26, 40, 18, 24, 1, 2, false, {"Shed", "ShedBlue"}, {"Shed", "ShedBlue"}, "Plaza"}},
        {"park", {0, 0, 0, 0, 0, 0, false, {}, {}, "Lawn"}},
        {"carpark", {0, 0, 0, 0, 0, 0, false, {}, {}, ""}},
    };
    const auto found = styles.find(name);
    if (found == styles.end()) throw ContentError("no block style \"" + name + "\"");
    return found->second;
}

/// Four walls of a box between two heights over a footprint, each turned to face out.
void Walls(Sink& sink, const std::string& slot, const std::array<Vec2, 4>& foot, float bottom, float top) {
    Vec2 centre(0);
    for (const Vec2& p : foot) centre += p * 0.25f;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = foot[i], b = foot[(i + 1) % 4];
        Vec3 p0 = Ground(a, bottom), p1 = Ground(a, top), p2 = Ground(b, top), p3 = Ground(b, bottom);
        const Vec2 out = (a + b) * 0.5f - centre;
        const Vec3 normal = glm::cross(p1 - p0, p2 - p0);
        if (normal.x * out.x + normal.z * out.y < 0) std::swap(p0, p3), std::swap(p1, p2);
        // Whole bays across each face, so windows never split at a corner.
        const float length = glm::length(b - a);
        const float bays = std::max(1.f, std::round(length / Storey));
        sink.Quad(slot, p0, p1, p2, p3, {0, (top - bottom) / Storey}, {bays, 0});
    }
}

/// Warm light in some of the windows of each floor of a box, and in every shop window, a hand's breadth in front of
/// the glass: drawn only at night.
void LitWindows(Sink& lit, const std::array<Vec2, 4>& foot, float base, int floors, bool shop, Dice& dice) {
    constexpr float Proud = 0.03f;  // metres in front of the wall
    Vec2 centre(0);
    for (const Vec2& p : foot) centre += p * 0.25f;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = foot[i], b = foot[(i + 1) % 4];
        const float length = glm::length(b - a);
        const Vec2 along = (b - a) / length;
        Vec2 out(-along.y, along.x);
        if (glm::dot(out, (a + b) * 0.5f - centre) < 0) out = -out;
        const int bays = static_cast<int>(std::max(1.f, std::round(length / Storey)));
        const float bay = length / static_cast<float>(bays);
        for (int floor = shop ? 0 : 1; floor <= floors; ++floor) {
            // Where the glass lies in each bay's picture: a shop window below, a sash window above.
            const bool window = floor > 0;
            const Vec2 across = window ? Vec2(0.347f, 0.653f) : Vec2(0.073f, 0.667f);
            const Vec2 up = window ? Vec2(0.82f, 2.18f) : Vec2(0.5f, 2.0f);
            for (int k = 0; k < bays; ++k) {
                if (window && dice.Next() > 0.4f) continue;
                const float bottom = base + floor * Storey;
                const Vec2 p = a + along * (bay * (k + across.x)) + out * Proud;
                const Vec2 q = a + along * (bay * (k + across.y)) + out * Proud;
                Wall(lit, "WindowGlow", p, q, bottom + up.x, bottom + up.y, out);
            }
        }
    }
}

void Lid(Sink& sink, const std::string& slot, const std::array<Vec2, 4>& foot, float height) {
    Floor(sink, slot, {foot.begin(), foot.end()}, height);
}

/// A pitched roof whose ridge runs along the frontage.
void Gable(Sink& sink, const std::array<Vec2, 4>& foot, float eaves, float rise, const std::string& walls) {
    const Vec2 ridgeA = (foot[0] + foot[3]) * 0.5f, ridgeB = (foot[1] + foot[2]) * 0.5f;
    const auto slope = [&](Vec2 a, Vec2 b, Vec2 ra, Vec2 rb) {
        Vec3 p0 = Ground(a, eaves), p1 = Ground(ra, eaves + rise), p2 = Ground(rb, eaves + rise), p3 = Ground(b, eaves);
        if (glm::cross(p1 - p0, p2 - p0).y < 0) std::swap(p0, p3), std::swap(p1, p2);
        const float run = glm::length(Vec3(p1 - p0)) / 2, length = glm::length(b - a) / 2;
        sink.Quad("Roof", p0, p1, p2, p3, {0, run}, {length, 0});
    };
    slope(foot[0], foot[1], ridgeA, ridgeB);
    slope(foot[3], foot[2], ridgeA, ridgeB);
    for (const auto& [a, b, r] : {std::tuple{foot[0], foot[3], ridgeA}, std::tuple{foot[1], foot[2], ridgeB}}) {
        Vec3 p = Ground(a, eaves), q = Ground(b, eaves), top = Ground(r, eaves + rise);
        const Vec2 out = r - (ridgeA + ridgeB) * 0.5f;
        const Vec3 normal = glm::cross(q - p, top - p);
        if (normal.x * out.x + normal.z * out.y < 0) std::swap(p, q);
        sink.Triangle(walls, p, q, top, {0.03f, 0.03f});  // plain plaster from the facade's edge
    }
}

void Building(Sink& sink, Sink& far, Sink& lit, const Style& style, Dice& dice, Vec2 frontLeft, Vec2 along, Vec2 inward,
              float width, float depth) {
    const std::array<Vec2, 4> foot{frontLeft, frontLeft + along * width, frontLeft + along * width + inward * depth,
                                   frontLeft + inward * depth};
    const int floors = style.lowest + dice.Pick(style.highest - style.lowest + 1);
    std::string ground = style.ground[dice.Pick(static_cast<int>(style.ground.size()))];
    const std::string walls = "Walls" + style.walls[dice.Pick(static_cast<int>(style.walls.size()))];
    // A shed is sheeted alike from the ground up, and its high windows stay dark.
    const bool shed = walls.starts_with("WallsShed");
    if (shed) ground = walls;
    const float base = KerbHeight, top = base + Storey * (1 + floors);
    Walls(sink, ground, foot, base, base + Storey);
    Walls(sink, walls, foot, base + Storey, top);
    // Its own dice, so that lighting windows moves no building.
    Dice windows(static_cast<uint32_t>(std::lround(frontLeft.x * 131 + frontLeft.y * 17)));
    if (!shed) LitWindows(lit, foot, base, floors, ground == "Shopfront", windows);
    // A cornice over the ground floor, and one at the top.
    const auto grown = [&](float by) {
        std::array<Vec2, 4> out = foot;
        const Vec2 centre = (foot[0] + foot[2]) * 0.5f;
        for (Vec2& p : out) p += glm::normalize(p - centre) * by;
        return out;
    };
    const std::array<Vec2, 4> band = grown(0.15f), cap = grown(0.3f);
    Walls(sink, "Trim", band, base + Storey - 0.05f, base + Storey + 0.2f);
    Lid(sink, "Trim", band, base + Storey + 0.2f);
    if (style.gable) {
        Walls(sink, "Trim", cap, top - 0.05f, top + 0.15f);
        Gable(sink, cap, top + 0.15f, std::min(depth * 0.35f, 3.5f), walls);
    } else {
        Walls(sink, "Trim", cap, top, top + 0.6f);
        Lid(sink, "FlatRoof", cap, top + 0.6f);
    }
    // From afar: one box of walls under the same roof, without its cornices.
    Walls(far, ground, foot, base, base + Storey);
    Walls(far, walls, foot, base + Storey, style.gable ? top + 0.15f : top + 0.6f);
    if (style.gable) {
        Gable(far, foot, top + 0.15f, std::min(depth * 0.35f, 3.5f), walls);
    } else {
        Lid(far, "FlatRoof", foot, top + 0.6f);
    }
}

/// Whether a footprint keeps off the pavements round every roundabout.
bool ClearOfRings(const Layout& layout, const std::array<Vec2, 4>& foot) {
    constexpr float Clearance = 5;  // metres beyond a ring's kerb: its pavement and a margin
    for (const auto& [name, node] : layout.nodes) {
        if (node.ring <= 0) continue;
        for (const Vec2& corner : foot) {
            if (glm::length(corner - node.at) < node.ring + Clearance) return false;
        }
    }
    return true;
}

/// Rows of shipping containers stacked one to three high in the yard behind a dock's sheds, each row along the
/// yard's longer side.
void Containers(Sink& sink, Sink& far, const std::vector<Vec2>& outline, float margin, Dice& dice) {
    static const char* const paints[] = {"ContainerRed", "ContainerBlue", "ContainerGreen", "ContainerOrange",
                                         "ContainerRed"};
    constexpr Vec3 Size{2.5f, 2.6f, 12.2f};  // metres across, high and long
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& p : outline) low = glm::min(low, p), high = glm::max(high, p);
    low += margin, high -= margin;
    const bool alongX = high.x - low.x > high.y - low.y;
    const float length = alongX ? high.x - low.x : high.y - low.y, width = alongX ? high.y - low.y : high.x - low.x;
    for (float row = Size.x; row + Size.x < width;
         row += Size.x + (static_cast<int>(row / Size.x) % 4 == 3 ? 7 : 0.3f)) {
        for (float s = 1; s + Size.z < length; s += Size.z + 0.6f) {
            if (dice.Next() < 0.2f) continue;
            const int stack = 1 + dice.Pick(3);
            const Vec2 at =
                alongX ? Vec2(low.x + s + Size.z / 2, low.y + row) : Vec2(low.x + row, low.y + s + Size.z / 2);
            for (int level = 0; level < stack; ++level) {
                const std::string paint = paints[dice.Pick(4)];
                for (Sink* into : {&sink, &far}) {
                    Solids{*into}.Box(paint, Ground(at, KerbHeight + Size.y * (level + 0.5f)), Size,
                                      alongX ? 90.f : 0.f);
                }
            }
        }
    }
}

void RaiseBlock(const Layout& layout, const Block& block, Sink& ground, Sink& sink, Sink& far, Sink& lit,
                std::vector<Placement>& props) {
    const Style& style = StyleNamed(block.style);
    const std::vector<Vec2> outline = layout.Outline(block);
    if (!style.yard.empty()) Floor(ground, style.yard, outline, KerbHeight);
    if (style.widest <= 0) {
        if (block.style == "park") {
            Dice dice(block.seed + 77);
            Vec2 centre(0);
            for (const Vec2& p : outline) centre += p / static_cast<float>(outline.size());
            for (int i = 0; i < 14; ++i) {
                const Vec2 at =
                    glm::mix(centre, outline[dice.Pick(static_cast<int>(outline.size()))], dice.Between(0.2f, 0.8f));
                props.push_back({fmt::format("{} tree {}", block.name, i), "city/props/Tree", Ground(at, KerbHeight),
                                 dice.Between(0, 360),
                                 Node::Map{{"leaves", dice.Next() < 0.5f ? "city/materials/Leaves"
                                                                         : "city/materials/LeavesDark"}}});
            }
        }
        return;
    }
    Dice dice(static_cast<uint32_t>(block.seed));
    Vec2 centre(0);
    for (const Vec2& p : outline) centre += p / static_cast<float>(outline.size());
    float room = 1e9f;  // how deep a building may reach before it meets those of the far side
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 dir = glm::normalize(b - a);
        room = std::min(room, std::abs(glm::dot(centre - a, Vec2(-dir.y, dir.x))));
    }
    const float deepest = std::min(style.deepest, room - 1);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float length = glm::length(b - a);
        if (length < 2) continue;
        const Vec2 along = (b - a) / length;
        Vec2 inward(-along.y, along.x);
        if (glm::dot(centre - a, inward) < 0) inward = -inward;
        // Each side starts clear of the corner that the side before it fills.
        float s = deepest + Setback;
        while (s < length - Setback - style.narrowest * 0.6f) {
            float width = dice.Between(style.narrowest, style.widest);
            if (length - Setback - (s + width) < style.narrowest) width = length - Setback - s;
            const float depth = std::min(deepest, dice.Between(style.shallowest, style.deepest));
            const Vec2 front = a + along * s + inward * Setback;
            if (ClearOfRings(layout, {front, front + along * width, front + inward * depth,
                                      front + along * width + inward * depth}))
                Building(sink, far, lit, style, dice, front, along, inward, width, depth);
            s += width;
        }
    }
    if (block.style == "docks") Containers(sink, far, outline, deepest + Setback + 4, dice);
}

}  // namespace

void RaiseBlocks(const Layout& layout, Sink& ground, Sink& buildings, Sink& far, Sink& lit,
                 std::vector<Placement>& props) {
    for (const Block& block : layout.network.blocks)
        Within(block.name, [&] { RaiseBlock(layout, block, ground, buildings, far, lit, props); });
}

}  // namespace kerbside::city
