// Solids in material slots, written as a binary glTF mesh:
//
//     uvMetres: 3                     # one repeat of each texture per 3 m, unless a solid says otherwise
//     parts:
//       Walls: [{box: [10, 9, 8], at: [0, 4.5, 0]}]
//       Roof: [{roof: [10.6, 2.5, 8.6], at: [0, 9, 0], turn: 90}]
//       Trunk: [{cylinder: [0.2, 2], sides: 6}]       # radius, height; stands on `at`
//       Crown: [{ball: [1.6, 2.2], sides: 8, at: [0, 3, 0]}]  # radius across, and height
//       Tip: [{cone: [1, 2]}]
//
// Positions are metres in the engine's space (+X right, +Y up, +Z forward); `turn` is degrees about +Y, applied after
// `tilt`, degrees about +X (a cylinder tilted by 90 is a disc facing along Z).
#include <glm/gtc/matrix_transform.hpp>

#include "bake/Art.h"
#include "bake/GlbFile.h"
#include "engine/core/Math.h"

namespace kerbside {
namespace {

constexpr int MostSides = 64;

// Collects solids as triangles. As it is itself a BakedMesh, it can go straight to WriteGlb. The
// last entry of `parts` receives the indices, so a part must be added before any solid is.
class Shaper : public BakedMesh {
public:
    // This and `place` hold for the solid being added; AddShape sets both anew before each one.
    float uvMetres = 1;
    Mat4 place{1};

    // Corners run clockwise as seen from the front, starting at the lower left. In this
    // left-handed space the cross product then points out of the front. Texture v counts
    // downwards, so the upper corners have v = 0.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvSize) {
        // Placing the corners first gives a normal that is already turned with the solid.
        a = At(a), b = At(b), c = At(c), d = At(d);
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const auto first = static_cast<uint32_t>(corners.size());
        // Each face has corners of its own, so that edges stay sharp; WriteGlb later joins those
        // that match entirely.
        corners.push_back({a, normal, {0, uvSize.y}});
        corners.push_back({b, normal, {0, 0}});
        corners.push_back({c, normal, {uvSize.x, 0}});
        corners.push_back({d, normal, {uvSize.x, uvSize.y}});
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) parts.back().indices.push_back(first + corner);
    }

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
        a = At(a), b = At(b), c = At(c);
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const auto first = static_cast<uint32_t>(corners.size());
        corners.push_back({a, normal, uvA});
        corners.push_back({b, normal, uvB});
        corners.push_back({c, normal, uvC});
        for (const uint32_t corner : {0u, 1u, 2u}) parts.back().indices.push_back(first + corner);
    }

    // The box is centred on `at`: one 9 m high stands on the ground when it is placed at y = 4.5.
    // `m` counts texture repeats per side, so 9 m at 3 m per repeat gives 3.
    void Box(Vec3 size) {
        const Vec3 h = size * 0.5f, m = size / uvMetres;
        const auto p = [&](float x, float y, float z) { return Vec3(x, y, z) * h; };
        Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), {m.x, m.y});
        Quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), {m.x, m.y});
        Quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), {m.z, m.y});
        Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), {m.z, m.y});
        Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), {m.x, m.z});
        Quad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), {m.x, m.z});
    }

    /// A gable roof whose ridge runs along X, its eaves at y = 0.
    void Roof(Vec3 size) {
        const Vec3 h = size * 0.5f;
        // The length of the slope from eaves to ridge, so that the texture is not stretched: 8.6 m
        // deep and 2.5 m high gives about 4.97 m.
        const float slope = std::hypot(h.z, size.y) / uvMetres;
        Quad({-h.x, 0, -h.z}, {-h.x, size.y, 0}, {h.x, size.y, 0}, {h.x, 0, -h.z}, {size.x / uvMetres, slope});
        Quad({h.x, 0, h.z}, {h.x, size.y, 0}, {-h.x, size.y, 0}, {-h.x, 0, h.z}, {size.x / uvMetres, slope});
        const Vec2 gable(size.z / uvMetres, size.y / uvMetres);
        // The gable's texture keeps the wall's scale: the ridge is at half the width and v = 0,
        // the eaves at the full height.
        Triangle({-h.x, 0, h.z}, {-h.x, size.y, 0}, {-h.x, 0, -h.z}, {0, gable.y}, {gable.x / 2, 0}, gable);
        Triangle({h.x, 0, -h.z}, {h.x, size.y, 0}, {h.x, 0, h.z}, {0, gable.y}, {gable.x / 2, 0}, gable);
        Quad({-h.x, 0, h.z}, {-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {size.x, size.z});
    }

    /// Rings from the bottom up, each (height, radius); smooth around, flat caps.
    void Lathe(const std::vector<Vec2>& rings, int sides) {
        const auto first = static_cast<uint32_t>(corners.size());
        // The placement only turns and moves, so its upper 3x3 part can turn normals as it stands.
        const glm::mat3 turn(place);
        for (size_t r = 0; r < rings.size(); ++r) {
            // The neighbouring rings give the slope of the outline; the first and last ring use
            // themselves in place of the missing neighbour.
            const Vec2 below = rings[r == 0 ? 0 : r - 1], above = rings[std::min(r + 1, rings.size() - 1)];
            const Vec2 along = above - below;  // (height, radius) direction of the outline here
            // One corner more than there are sides: the last lies where the first does but carries
            // the far end of the texture, without which the final side would run the texture
            // backwards.
            for (int i = 0; i <= sides; ++i) {
                const float angle = 2 * Pi * i / sides;
                const Vec3 out(std::sin(angle), 0, std::cos(angle));
                // At right angles to the outline. A cone 2 high and 1 in radius has along = (2,
                // -1), so its normal points 2 outwards and 1 up.
                const Vec3 normal = glm::normalize(turn * glm::normalize(out * along.x - Vec3(0, along.y, 0)));
                corners.push_back(
                    {At(out * rings[r].y + Vec3(0, rings[r].x, 0)),
                     normal,
                     {2 * Pi * rings[0].y * i / sides / uvMetres, (rings.back().x - rings[r].x) / uvMetres}});
            }
        }
        // Rings lie one after another: with 6 sides each takes 7 corners, and corner i of the next
        // ring is 7 further on.
        const uint32_t row = sides + 1;
        for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
            for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
                const uint32_t a = first + r * row + i, b = a + row;
                for (const uint32_t corner : {a, a + 1, b + 1, a, b + 1, b}) parts.back().indices.push_back(corner);
            }
        }
        for (const bool top : {false, true}) {
            const Vec2 ring = top ? rings.back() : rings.front();
            // A ring without radius, such as a cone's tip, is closed already and needs no cap.
            if (ring.y <= 0) continue;
            for (int i = 0; i < sides; ++i) {
                const float a0 = 2 * Pi * i / sides, a1 = 2 * Pi * (i + 1) / sides;
                const Vec3 p0(std::sin(a0) * ring.y, ring.x, std::cos(a0) * ring.y);
                const Vec3 p1(std::sin(a1) * ring.y, ring.x, std::cos(a1) * ring.y);
                const Vec3 centre(0, ring.x, 0);
                // Seen from below the angles run the other way round, so the bottom cap swaps its
                // two rim corners to face outwards.
                if (top) {
                    Triangle(centre, p0, p1, {0.5f, 0.5f}, {0.5f, 0}, {0.6f, 0});
                } else {
                    Triangle(centre, p1, p0, {0.5f, 0.5f}, {0.5f, 0}, {0.6f, 0});
                }
            }
        }
    }

