#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// A corner of a triangle, in the engine's space (+X right, +Y up, +Z forward), metres.
struct MeshCorner {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
};

/// Triangles gathered into one part for each material slot, in the order the slots were first used. Every triangle is
/// wound clockwise seen from the side its normals point to, as the engine draws them.
class MeshBuilder {
public:
    struct Part {
        std::string slot;
        std::vector<MeshCorner> corners;
        std::vector<uint32_t> indices;
    };
    /// Rows of points; the slot of the quad between rows i, i+1 and columns j, j+1, or "" to leave it out.
    using Grid = std::vector<std::vector<Vec3>>;
    using SlotOf = std::function<std::string(size_t i, size_t j)>;

    /// Smooth normals come from the grid's neighbours, so that quads of different slots still shade as one surface.
    /// `outward` gives, for a point, roughly which way is out; the whole grid faces the side most points agree on.
    /// Columns wrap round when `closed`.
    void Surface(const Grid& grid, const SlotOf& slotOf, const std::function<Vec3(Vec3 point)>& outward,
                 bool closed = false);
    /// A flat polygon, convex, facing `normal`.
    void Polygon(const std::string& slot, const std::vector<Vec3>& points, Vec3 normal);
    /// A box of `size` about `centre`, turned so its +Z faces `forward` with +Y near `up`.
    void Box(const std::string& slot, Vec3 centre, Vec3 size, Vec3 forward = {0, 0, 1}, Vec3 up = {0, 1, 0});
    /// A tube along a path with the cross-section's (u, v) laid out along `side` and `up` at each point.
    void Sweep(const std::string& slot, const std::vector<Vec3>& path, const std::vector<Vec3>& sides,
               const std::vector<Vec3>& ups, const std::vector<Vec2>& section);
    /// Adds another builder's triangles, moved by `offset`.
    void Append(const MeshBuilder& other, Vec3 offset = Vec3(0));
    /// Adds another builder's triangles, placed by `place`, which may mirror them.
    void Append(const MeshBuilder& other, const Mat4& place);

    const std::vector<Part>& Parts() const { return parts; }
    size_t TriangleCount() const;

private:
    Part& PartFor(const std::string& slot);
    void Triangle(Part& part, uint32_t a, uint32_t b, uint32_t c);

    std::vector<Part> parts;
};

/// Points around a rounded rectangle of half-size `half` with corners of `radius`, `perCorner` points each,
/// anticlockwise from the right-hand middle.
std::vector<Vec2> RoundedRectangle(Vec2 half, float radius, int perCorner);
/// Points around an ellipse, anticlockwise from the right.
std::vector<Vec2> Ellipse(Vec2 half, int count);

}  // namespace kerbside
