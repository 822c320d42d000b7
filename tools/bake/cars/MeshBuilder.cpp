/*
 * Collects triangles into parts, one for each slot name, from smooth grids, flat polygons, boxes
 * and swept sections. Surface shares corners between neighbouring cells to shade smoothly, while
 * Polygon gives each face its own corners for hard edges; Box and Sweep are built on these two.
 * New faces pass through Triangle, which drops slivers and settles the winding from the normals,
 * so callers needn't care about point order direction. Append merges finished meshes and copies
 * their triangles directly. The outlines at the end supply cross-sections for Sweep.
 */
#include "bake/cars/MeshBuilder.h"

#include <map>

namespace kerbside {
namespace {

Vec3 SafeNormal(Vec3 v, Vec3 fallback) {
    const float length = Length(v);
    return length > 1e-9f ? v / length : fallback;
}

}  // namespace

// Finds the slot's part by a linear search or adds an empty one, so parts keep the order of first
// use.
MeshBuilder::Part& MeshBuilder::PartFor(const std::string& slot) {
    for (Part& part : parts) {
        if (part.slot == slot) return part;
    }
    parts.push_back({slot, {}, {}});
    return parts.back();
}

void MeshBuilder::Triangle(Part& part, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 pa = part.corners[a].position, pb = part.corners[b].position, pc = part.corners[c].position;
    const Vec3 facing = Cross(pb - pa, pc - pa);
    // The cross product's length is twice the area, so triangles below about 5e-8 are skipped.
    // Their corners stay in the part.
    if (LengthSquared(facing) < 1e-14f) return;
    const Vec3 wanted = part.corners[a].normal + part.corners[b].normal + part.corners[c].normal;
    // Compares the face's direction with the sum of its corner normals and swaps two corners if
    // they disagree. The front is thus counter-clockwise as seen from the side the normals point
    // to.
    if (Dot(facing, wanted) < 0) std::swap(b, c);
    part.indices.insert(part.indices.end(), {a, b, c});
}

// Takes rows of equal length, since the first row sets the column count. Normals come from the
// differences between neighbouring points; outward only decides whether the whole set is flipped.
void MeshBuilder::Surface(const Grid& grid, const SlotOf& slotOf, const std::function<Vec3(Vec3 point)>& outward,
                          bool closed) {
    const size_t rows = grid.size(), columns = rows ? grid[0].size() : 0;
    if (rows < 2 || columns < 2) return;
    const auto at = [&](long i, long j) {
        i = std::clamp(i, 0L, long(rows) - 1);
        if (closed) {
            const long loop = long(columns) - 1;  // the last column repeats the first
            // Wraps in both directions, including negative j. With 9 columns the loop is 8, so -1
            // becomes 7 and 8 becomes 0; the first and last columns get equal normals and the seam
            // doesn't show.
            j = ((j % loop) + loop) % loop;
        } else {
            j = std::clamp(j, 0L, long(columns) - 1);
        }
        return grid[i][j];
    };
    std::vector<std::vector<Vec3>> normals(rows, std::vector<Vec3>(columns));
    float agreement = 0;
    for (long i = 0; i < long(rows); ++i) {
        for (long j = 0; j < long(columns); ++j) {
            Vec3 along = at(i + 1, j) - at(i - 1, j), across = at(i, j + 1) - at(i, j - 1);
            // Where a row shrinks to a point, the next row in shows which way the surface runs.
            if (LengthSquared(along) < 1e-10f) along = at(i + 2, j) - at(i - 2, j);
            // In a row that has shrunk to a point all columns coincide, so the direction across is
            // borrowed from the next row, or from the previous one unless this is the first.
            if (LengthSquared(across) < 1e-10f)
                across = at(i + (i == 0 ? 1 : -1), j + 1) - at(i + (i == 0 ? 1 : -1), j - 1);
            normals[i][j] = SafeNormal(Cross(along, across), Vec3(0, 1, 0));
            agreement += Dot(normals[i][j], outward(grid[i][j]));
        }
    }
    // The sum over all points decides, so a few misleading hints can't turn single normals against
    // their neighbours.
    if (agreement < 0) {
        for (auto& row : normals) {
            for (Vec3& normal : row) normal = -normal;
        }
    }
    // Maps a slot and grid point to its corner index. Where two slots meet, each gets its own
    // corner, but with the same normal, so the shading runs on across the border.
    std::map<std::pair<std::string, size_t>, uint32_t> shared;
    for (size_t i = 0; i + 1 < rows; ++i) {
        for (size_t j = 0; j + 1 < columns; ++j) {
            const std::string slot = slotOf(i, j);
            // An empty slot name leaves a hole in the surface.
            if (slot.empty()) continue;
            Part& part = PartFor(slot);
            uint32_t corner[4];
            const size_t cells[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            for (int k = 0; k < 4; ++k) {
                const auto [ci, cj] = cells[k];
                const auto key = std::make_pair(slot, ci * columns + cj);
                const auto found = shared.find(key);
                if (found != shared.end()) {
                    corner[k] = found->second;
                    continue;
                }
                corner[k] = static_cast<uint32_t>(part.corners.size());
                part.corners.push_back({grid[ci][cj], normals[ci][cj]});
                shared.emplace(key, corner[k]);
            }
            Triangle(part, corner[0], corner[1], corner[2]);
            // Where a row is a single point, one of the cell's two triangles has no area and
            // Triangle drops it.
            Triangle(part, corner[0], corner[2], corner[3]);
        }
    }
}

// Fans out from the first point, so the outline must be flat and convex: 12 points give 10
// triangles. Fewer than three points add nothing.
void MeshBuilder::Polygon(const std::string& slot, const std::vector<Vec3>& points, Vec3 normal) {
    if (points.size() < 3) return;
    Part& part = PartFor(slot);
    const auto first = static_cast<uint32_t>(part.corners.size());
    for (const Vec3& point : points) part.corners.push_back({point, normal});
    for (uint32_t k = 1; k + 1 < points.size(); ++k) Triangle(part, first, first + k, first + k + 1);
}

void MeshBuilder::Box(const std::string& slot, Vec3 centre, Vec3 size, Vec3 forward, Vec3 up) {
    const Vec3 z = SafeNormal(forward, {0, 0, 1});
    // If up runs parallel to forward their cross product vanishes and the X axis steps in. Size is
    // measured along these axes: x across, y up, z forward.
    const Vec3 x = SafeNormal(Cross(up, z), {1, 0, 0});
    const Vec3 y = Cross(z, x);
    const Vec3 h = size * 0.5f;
    const auto p = [&](float a, float b, float c) { return centre + x * (a * h.x) + y * (b * h.y) + z * (c * h.z); };
    const Vec3 axes[3] = {x, y, z};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.f, 1.f}) {
            std::vector<Vec3> face;
            // The four pairs walk round the face in order, which keeps the fan in Polygon from
            // crossing itself.
            for (const auto& [u, v] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
                float c[3];
                c[axis] = sign;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                face.push_back(p(c[0], c[1], c[2]));
            }
            Polygon(slot, face, axes[axis] * sign);
        }
    }
}

