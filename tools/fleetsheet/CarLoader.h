#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// A baked car as the sheet draws it: every node's triangles in place, one part for each material slot.
struct LoadedCar {
    std::string name;
    std::unique_ptr<Mesh> mesh;
    std::vector<Material> materials;  ///< one for each of the mesh's parts
    Bounds bounds;
};

/// Reads a .glb as the bake writes it. Needs an open context. Throws ContentError.
LoadedCar LoadCar(const std::string& file);

}  // namespace kerbside
