/*
 * Draws a view from a list of surfaces: those outside the frustum are dropped, and the rest get a
 * program and go to an opaque or a see-through list. Opaque ones are painted first, then the sky,
 * then the see-through ones in sorted order. A Bound goes along from draw to draw, so that
 * programs, textures and normal matrices are renewed only when they differ; it lives for one
 * Paint, because the next may have another view or lighting. Lay sets the blending, depth writing
 * and culling that each kind of surface relies on.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/DrawOrder.h"
#include "engine/render/Frustum.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SurfaceShaders.h"

namespace kerbside {
namespace {

constexpr GLenum MaxAnisotropy = 0x84FE;  // of the anisotropic filtering extension

Vec3 Rgb(Color color) { return color.ToVector(); }

void UseWith(const Shader& shader, const Viewpoint& view, const Lighting& lighting) {
    shader.Use();
    shader.Set("eye", view.position);
    shader.Set("worldToClip", view.worldToClip);
    shader.Set("clipToWorld", glm::inverse(view.worldToClip));
    shader.Set("toSun", lighting.toSun);
    shader.Set("sun", Rgb(lighting.sun));
    shader.Set("skyAmbient", Rgb(lighting.skyAmbient));
    shader.Set("groundAmbient", Rgb(lighting.groundAmbient));
    shader.Set("zenith", Rgb(lighting.zenith));
    shader.Set("horizon", Rgb(lighting.horizon));
    shader.Set("fogDensity", lighting.fogDensity);
    if (view.shadows) {
        shader.Set("shadowMap", ShadowMap::TextureUnit);
        view.shadows->Apply(shader);
    }
    // The shader's spot arrays hold four, the same as MostSpots, so a fifth light is ignored here
    // and in SpotsReach.
    const int spots = std::min<int>(lighting.spots.size(), Lighting::MostSpots);
    shader.Set("spotCount", spots);
    for (int i = 0; i < spots; ++i) {
        const SpotLight& spot = lighting.spots[i];
        const std::string index = "[" + std::to_string(i) + "]";
        shader.Set(("spotPosition" + index).c_str(), spot.position);
        shader.Set(("spotDirection" + index).c_str(), spot.direction);
        shader.Set(("spotColor" + index).c_str(), Rgb(spot.color));
        shader.Set(("spotRange" + index).c_str(), spot.range);
        shader.Set(("spotCos" + index).c_str(), spot.cosHalfAngle);
    }
}

/// A spot light adds nothing beyond its range.
bool SpotsReach(const Lighting& lighting, const Bounds& box) {
    const int spots = std::min<int>(lighting.spots.size(), Lighting::MostSpots);
    for (int i = 0; i < spots; ++i) {
        const Vec3 from = lighting.spots[i].position;
        // Clamping gives the box's point nearest the light: a light at x = 0 and a box from 15 to
        // 30 are 15 apart, so a range of 20 reaches it and one of 10 does not. The cone is not
        // considered, so a box behind the lamp still counts, which costs time but changes no
        // pixel.
        if (Distance(from, glm::clamp(from, box.min, box.max)) < lighting.spots[i].range) return true;
    }
    return false;
}

/// What the program must do for a surface within `box`: only what can change its pixels.
unsigned FeaturesOf(const Material& material, const Bounds& box, const Viewpoint& view, const Lighting& lighting) {
    unsigned features = MaterialFeatures(material);
    if (!material.lit) return features;
    if (view.shadows && view.shadows->Reaches(box)) features |= SurfaceShaders::Shadowed;
    if (SpotsReach(lighting, box)) features |= SurfaceShaders::Spotlit;
    return features;
}

}  // namespace

Layering LayeringOf(const Material& material, bool blended) {
    // Tested first, so that an additive material stays additive even on a surface marked blended.
    if (material.additive) return Layering::Additive;
    return blended || material.IsSeeThrough() ? Layering::SeeThrough : Layering::Opaque;
}

unsigned MaterialFeatures(const Material& material) {
    unsigned features = material.texture ? SurfaceShaders::Textured : 0u;
    if (!material.lit) return features;
    features |= SurfaceShaders::Lit;
    if (material.gloss > 0) features |= SurfaceShaders::Glossy;
    return features;
}

/// What the last draw of a Paint left bound, so that the next changes only what differs.
struct WorldPainter::Bound {
    const Viewpoint& view;
    const Lighting& lighting;
    const Shader* shader = nullptr;
    unsigned prepared = 0;  ///< a bit for each program given this view's uniforms
    const Texture* texture = nullptr;
    Mat4 toWorld{1}, normalToWorld{1};
};

void WorldPainter::Paint(const Viewpoint& view, const Lighting& lighting, std::span<const Surface> surfaces) const {
    std::vector<OpaqueDraw> opaque;
    Bound bound{.view = view, .lighting = lighting};
    struct SeeThrough {
        unsigned program;
        float distance;
        const Surface* surface;
    };
    std::vector<SeeThrough> seeThrough;
    const Frustum seen(view.worldToClip);
    for (const Surface& surface : surfaces) {
        const Bounds box = surface.mesh->LocalBounds().Transformed(surface.toWorld);
        if (!seen.Touches(box)) continue;
        // By the middle of its bounds, so that a large batch such as the street under the car comes after the car.
        const float distance = Distance(view.position, box.Center());
        const unsigned program = FeaturesOf(*surface.material, box, view, lighting);
        if (LayeringOf(*surface.material, surface.blended) != Layering::Opaque) {
            seeThrough.push_back({program, distance, &surface});
        } else {
            opaque.push_back({program, distance, &surface});
        }
    }
    SortFrontToBack(opaque);

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass, because the sky is drawn at depth 1, the value that the clear leaves
    // by default.
    glDepthFunc(GL_LEQUAL);
    Lay(Layering::Opaque);
    for (const OpaqueDraw& draw : opaque) PaintSurface(*draw.surface, draw.program, bound);

    // The sky comes after, so that only the pixels left bare are shaded.
    if (view.sky) {
        UseWith(shaders.Sky(), view, lighting);
        // The sky's program is now the current one. Without this, a surface that shares its
        // program with the last opaque one would skip Use and be drawn with the sky's.
        bound.shader = nullptr;
        // Culling is on and the sky's triangle is clockwise, while a mirrored surface may have
        // left the other winding set.
        glFrontFace(GL_CW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    // By sorting layer and order, then back to front; ties keep the order of collecting.
    std::ranges::stable_sort(seeThrough, [](const SeeThrough& a, const SeeThrough& b) {
        const Surface &x = *a.surface, &y = *b.surface;
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return a.distance > b.distance;
    });
    for (const auto& [program, distance, surface] : seeThrough) {
        Lay(LayeringOf(*surface->material, surface->blended));
        PaintSurface(*surface, program, bound);
    }
    // Turns depth writing back on; with the mask off, the depth clear at the start of the next
    // Paint would do nothing.
    Lay(Layering::Opaque);
}

void WorldPainter::Lay(Layering layering) {
    if (layering == Layering::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_BLEND);
    // These are still tested against the opaque depth, but write none, so that one pane does not
    // hide another drawn after it.
    glDepthMask(GL_FALSE);
    if (layering == Layering::Additive) {
        // Light in the air shows from inside and out.
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glEnable(GL_CULL_FACE);
        // Only colour is blended; the target's alpha stays as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

const Shader& WorldPainter::Use(unsigned features, Bound& bound) const {
    const Shader& shader = shaders.For(features);
    if (&shader == bound.shader) return shader;
    bound.shader = &shader;
    // A GL program keeps its uniforms while others are in use, so each needs the view's only once
    // a Paint. Lit with Textured is 17 and owns bit 17; the 32 mixes just fit.
    if (bound.prepared & 1u << features) {
        shader.Use();
    } else {
        UseWith(shader, bound.view, bound.lighting);
        bound.prepared |= 1u << features;
    }
    return shader;
}

void WorldPainter::PaintSurface(const Surface& surface, unsigned program, Bound& bound) const {
    const Material& material = *surface.material;
    const Shader& shader = Use(program, bound);
    if (const Texture* texture = material.texture.Get(); texture && texture != bound.texture) {
        texture->Bind(0, Texture::Edges::Repeat);
        if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, MaxAnisotropy, anisotropy);
        bound.texture = texture;
    }
    if (surface.toWorld != bound.toWorld) {
        bound.toWorld = surface.toWorld;
        // Keeps normals square to the surface under uneven scale: stretched by 2 along x, the
        // normal (1, 1, 0) becomes (0.5, 1, 0), and the surface direction (1, -1, 0) becomes (2,
        // -1, 0). Both matrices in Bound start as identity, so the pair matches from the first
        // draw.
        bound.normalToWorld = glm::transpose(glm::inverse(surface.toWorld));
    }
    // Set at every draw, since surfaces share programs and would otherwise show the values of the
    // one before.
    shader.Set("toWorld", bound.toWorld);
    shader.Set("normalToWorld", bound.normalToWorld);
    shader.Set("color", material.color.ToVector());
    shader.Set("emission", Rgb(material.emission));
    shader.Set("gloss", material.gloss);
    shader.Set("additive", material.additive ? 1 : 0);
    shader.Set("uvPlacement", Vec4(material.tiling, material.offset));
    shader.Set("reach", surface.reach);
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding on screen, and
    // culling would then drop the front faces.
    const bool mirrored = glm::determinant(surface.toWorld) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    surface.mesh->Draw(surface.part);
}

}  // namespace kerbside
