#pragma once

#include "bake/Bakery.h"

namespace kerbside {

/// Plans the art below content/art: each "X.svg" becomes the picture "X.png" at the drawing's own size, each
/// "X.mesh.yaml" (solids in material slots, see ShapeMesh.cpp) becomes the mesh "X.glb", and glTF meshes from elsewhere
/// become "X.glb" too (see GltfArt.cpp).
void PlanArt(Bakery& bakery);
void PlanGltf(Bakery& bakery);

/// For the recipes and their tests.
std::string RenderSvg(std::string_view svg);
std::string MeshFromShapes(const Node& description);

}  // namespace kerbside
