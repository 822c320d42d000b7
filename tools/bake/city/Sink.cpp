/*
 * Sorts quads and triangles into meshes by the tile under each piece's centre, so a piece that
 * crosses a tile border belongs wholly to one tile. Within a tile all corners sit in one list,
 * while each slot keeps its own indices into it. Pieces never share corners, which lets each have
 * its own normal and texture points. A piece without area is dropped, so callers may pass
 * collapsed shapes.
 */
#include "bake/city/Sink.h"

#include <fmt/format.h>

namespace kerbside::city {

BakedMesh& Sink::TileOf(Vec3 centre) {
    // Floor keeps tiles even across zero: with 80 m tiles, x = -10 gives -0.125 and so tile -1,
    // where a plain cast would give 0 and make that tile twice as wide.
    const int x = static_cast<int>(std::floor(centre.x / tileMetres));
    const int z = static_cast<int>(std::floor(centre.z / tileMetres));
    return tiles[fmt::format("{}_{}", x, z)];
}

std::vector<uint32_t>& Sink::PartOf(BakedMesh& mesh, const std::string& slot) {
    for (BakedMesh::Part& part : mesh.parts) {
        if (part.slot == slot) return part.indices;
    }
    mesh.parts.push_back({slot, {}});
    return mesh.parts.back().indices;
}

Vec2 Sink::Mapped(const std::string& slot, Vec3 point) const {
    const auto found = repeats.find(slot);
    const float metres = found == repeats.end() ? 1 : found->second;
    // Slots without a repeat map one metre to one texture unit. With a repeat of 4, the point x =
    // 8, z = 2 maps to (2, -0.5).
    return Vec2(point.x, -point.z) / metres;
}

void Sink::Quad(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    BakedMesh& mesh = TileOf((a + b + c + d) * 0.25f);
    const size_t before = mesh.corners.size();
    Quad(slot, a, b, c, d, Mapped(slot, a), Mapped(slot, c));
    // The overload picks the tile from the same centre, so an unchanged corner count means that
    // the quad was dropped and there is nothing to remap.
    if (mesh.corners.size() == before) return;
    // Ground mapping for every corner, not just the two given.
    const size_t first = before;
    for (size_t i = 0; i < 4; ++i) mesh.corners[first + i].uv = Mapped(slot, mesh.corners[first + i].position);
}

void Sink::Quad(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvC) {
    BakedMesh& mesh = TileOf((a + b + c + d) * 0.25f);
    Vec3 normal = glm::cross(b - a, c - a);
    // When a, b and c lie on one line, the other half of the quad may still have area and give the
    // normal.
    if (glm::length(normal) < 1e-9f) normal = glm::cross(c - a, d - a);
    if (glm::length(normal) < 1e-9f) return;
    normal = glm::normalize(normal);
    const auto first = static_cast<uint32_t>(mesh.corners.size());
    // The map never moves its meshes, so this pointer outlives new tiles. The corner is kept as an
    // index because the corner list can reallocate.
    last = &mesh, lastFirst = first;
    mesh.corners.push_back({a, normal, uvA});
    mesh.corners.push_back({b, normal, {uvA.x, uvC.y}});
    mesh.corners.push_back({c, normal, uvC});
    mesh.corners.push_back({d, normal, {uvC.x, uvA.y}});
    std::vector<uint32_t>& indices = PartOf(mesh, slot);
    // Both triangles share the diagonal from a to c, so swapping b and d turns the quad over
    // without changing its outline.
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
}

void Sink::Triangle(const std::string& slot, Vec3 a, Vec3 b, Vec3 c) {
    BakedMesh& mesh = TileOf((a + b + c) / 3.f);
    const Vec3 cross = glm::cross(b - a, c - a);
    if (glm::length(cross) < 1e-9f) return;
    const Vec3 normal = glm::normalize(cross);
    const auto first = static_cast<uint32_t>(mesh.corners.size());
    last = &mesh, lastFirst = first;
    for (const Vec3& p : {a, b, c}) mesh.corners.push_back({p, normal, Mapped(slot, p)});
    std::vector<uint32_t>& indices = PartOf(mesh, slot);
    for (const uint32_t corner : {0u, 1u, 2u}) indices.push_back(first + corner);
}

void Sink::Triangle(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec2 uv) { Triangle(slot, a, b, c, uv, uv, uv); }

void Sink::Triangle(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    BakedMesh& mesh = TileOf((a + b + c) / 3.f);
    const size_t before = mesh.corners.size();
    Triangle(slot, a, b, c);
    if (mesh.corners.size() == before) return;
    // The plain overload has already added the corners with ground mapping; only their texture
    // points are replaced.
    mesh.corners[before].uv = uvA, mesh.corners[before + 1].uv = uvB, mesh.corners[before + 2].uv = uvC;
}

void Sink::Strip(const std::string& slot, Vec2 leftA, Vec2 rightA, Vec2 leftB, Vec2 rightB, float height) {
    // Left and right are as seen from above with +z ahead and +x to the right. The order is not
    // corrected here, so swapped sides would make the strip face down.
    Quad(slot, {leftA.x, height, leftA.y}, {leftB.x, height, leftB.y}, {rightB.x, height, rightB.y},
         {rightA.x, height, rightA.y});
}

void Sink::SmoothLast(const std::function<Vec3(Vec3)>& normalAt) {
    if (!last) return;
    // The newest piece always ends its tile's corner list, so everything from lastFirst on belongs
    // to it.
    for (size_t i = lastFirst; i < last->corners.size(); ++i)
        last->corners[i].normal = glm::normalize(normalAt(last->corners[i].position));
}

BakedMesh Sink::All() const {
    BakedMesh all;
    for (const auto& [name, tile] : tiles) {
        const auto first = static_cast<uint32_t>(all.corners.size());
        all.corners.insert(all.corners.end(), tile.corners.begin(), tile.corners.end());
        for (const BakedMesh::Part& part : tile.parts) {
            auto found = std::ranges::find(all.parts, part.slot, &BakedMesh::Part::slot);
            if (found == all.parts.end()) found = all.parts.insert(all.parts.end(), {part.slot, {}});
            // Indices count from the tile's own first corner. After a first tile of 4 corners,
            // index 2 of the next becomes 6.
            for (const uint32_t index : part.indices) found->indices.push_back(first + index);
        }
    }
    return all;
}

BakedMesh Sink::Whole(const std::vector<std::string>& slots) const {
    BakedMesh whole;
    whole.parts.push_back({"Collider", {}});
    for (const auto& [name, tile] : tiles) {
        const auto first = static_cast<uint32_t>(whole.corners.size());
        // Corners of slots left out are copied too, so that one offset per tile is enough to
        // rebase the indices.
        whole.corners.insert(whole.corners.end(), tile.corners.begin(), tile.corners.end());
        for (const BakedMesh::Part& part : tile.parts) {
            if (std::ranges::find(slots, part.slot) == slots.end()) continue;
            for (const uint32_t index : part.indices) whole.parts[0].indices.push_back(first + index);
        }
    }
    return whole;
}

size_t Sink::TriangleCount() const {
    size_t count = 0;
    for (const auto& [name, tile] : tiles) {
        for (const BakedMesh::Part& part : tile.parts) count += part.indices.size() / 3;
    }
    return count;
}

}  // namespace kerbside::city
