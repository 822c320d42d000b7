#include "engine/render/ProgramWarmUp.h"

#include <GLES3/gl3.h>

#include "engine/render/ShadowMap.h"

namespace kerbside {
namespace {

/// The pixels drawn into, in the frame's corner.
constexpr int Side = 2;
/// Mipmapped, as the game's pictures are, so that it is sampled alike.
constexpr int PictureSide = 4;
constexpr float SeeThroughAlpha = 0.5f, Gloss = 0.5f;

}  // namespace

ProgramWarmUp::ProgramWarmUp()
    // In clip space, so that the view needs no camera.
    : triangle({{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}}, {{0, 1, 2}}),
      picture(Asset<Texture>::Make(Picture::Filled(PictureSide, PictureSide, Colors::White))),
      materials(Materials(picture)) {
    // Unlit surfaces take neither shadows nor spot lights, so one view builds theirs.
    for (const bool shadowed : {false, true}) {
        for (const bool spotlit : {false, true}) {
            for (const Material& material : materials) {
                if (material.lit || (!shadowed && !spotlit)) draws.push_back({&material, shadowed, spotlit});
            }
        }
    }
}

std::vector<Material> ProgramWarmUp::Materials(const Asset<Texture>& picture) {
    std::vector<Material> all;
    for (const Layering layering : {Layering::Opaque, Layering::SeeThrough, Layering::Additive}) {
        for (const bool lit : {true, false}) {
            for (const bool glossy : {false, true}) {
                if (glossy && !lit) continue;
                for (const bool textured : {false, true}) {
                    Material material{Colors::White.WithAlpha(layering == Layering::SeeThrough ? SeeThroughAlpha : 1)};
                    material.lit = lit;
                    material.gloss = glossy ? Gloss : 0;
                    material.additive = layering == Layering::Additive;
                    if (textured) material.texture = picture;
                    all.push_back(material);
                }
            }
        }
    }
    return all;
}

void ProgramWarmUp::Step(const WorldPainter& painter, ShadowMap* shadows, std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    glViewport(0, 0, Side, Side);
    glScissor(0, 0, Side, Side);
    glEnable(GL_SCISSOR_TEST);
    if (shadows) shadows->Aim(Vec3(0), Axis::Up);
    do {
        const Draw& draw = draws[next++];
        if (!draw.shadowed || shadows) Paint(painter, shadows, draw);
    } while (!IsDone() && Clock::now() - start < budget);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void ProgramWarmUp::Paint(const WorldPainter& painter, ShadowMap* shadows, const Draw& draw) const {
    Lighting lighting;
    if (draw.spotlit) lighting.spots.push_back({.position = Vec3(0), .color = Colors::White});
    // Which way a surface faces (a mirrored part's) builds nothing of its own: measured, its first draw costs no more.
    const Surface surface{&triangle, 0, draw.material};
    painter.Paint({.shadows = draw.shadowed ? shadows : nullptr}, lighting, std::span(&surface, 1));
}

}  // namespace kerbside
