#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

class MeshRenderer;

/// Static renderers merged into one mesh for each block of the ground, layer and material, so that a street of
/// hundreds of parts costs a few draws. Static renderers rarely move; when one does, all are merged again.
class StaticBatches {
public:
    struct Batch {
        Asset<Mesh> mesh;  ///< in world space
        Asset<Material> material;
        Bounds bounds;
        int layer = 0;
        bool castsShadow = true;
    };

    static constexpr float BlockMetres = 40;

    void Rebuild(std::span<const MeshRenderer* const> renderers);
    std::span<const Batch> All() const { return batches; }

private:
    std::vector<Batch> batches;
};

}  // namespace kerbside
