#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

class MeshRenderer;

/// Static renderers merged into one mesh for each block of the ground, layer and material, so that a street of
/// hundreds of parts costs a few draws. Static renderers rarely move, come or go; when one does, its block is merged
/// again, and the blocks whose parts all stand as they did keep their meshes.
class StaticBatches {
public:
    struct Batch {
        Asset<Mesh> mesh;  ///< in world space
        Asset<Material> material;
        Bounds bounds;
        int layer = 0;
        bool castsShadow = true;
        glm::ivec2 block{0};  ///< which BlockMetres square of the ground, along X and Z
    };

    static constexpr float BlockMetres = 40;

    void Rebuild(std::span<const MeshRenderer* const> renderers);
    std::span<const Batch> All() const { return batches; }

private:
    /// Block along X and Z, layer, material and whether it casts shadows.
    using Key = std::tuple<int, int, int, const Material*, bool>;
    /// One renderer's part in a batch, as it stood when merged.
    struct Member {
        Asset<Mesh> mesh;
        size_t part = 0;
        Mat4 toWorld{1};
        bool operator==(const Member& other) const {
            return mesh == other.mesh && part == other.part && toWorld == other.toWorld;
        }
    };

    static Batch Merge(const Key& key, Asset<Material> material, std::span<const Member> group);
    static Key KeyOf(const Batch& batch);

    std::vector<Batch> batches;
    std::vector<std::vector<Member>> members;  ///< of each batch
};

}  // namespace kerbside
