#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// A backdrop for a camera at the origin with the default 60 degree view, looking along +Z: a band of colour 1 m in
/// front of it, as wide as any screen, blending from `top` to `bottom`. Heights are fractions of the view, 0 at its
/// bottom and 1 at its top; bands of several planes stack into one gradient. Drawn on a layer of its own by a camera
/// that goes before the scene's, it fills the picture behind the scene.
struct GradientBand {
    float top = 1, bottom = 0;  ///< of the view's height
    Color topColor, bottomColor;
};

/// Metres in front of the backdrop's camera.
inline constexpr float GradientPlaneDistance = 1;

Asset<Mesh> GradientPlaneMesh(const GradientBand& band);
/// Unlit, so that the vertex colours show as they are.
Asset<Material> GradientPlaneMaterial();

}  // namespace kerbside
