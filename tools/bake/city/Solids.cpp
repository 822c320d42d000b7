/*
 * Builds prisms, balls, boxes and flat faces as single quads and triangles in a Sink, and puts
 * them together as trees, lamps and signs. The builders work out each piece's winding from a point
 * inside the solid or from a facing direction, because the Sink takes its normals from corner
 * order. Round solids then call SmoothLast straight after each piece, since it reaches only the
 * latest one. The far shapes use the same builders with fewer sides and parts.
 */
#include "bake/city/Solids.h"

#include "engine/core/Node.h"

namespace kerbside::city {
namespace {

constexpr float SignHeight = 2.3f;  // metres from the ground to a sign face's middle
constexpr float SignHalf = 0.37f;   // metres from a sign face's middle to its rim

Vec3 Turned(Vec3 v, float turn) {
    const float a = turn * DegToRad;
    // A positive turn carries +Z towards +X: at 90 degrees (0, 0, 1) becomes (1, 0, 0).
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}

/// A quad, turned to face away from `inside`, all of it at one point of its texture.
void Outward(Sink& sink, const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside, Vec2 uv = {0.5f, 0.5f}) {
    // Swapping b and d reverses the winding but leaves a and c as opposite corners, so the outline
    // stays the same.
    if (glm::dot(glm::cross(b - a, c - a), (a + c) * 0.5f - inside) < 0) std::swap(b, d);
    sink.Quad(slot, a, b, c, d, uv, uv);
}

/// Where in the leaves' picture each shade lies.
Vec2 Shade(const std::string& leaves) { return leaves == "LeavesDark" ? Vec2(0.75f, 0.5f) : Vec2(0.25f, 0.5f); }

std::vector<Vec2> Ring(int sides, float radius, float start) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float a = start + 2 * Pi * i / sides;
        // Angles run from +y towards +x. Four sides of radius 1 from a start of 0 give (0, 1), (1,
        // 0), (0, -1), (-1, 0).
        points.push_back(Vec2(std::sin(a), std::cos(a)) * radius);
    }
    return points;
}

/// Each face's outline and its cell in the sign picture, four cells across and two down.
std::pair<std::vector<Vec2>, Vec4> FaceOf(const std::string& face) {
    // The position in this list picks the cell, so the order must match the picture.
    static const std::vector<std::string> order{"Stop",    "GiveWay", "NoEntry", "OneWay",
                                                "Speed30", "Speed50", "Speed60"};
    const auto found = std::ranges::find(order, face);
    if (found == order.end()) throw ContentError("no sign face \"" + face + "\"");
    const auto index = static_cast<int>(found - order.begin());
    // Stored as (u0, v0, u1, v1). "Speed50" has index 5, so column 1 and row 1, which gives (0.25,
    // 0.5, 0.5, 1).
    const Vec4 cell(index % 4 * 0.25f, index / 4 * 0.5f, index % 4 * 0.25f + 0.25f, index / 4 * 0.5f + 0.5f);
    const float r = SignHalf;
    // Dividing by the cosine puts the octagon's flats, not its corners, 0.37 m from the middle.
    // The start of Pi / 8 lays a flat along the top, so the outline just fills its cell.
    if (face == "Stop") return {Ring(8, r / std::cos(Pi / 8), Pi / 8), cell};
    if (face == "GiveWay") return {{{-r, r * 0.84f}, {r, r * 0.84f}, {0, -r * 0.9f}}, cell};
    if (face == "OneWay") return {{{-r, -r}, {-r, r}, {r, r}, {r, -r}}, cell};
    return {Ring(16, r, 0), cell};
}

}  // namespace

// Only the upright sides are built, so both ends stay open and have to be hidden by the ground or
// another part.
void Solids::Cylinder(const std::string& slot, Vec3 base, float radius, float height, int sides) {
    const std::vector<Vec2> ring = Ring(sides, radius, 0);
    const Vec3 inside = base + Vec3(0, height / 2, 0);
    for (int i = 0; i < sides; ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % sides];
        Outward(sink, slot, base + Vec3(a.x, 0, a.y), base + Vec3(a.x, height, a.y), base + Vec3(b.x, height, b.y),
                base + Vec3(b.x, 0, b.y), inside);
        // Neighbouring sides have separate corners at the same places. Taking the normal from the
        // axis through the place gives both the same one, so the edge between them does not show.
        // The zero height keeps it level.
        sink.SmoothLast([&](Vec3 p) { return Vec3(p.x - base.x, 0, p.z - base.z); });
    }
}