// Needs at least two path points, a non-empty section, and a side and an up vector for each path
// point. The section must not repeat its first point, because the ring is closed here.
void MeshBuilder::Sweep(const std::string& slot, const std::vector<Vec3>& path, const std::vector<Vec3>& sides,
                        const std::vector<Vec3>& ups, const std::vector<Vec2>& section) {
    Grid grid;
    for (size_t i = 0; i < path.size(); ++i) {
        std::vector<Vec3> row;
        for (const Vec2& uv : section) row.push_back(path[i] + sides[i] * uv.x + ups[i] * uv.y);
        row.push_back(row.front());
        grid.push_back(std::move(row));
    }
    // Each ring's centre tells outward from inward.
    Surface(
        grid, [&](size_t, size_t) { return slot; },
        [&](Vec3 point) {
            size_t nearest = 0;
            for (size_t i = 1; i < path.size(); ++i) {
                if (Distance(path[i], point) < Distance(path[nearest], point)) nearest = i;
            }
            return point - path[nearest];
        },
        true);
    // Flat caps on both ends.
    for (const size_t end : {size_t(0), path.size() - 1}) {
        // Leaves out the repeated closing point; the cap faces away from the neighbouring path
        // point.
        std::vector<Vec3> cap(grid[end].begin(), grid[end].end() - 1);
        const size_t inner = end == 0 ? 1 : path.size() - 2;
        Polygon(slot, cap, SafeNormal(path[end] - path[inner], {0, 0, 1}));
    }
}

void MeshBuilder::Append(const MeshBuilder& other, Vec3 offset) {
    for (const Part& from : other.parts) {
        Part& part = PartFor(from.slot);
        // Taken before corners are added: the other mesh's index 0 becomes this position in the
        // merged part.
        const auto first = static_cast<uint32_t>(part.corners.size());
        for (MeshCorner corner : from.corners) {
            corner.position += offset;
            part.corners.push_back(corner);
        }
        for (const uint32_t index : from.indices) part.indices.push_back(first + index);
    }
}

void MeshBuilder::Append(const MeshBuilder& other, const Mat4& place) {
    // Normals need the inverse transpose to stay at right angles to the surface under uneven
    // scaling, so the matrix must be invertible.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
    const bool mirrored = glm::determinant(glm::mat3(place)) < 0;
    for (const Part& from : other.parts) {
        Part& part = PartFor(from.slot);
        const auto first = static_cast<uint32_t>(part.corners.size());
        for (const MeshCorner& corner : from.corners)
            part.corners.push_back(
                {Vec3(place * Vec4(corner.position, 1)), SafeNormal(turn * corner.normal, {0, 1, 0})});
        for (size_t k = 0; k + 2 < from.indices.size(); k += 3) {
            const uint32_t a = first + from.indices[k], b = first + from.indices[k + 1],
                           c = first + from.indices[k + 2];
            // Mirroring reverses the winding, so (0, 1, 2) is stored as (0, 2, 1) to keep the
            // front outside.
            part.indices.insert(part.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
        }
    }
}

size_t MeshBuilder::TriangleCount() const {
    size_t count = 0;
    for (const Part& part : parts) count += part.indices.size() / 3;
    return count;
}

// Goes counter-clockwise from the +x side, perCorner points to each corner. Half sizes 0.08 and
// 0.09 with radius 0.03 start at (0.08, 0.06), then (0.05, 0.09) for two per corner. The radius is
// limited to the smaller half size.
std::vector<Vec2> RoundedRectangle(Vec2 half, float radius, int perCorner) {
    radius = std::min({radius, half.x, half.y});
    const Vec2 inner = half - Vec2(radius);
    const Vec2 centres[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int k = 0; k < perCorner; ++k) {
            // A single point sits at 45 degrees, mid-corner; the separate case also avoids
            // dividing by zero.
            const float angle = (corner + (perCorner == 1 ? 0.5f : float(k) / float(perCorner - 1))) * Pi / 2;
            points.push_back(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

// The last point doesn't repeat the first, as Sweep expects.
std::vector<Vec2> Ellipse(Vec2 half, int count) {
    std::vector<Vec2> points;
    for (int k = 0; k < count; ++k) {
        const float angle = 2 * Pi * float(k) / float(count);
        points.push_back(half * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace kerbside
