/*
 * Collects corners in one list shared by all slots, and triangle indices in one list per slot.
 * Boxes and planes are made of Quad calls, cylinders and cones of Ring; these append corners
 * through Add and indices to the slot that Current gives. Slot and SetUvMetres affect only the
 * solids added after them. Build leaves the builder unchanged, so more can be added and built
 * again.
 */
#include "engine/render/MeshBuilder.h"

namespace kerbside {

MeshBuilder& MeshBuilder::Slot(std::string name) {
    const auto found = std::ranges::find(slots, name);
    // Taken before the lists grow: for a new name it equals the old length, which is the place the
    // new slot is about to get.
    current = found - slots.begin();
    if (found == slots.end()) {
        slots.push_back(std::move(name));
        parts.emplace_back();
    }
    return *this;
}

MeshBuilder& MeshBuilder::SetUvMetres(float metres) {
    // Texture sizes are divided by this, so zero, a negative number or NaN falls back to 1.
    uvMetres = metres > 0 ? metres : 1;
    return *this;
}

Mesh::Part& MeshBuilder::Current() {
    // Solids added before any Slot call go into a slot named "0".
    if (parts.empty()) Slot("0");
    return parts[current];
}

// Corners are never merged, so consecutive calls give consecutive indices; Quad and Ring count on
// that.
uint32_t MeshBuilder::Add(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

// The normal comes from a, b and c alone, so d has to lie in their plane. Seen from the front, a
// is the lower left corner when b is above it, and v runs from 0 at b and c to uvSize.y at a and
// d.
MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvSize) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // Our space is left-handed, so a clockwise turn seen from the front crosses to the front.
    const uint32_t first = Add(a, normal, {0, uvSize.y});
    Add(b, normal, {0, 0});
    Add(c, normal, {uvSize.x, 0});
    Add(d, normal, {uvSize.x, uvSize.y});
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) Current().push_back(first + corner);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const Mat4& place) {
    const Vec3 half = size * 0.5f;
    const auto at = [&](float x, float y, float z) { return Vec3(place * Vec4(Vec3(x, y, z) * half, 1)); };
    // The lengths of the matrix's first three columns are its scale, so the texture follows the
    // placed size: a width of 2 under a scale of 3, with `uvMetres` 2, spans 3 units.
    const Vec3 metres =
        glm::abs(Vec3(glm::length(Vec3(place[0])), glm::length(Vec3(place[1])), glm::length(Vec3(place[2])))) * size /
        uvMetres;
    Quad(at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1), {metres.x, metres.y});  // back
    Quad(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1), {metres.x, metres.y});      // front
    Quad(at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1), {metres.z, metres.y});  // left
    Quad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), {metres.z, metres.y});      // right
    Quad(at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1), {metres.x, metres.z});      // top
    Quad(at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), {metres.x, metres.z});  // bottom
    return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, const Mat4& place) {
    const Vec2 half = size * 0.5f;
    const auto at = [&](float x, float z) { return Vec3(place * Vec4(x * half.x, 0, z * half.y, 1)); };
    return Quad(at(-1, -1), at(-1, 1), at(1, 1), at(1, -1), size / uvMetres);
}

void MeshBuilder::Ring(float radius, float topRadius, float height, int sides, const Mat4& place) {
    sides = std::max(sides, 3);
    const glm::mat3 turn(place);
    // Tilts the normal to stand square on the sloping wall. Radius 1, top radius 0 and height 2
    // give 0.5: (1, 0.5) is perpendicular to the wall's direction (-1, 2). The height is a divisor
    // and must not be zero.
    const float slope = (radius - topRadius) / height;
    const float around = 2 * Pi * radius / uvMetres;
    uint32_t first = 0;
    // One column more than there are sides: the last lies on the first but carries the far end of
    // u, so the texture does not run backwards across the seam.
    for (int i = 0; i <= sides; ++i) {
        const float angle = 2 * Pi * i / sides;
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        const Vec3 normal = Normalized(turn * Normalized(out + Vec3(0, slope, 0)));
        const float u = around * i / sides;
        const uint32_t bottom = Add(Vec3(place * Vec4(out * radius, 1)), normal, {u, height / uvMetres});
        Add(Vec3(place * Vec4(out * topRadius + Vec3(0, height, 0), 1)), normal, {u, 0});
        if (i == 0) first = bottom;
    }
    for (int i = 0; i < sides; ++i) {
        const uint32_t a = first + i * 2;
        // Each column added its bottom corner, then its top, so a + 1 is above a, and a + 2 and a
        // + 3 are the next column's pair.
        for (const uint32_t corner : {a, a + 2, a + 3, a, a + 3, a + 1}) Current().push_back(corner);
    }
    // Caps, as fans about their centres.
    for (const float y : {0.f, height}) {
        const float capRadius = y == 0 ? radius : topRadius;
        // A cone's tip needs no cap.
        if (capRadius <= 0) continue;
        const Vec3 normal = Normalized(turn * Vec3(0, y == 0 ? -1 : 1, 0));
        // The caps get corners of their own, because the wall's corners at the same places carry
        // outward normals.
        const uint32_t centre = Add(Vec3(place * Vec4(0, y, 0, 1)), normal, {0.5f, 0.5f});
        for (int i = 0; i <= sides; ++i) {
            const float angle = 2 * Pi * i / sides;
            Add(Vec3(place * Vec4(std::sin(angle) * capRadius, y, std::cos(angle) * capRadius, 1)), normal,
                {0.5f + std::sin(angle) * 0.5f, 0.5f + std::cos(angle) * 0.5f});
        }
        for (int i = 0; i < sides; ++i) {
            const uint32_t a = centre + 1 + i, b = a + 1;
            // The bottom is seen from below, where the same order would turn the other way, so a
            // and b change places.
            Current().insert(Current().end(), {centre, y == 0 ? b : a, y == 0 ? a : b});
        }
    }
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides, const Mat4& place) {
    Ring(radius, radius, height, sides, place);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides, const Mat4& place) {
    Ring(radius, 0, height, sides, place);
    return *this;
}

Asset<Mesh> MeshBuilder::Build() const { return Asset<Mesh>::Make(vertices, parts, slots); }

}  // namespace kerbside