void Solids::Ball(const std::string& slot, Vec3 centre, float across, float tall, int sides, Vec2 uv) {
    // Half as many bands as sides, but at least four: 8 sides give 4 bands, and 6 sides also give
    // 4 rather than 3.
    const int bands = std::max(4, sides / 2);
    // The normal of an ellipsoid at a point of it.
    const auto round = [&](Vec3 p) {
        const Vec3 d = p - centre;
        // Each offset is divided by the square of that axis's half-extent. `across` is already a
        // radius, but `tall` is the full height, hence the quarter.
        return Vec3(d.x / (across * across), d.y / (tall * tall / 4), d.z / (across * across));
    };
    const auto at = [&](int band, int i) {
        const float polar = Pi * band / bands, around = 2 * Pi * i / sides;
        // Band 0 is the bottom of the ball and the height rises with the band.
        return centre + Vec3(std::sin(polar) * std::sin(around) * across, -std::cos(polar) * tall / 2,
                             std::sin(polar) * std::cos(around) * across);
    };
    for (int band = 0; band < bands; ++band) {
        for (int i = 0; i < sides; ++i) {
            const Vec3 a = at(band, i), b = at(band + 1, i), c = at(band + 1, i + 1), d = at(band, i + 1);
            if (band == 0 || band == bands - 1) {
                // The poles are points: a triangle, not a quad.
                Vec3 p = band == 0 ? a : b, q = band == 0 ? b : c, r = band == 0 ? c : d;
                if (glm::dot(glm::cross(q - p, r - p), (p + q + r) / 3.f - centre) < 0) std::swap(q, r);
                sink.Triangle(slot, p, q, r, uv);
            } else {
                Outward(sink, slot, a, b, c, d, centre, uv);
            }
            sink.SmoothLast(round);
        }
    }
}

void Solids::Box(const std::string& slot, Vec3 centre, Vec3 size, float turn) {
    const Vec3 h = size * 0.5f;
    // Corners are given as signs and scaled to half the size, then turned about the centre before
    // it is added, so the box spins in place.
    const auto p = [&](float x, float y, float z) { return centre + Turned(Vec3(x, y, z) * h, turn); };
    Outward(sink, slot, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), centre);
    Outward(sink, slot, p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), p(1, -1, 1), centre);
    Outward(sink, slot, p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1), centre);
    Outward(sink, slot, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), centre);
    Outward(sink, slot, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), centre);
}

void Solids::Face(const std::string& slot, Vec3 centre, float turn, const std::vector<Vec2>& outline, Vec4 cell,
                  float half) {
    const Vec3 front = Turned({0, 0, -1}, turn);
    // Seen from the front, +x in the outline is the viewer's right.
    const auto place = [&](Vec2 p) { return centre + Turned(Vec3(p.x, p.y, 0), turn); };
    const auto uv = [&](Vec2 p) {
        // The outline's square from -half to half fills the cell, and v runs down while y runs up.
        // The point (-half, half) therefore takes (u0, v0), and (0, 0) the cell's middle.
        return Vec2(glm::mix(cell.x, cell.z, 0.5f + p.x / (2 * half)),
                    glm::mix(cell.y, cell.w, 0.5f - p.y / (2 * half)));
    };
    // The face is a fan about the average of its corners, so the outline must be visible from that
    // point, as a convex one is.
    Vec2 middle(0);
    for (const Vec2& p : outline) middle += p / static_cast<float>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Vec3 p = place(middle), q = place(a), r = place(b);
        Vec2 up = uv(middle), uq = uv(a), ur = uv(b);
        // The outline may run either way round. The texture points swap along with their corners,
        // or the picture would be torn.
        if (glm::dot(glm::cross(q - p, r - p), front) < 0) std::swap(q, r), std::swap(uq, ur);
        sink.Triangle(slot, p, q, r, up, uq, ur);
    }
}

