#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// A mesh on its way out of the bake, in the engine's space: triangles clockwise from the front.
struct BakedMesh {
    struct Corner {
        Vec3 position{0};
        Vec3 normal{0};
        Vec2 uv{0};
    };
    struct Part {
        std::string slot;
        std::vector<uint32_t> indices;
    };

    std::vector<Corner> corners;
    std::vector<Part> parts;
};

/// A binary glTF file holding the mesh, with a material named for each slot.
std::string WriteGlb(const BakedMesh& mesh);

}  // namespace kerbside