private:
    Vec3 At(Vec3 local) const { return Vec3(place * Vec4(local, 1)); }
};

// One number stands for all three, so a box of 2 is a cube with sides of 2 m.
Vec3 ReadVec3(const Node& node, Vec3 absent) {
    if (node.IsNull()) return absent;
    if (node.IsNumber()) return Vec3(node.AsFloat());
    const Node::List& items = node.Items();
    if (items.size() != 3) throw ContentError("expected three numbers");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Vec2 ReadVec2(const Node& node) {
    const Node::List& items = node.Items();
    if (items.size() != 2) throw ContentError("expected two numbers");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

// Sets the placement and texture scale, then builds the first kind of solid that the description
// names. `uvMetres` is the mesh's own scale, used where the solid gives none.
void AddShape(Shaper& shaper, const Node& shape, float uvMetres) {
    shaper.uvMetres = shape["uvMetres"].AsFloat(uvMetres);
    // Every texture coordinate is divided by this.
    if (shaper.uvMetres <= 0) throw ContentError("uvMetres must be above 0");
    // The rightmost factor acts first: tilt, then turn, then the move.
    shaper.place = glm::translate(Mat4(1), ReadVec3(shape["at"], Vec3(0))) *
                   glm::mat4_cast(glm::angleAxis(shape["turn"].AsFloat(0) * DegToRad, Vec3(0, 1, 0)) *
                                  glm::angleAxis(shape["tilt"].AsFloat(0) * DegToRad, Vec3(1, 0, 0)));
    const int sides = shape["sides"].AsInt(12);
    if (sides < 3 || sides > MostSides) throw ContentError("sides must be 3 to 64");
    if (shape.Has("box")) return shaper.Box(ReadVec3(shape["box"], Vec3(1)));
    if (shape.Has("roof")) return shaper.Roof(ReadVec3(shape["roof"], Vec3(1)));
    if (shape.Has("cylinder")) {
        const Vec2 size = ReadVec2(shape["cylinder"]);
        return shaper.Lathe({{0, size.x}, {size.y, size.x}}, sides);
    }
    if (shape.Has("cone")) {
        const Vec2 size = ReadVec2(shape["cone"]);
        return shaper.Lathe({{0, size.x}, {size.y, 0}}, sides);
    }
    if (shape.Has("ball")) {
        const Vec2 size = ReadVec2(shape["ball"]);
        std::vector<Vec2> rings;
        // At least two bands, so that there is a ring of full radius between the poles even with
        // three sides.
        const int bands = std::max(sides / 2, 2);
        for (int i = 0; i <= bands; ++i) {
            const float angle = Pi * i / bands;
            // Heights run from minus to plus half the ball's height, so `at` is its centre, unlike
            // a cylinder, which stands on it. For [1.6, 2.2] the middle ring has height 0 and
            // radius 1.6.
            rings.push_back({size.y * 0.5f * (1 - std::cos(angle)) - size.y * 0.5f, size.x * std::sin(angle)});
        }
        return shaper.Lathe(rings, sides);
    }
    throw ContentError("a shape is a box, roof, cylinder, cone or ball");
}

}  // namespace

// Each member of `parts` becomes one material slot. A slot with an empty list is allowed beside
// others, and WriteGlb leaves it out.
std::string MeshFromShapes(const Node& description) {
    Shaper shaper;
    const float uvMetres = description["uvMetres"].AsFloat(1);
    for (const Node::Member& part : description["parts"].Members()) {
        shaper.parts.push_back({part.key, {}});
        Within(part.key, [&] {
            for (const Node& shape : part.value.Items()) AddShape(shaper, shape, uvMetres);
        });
    }
    // WriteGlb needs a corner to measure the bounds.
    if (shaper.corners.empty()) throw ContentError("the mesh has no parts");
    return WriteGlb(shaper);
}

}  // namespace kerbside
