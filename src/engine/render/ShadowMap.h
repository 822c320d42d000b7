#pragma once

#include <span>

#include "engine/render/Frustum.h"
#include "engine/render/WorldPainter.h"

namespace kerbside {

/// The depth of the world as the sun sees it, over a square of ground. Needs an open context.
class ShadowMap {
public:
    /// `side` is in texels; `reach` is the metres covered to each side of the focus.
    ShadowMap(int side, float reach);

    /// The space whose depth the map holds, once aimed at `focus`.
    Frustum Aim(Vec3 focus, Vec3 toSun);
    /// Leaves its own frame bound. See-through surfaces cast no shadow. Gives the number of surfaces drawn.
    int Cast(Vec3 focus, Vec3 toSun, std::span<const Surface> casters);
    /// Whether any of `box` lies within the square of ground the map covers, as last aimed; outside it nothing is
    /// shadowed, so the map need not be read.
    bool Reaches(const Bounds& box) const;
    /// Hands the map to the surface shader, which must be in use.
    void Apply(const Shader& surfaceShader) const;

    static constexpr int TextureUnit = 1;

private:
    float TexelMetres() const { return 2 * reach / side; }

    int side;
    float reach;
    Mat4 worldToClip{1};
    Shader shader;
    GlObject depth{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace kerbside