void StreetTree(Solids& solids, Vec3 at, float turn, const std::string& leaves) {
    solids.Cylinder("Bark", at, 0.16f, 3.2f, 5);
    const auto lean = [&](Vec3 offset) { return at + Turned(offset, turn); };
    // The crown reaches down to 4.4 - 1.5 = 2.9 m, below the trunk's top at 3.2 m, which hides the
    // trunk's open end.
    solids.Ball("Leaves", lean({0, 4.4f, 0}), 1.9f, 3.0f, 8, Shade(leaves));
    solids.Ball("Leaves", lean({0.7f, 3.6f, 0.5f}), 1.3f, 2.0f, 6, Shade(leaves));
    solids.Ball("Leaves", lean({-0.6f, 5.1f, -0.3f}), 1.2f, 1.9f, 6, Shade(leaves));
}

void StreetLamp(Solids& solids, Vec3 at, float turn) {
    solids.Cylinder("Metal", at, 0.1f, 0.5f, 6);
    solids.Cylinder("Metal", at, 0.06f, 5.6f, 6);
    solids.Box("Metal", at + Turned({0, 5.55f, 0.6f}, turn), {0.07f, 0.07f, 1.2f}, turn);
    solids.Box("Metal", at + Turned({0, 5.5f, 1.15f}, turn), {0.3f, 0.14f, 0.55f}, turn);
    // The glowing plate's top, 5.42 + 0.01 m, meets the underside of the lamp head at 5.5 - 0.07 =
    // 5.43 m.
    solids.Box("LampGlow", at + Turned({0, 5.42f, 1.15f}, turn), {0.24f, 0.02f, 0.46f}, turn);
}

void StreetSign(Solids& solids, Vec3 at, float turn, const std::string& face) {
    // An unknown face throws here, before any part of the sign has reached the tiles.
    const auto [outline, cell] = FaceOf(face);
    solids.Cylinder("Metal", at, 0.04f, 2.7f, 6);
    const Vec3 middle = at + Vec3(0, SignHeight, 0);
    // The bracket spans -0.055 to -0.025 m, so it overlaps the post of radius 0.04 m and ends at
    // the back plate.
    solids.Box("Metal", middle + Turned({0, 0, -0.04f}, turn), {0.2f, 0.2f, 0.03f}, turn);
    // The back of the face is a plate, in the post's colour; the face stands just in front of it.
    std::vector<Vec2> back(outline.rbegin(), outline.rend());
    // A cell of no size gives every corner the same texture point. Turning the plate by 180
    // degrees mirrors its outline, which still covers the face because every outline is symmetric
    // from left to right.
    solids.Face("Metal", middle + Turned({0, 0, -0.055f}, turn), turn + 180, back, Vec4(0.5f, 0.5f, 0.5f, 0.5f),
                SignHalf);
    solids.Face("SignFaces", middle + Turned({0, 0, -0.06f}, turn), turn, outline, cell, SignHalf);
}

void FarTree(Solids& solids, Vec3 at, const std::string& leaves) {
    solids.Cylinder("Bark", at, 0.18f, 3.2f, 3);
    solids.Ball("Leaves", at + Vec3(0, 4.4f, 0), 2.1f, 3.6f, 6, Shade(leaves));
}

void FarLamp(Solids& solids, Vec3 at) { solids.Cylinder("Metal", at, 0.07f, 5.6f, 3); }

void FarSign(Solids& solids, Vec3 at, float turn, const std::string& face) {
    const auto [outline, cell] = FaceOf(face);
    solids.Cylinder("Metal", at, 0.05f, 2.7f, 3);
    // Height and offset match StreetSign, so the face stays in place when one shape replaces the
    // other.
    solids.Face("SignFaces", at + Vec3(0, SignHeight, 0) + Turned({0, 0, -0.06f}, turn), turn, outline, cell, SignHalf);
}

}  // namespace kerbside::city
