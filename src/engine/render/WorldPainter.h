#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace kerbside {

class ShadowMap;

struct Lighting {
    Vec3 toSun{0.48f, 0.8f, -0.36f};  ///< of unit length
    Color sun{0.85f, 0.78f, 0.62f};
    Color skyAmbient{0.4f, 0.46f, 0.58f};
    Color groundAmbient{0.32f, 0.29f, 0.26f};
    Color zenith{0.3f, 0.55f, 0.92f};
    Color horizon{0.78f, 0.87f, 0.96f};  ///< also the colour of fog
    float fogDensity = 0;                ///< per metre
};

struct Viewpoint {
    Vec3 position{0};
    Mat4 worldToClip{1};
    const ShadowMap* shadows = nullptr;  ///< already cast for this view; null draws none
};

/// One part of a mesh, placed in the world. It borrows the mesh and material for the length of a Paint.
struct Surface {
    const Mesh* mesh = nullptr;
    size_t part = 0;
    const Material* material = nullptr;
    Mat4 toWorld{1};
};

/// Paints lit surfaces and the sky into the bound frame, which needs a depth buffer. Needs an open context.
class WorldPainter {
public:
    WorldPainter();

    void Paint(const Viewpoint& view, const Lighting& lighting, std::span<const Surface> surfaces) const;

private:
    void PaintSurface(const Surface& surface) const;

    Shader surfaceShader;
    Shader skyShader;
    Texture white{Picture::Filled(1, 1, Colors::White)};
};

}  // namespace kerbside
