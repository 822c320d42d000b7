#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SurfaceShaders.h"

namespace kerbside {

class ShadowMap;

/// A cone of light, as from a headlight or a street lamp.
struct SpotLight {
    Vec3 position{0};
    Vec3 direction = Axis::Forward;  ///< of unit length
    Color color;                     ///< times its intensity
    float range = 20;                ///< metres
    float cosHalfAngle = 0.9f;       ///< of half the cone's angle
};

struct Lighting {
    static constexpr int MostSpots = 4;

    Vec3 toSun{0.48f, 0.8f, -0.36f};  ///< of unit length
    Color sun{0.85f, 0.78f, 0.62f};
    Color skyAmbient{0.4f, 0.46f, 0.58f};
    Color groundAmbient{0.32f, 0.29f, 0.26f};
    Color zenith{0.3f, 0.55f, 0.92f};
    Color horizon{0.78f, 0.87f, 0.96f};  ///< also the colour of fog
    float fogDensity = 0;                ///< per metre
    std::vector<SpotLight> spots;        ///< the first MostSpots are used
};

struct Viewpoint {
    Vec3 position{0};
    Mat4 worldToClip{1};
    const ShadowMap* shadows = nullptr;  ///< already cast for this view; null draws none
    bool sky = true;                     ///< false leaves the bare pixels as they are
};

/// One part of a mesh, placed in the world. It borrows the mesh and material for the length of a Paint.
struct Surface {
    const Mesh* mesh = nullptr;
    size_t part = 0;
    const Material* material = nullptr;
    Mat4 toWorld{1};
    bool castsShadow = true;
    bool blended = false;  ///< drawn with the see-through ones, back to front, whatever its material
    int sortingLayer = 0;  ///< see-through ones draw by layer, then order, before distance
    int sortingOrder = 0;
    float reach = 0;  ///< metres to where its camera leaves it out, and it has faded into the haze; 0 for never
};

/// How a surface lies over what is drawn before it: each is a mix of blending, depth writing and culling.
enum class Layering {
    Opaque,      ///< writes depth, culls its back
    SeeThrough,  ///< blended by its alpha, writes no depth, culls its back
    Additive,    ///< adds its light, writes no depth, shows both sides
};

Layering LayeringOf(const Material& material, bool blended);
/// The program's features that follow from the material alone; the view adds shadows and spot lights.
unsigned MaterialFeatures(const Material& material);

/// Paints lit surfaces and the sky into the bound frame, which needs a depth buffer. Needs an open context.
class WorldPainter {
public:
    void Paint(const Viewpoint& view, const Lighting& lighting, std::span<const Surface> surfaces) const;
    /// Samples per texel for surfaces seen at a slant; 1 is off, as it must be on a software renderer.
    void SetAnisotropy(float samples) { anisotropy = std::max(samples, 1.f); }

private:
    struct Bound;

    const Shader& Use(unsigned features, Bound& bound) const;
    void PaintSurface(const Surface& surface, unsigned program, Bound& bound) const;
    static void Lay(Layering layering);

    mutable SurfaceShaders shaders;
    float anisotropy = 1;
};

}  // namespace kerbside
