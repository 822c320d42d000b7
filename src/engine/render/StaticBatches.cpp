#include "engine/render/StaticBatches.h"

#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"

namespace kerbside {
namespace {

using Key = std::tuple<int, int, int, const Material*, bool>;

struct Pile {
    std::vector<Vertex> vertices;
    Mesh::Part indices;
    Asset<Material> material;
};

void Append(Pile& pile, const Mesh& mesh, size_t part, const Mat4& toWorld) {
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const auto first = static_cast<uint32_t>(pile.vertices.size());
    std::map<uint32_t, uint32_t> moved;
    const Mesh::Part& indices = mesh.Indices(part);
    for (const uint32_t index : indices) {
        if (moved.contains(index)) continue;
        Vertex vertex = mesh.Vertices()[index];
        vertex.position = Vec3(toWorld * Vec4(vertex.position, 1));
        vertex.normal = Normalized(normalToWorld * vertex.normal);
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

void StaticBatches::Rebuild(std::span<const MeshRenderer* const> renderers) {
    std::map<Key, Pile> piles;
    for (const MeshRenderer* renderer : renderers) {
        const Mesh& mesh = *renderer->GetMesh();
        const Mat4& toWorld = renderer->Owner().Matrix();
        const Vec3 center = renderer->WorldBounds().Center();
        const int blockX = FloorToInt(center.x / BlockMetres), blockZ = FloorToInt(center.z / BlockMetres);
        for (size_t part = 0; part < mesh.PartCount(); ++part) {
            const Asset<Material> material = renderer->SlotMaterial(mesh.SlotName(part));
            if (!material) continue;
            const Key key{blockX, blockZ, renderer->Owner().Layer(), material.Get(), renderer->CastsShadows()};
            Pile& pile = piles[key];
            pile.material = material;
            Append(pile, mesh, part, toWorld);
        }
    }
    batches.clear();
    for (auto& [key, pile] : piles) {
        Batch& batch = batches.emplace_back();
        batch.mesh = Asset<Mesh>::Make(std::move(pile.vertices), std::vector<Mesh::Part>{std::move(pile.indices)});
        batch.material = pile.material;
        batch.bounds = batch.mesh->LocalBounds();
        batch.layer = std::get<2>(key);
        batch.castsShadow = std::get<4>(key);
    }
}

}  // namespace kerbside
