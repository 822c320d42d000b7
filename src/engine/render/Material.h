#pragma once

#include "engine/render/Texture.h"

namespace kerbside {

template <class T>
class Type;

/// How a surface takes light. Shared as an Asset ("<path>.json", or the fields in place); a renderer can also hold a
/// copy of its own (see MeshRenderer).
struct Material {
    static void Describe(Type<Material>& type);

    Color color;  ///< an alpha below 1 makes the surface see-through
    Asset<Texture> texture;
    Vec2 tiling{1};  ///< repeats of the texture across one unit of the mesh's texture coordinates
    Vec2 offset{0};  ///< in repeats, added after tiling; scrolls the texture
    Color emission = Colors::Black;
    float gloss = 0;        ///< 0 is matt; 1 mirrors the sky and the sun as car paint does
    bool lit = true;        ///< false draws the colour as it is, as for a lamp's glow or a sign's face
    bool additive = false;  ///< adds light to what lies behind: beams, sparks; never casts a shadow

    bool IsSeeThrough() const { return additive || color.a < 1; }
};

}  // namespace kerbside
