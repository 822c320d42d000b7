/*
 * Merges mesh parts that share a block of ground, layer, material and shadow setting into one mesh
 * in world space, so that each group draws as one. Rebuild sorts the parts into groups by Key,
 * keeps the batches whose members are unchanged and has Merge build the others. The lists batches
 * and members run side by side, entry for entry.
 */
#include "engine/render/StaticBatches.h"

#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"

namespace kerbside {
namespace {

struct Pile {
    std::vector<Vertex> vertices;
    Mesh::Part indices;
};

void Append(Pile& pile, const Mesh& mesh, size_t part, const Mat4& toWorld) {
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const auto first = static_cast<uint32_t>(pile.vertices.size());
    // From a corner's index in the mesh to its index in the pile, so a shared corner is copied
    // once and one this part does not use is left out.
    std::map<uint32_t, uint32_t> moved;
    const Mesh::Part& indices = mesh.Indices(part);
    for (const uint32_t index : indices) {
        if (moved.contains(index)) continue;
        Vertex vertex = mesh.Vertices()[index];
        vertex.position = Vec3(toWorld * Vec4(vertex.position, 1));
        vertex.normal = Normalized(normalToWorld * vertex.normal);
        // The size is read before moved[index] adds its entry. With 100 vertices in the pile, the
        // indices 7, 9, 7 become 100, 101, 100.
        moved[index] = first + static_cast<uint32_t>(moved.size());
        pile.vertices.push_back(vertex);
    }
    // A mirroring pose turns the triangles' order; the merged mesh is drawn unmirrored, so it is turned back.
    const bool mirrored = glm::determinant(toWorld) < 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        pile.indices.push_back(moved[indices[i]]);
        pile.indices.push_back(moved[indices[mirrored ? i + 2 : i + 1]]);
        pile.indices.push_back(moved[indices[mirrored ? i + 1 : i + 2]]);
    }
}

}  // namespace

StaticBatches::Batch StaticBatches::Merge(const Key& key, Asset<Material> material, std::span<const Member> group) {
    Pile pile;
    for (const Member& member : group) Append(pile, *member.mesh, member.part, member.toWorld);
    Batch batch{.mesh = Asset<Mesh>::Make(std::move(pile.vertices), std::vector<Mesh::Part>{std::move(pile.indices)}),
                .material = std::move(material),
                .layer = std::get<2>(key),
                .castsShadow = std::get<4>(key)};
    // The vertices are already in world space, so the mesh's local bounds are world bounds.
    batch.bounds = batch.mesh->LocalBounds();
    // The block's y holds the place along z.
    batch.block = {std::get<0>(key), std::get<1>(key)};
    return batch;
}

// Must build the key just as Rebuild does, or no batch would be found again.
StaticBatches::Key StaticBatches::KeyOf(const Batch& batch) {
    return {batch.block.x, batch.block.y, batch.layer, batch.material.Get(), batch.castsShadow};
}

void StaticBatches::Rebuild(std::span<const MeshRenderer* const> renderers) {
    std::map<Key, std::vector<Member>> groups;
    std::map<Key, Asset<Material>> materials;
    for (const MeshRenderer* renderer : renderers) {
        const Asset<Mesh>& mesh = renderer->GetMesh();
        const Vec3 center = renderer->WorldBounds().Center();
        // A mesh belongs whole to the block of its center, even where it sticks out. Rounding down
        // keeps the blocks on either side of zero apart.
        const int blockX = FloorToInt(center.x / BlockMetres), blockZ = FloorToInt(center.z / BlockMetres);
        for (size_t part = 0; part < mesh->PartCount(); ++part) {
            const Asset<Material> material = renderer->SlotMaterial(mesh->SlotName(part));
            if (!material) continue;
            const Key key{blockX, blockZ, renderer->Owner().Layer(), material.Get(), renderer->CastsShadows()};
            groups[key].push_back({mesh, part, renderer->Owner().Matrix()});
            // The key has only a bare pointer, so the asset is kept here for Merge.
            materials[key] = material;
        }
    }
    // Merging reads each part's corners back from GL and uploads the result, so a batch as it was is kept.
    std::map<Key, size_t> before;
    for (size_t i = 0; i < batches.size(); ++i) before[KeyOf(batches[i])] = i;
    std::vector<Batch> rebuilt;
    std::vector<std::vector<Member>> rebuiltMembers;
    for (auto& [key, group] : groups) {
        // The order of the members counts as well: the same parts in another order are merged
        // anew.
        if (const auto kept = before.find(key); kept != before.end() && members[kept->second] == group) {
            rebuilt.push_back(std::move(batches[kept->second]));
        } else {
            rebuilt.push_back(Merge(key, materials[key], group));
        }
        rebuiltMembers.push_back(std::move(group));
    }
    // Replaced together, since an index into one must fit the other at the next rebuild.
    batches = std::move(rebuilt);
    members = std::move(rebuiltMembers);
}

}  // namespace kerbside
