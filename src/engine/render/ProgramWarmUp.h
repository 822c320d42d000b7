#pragma once

#include <chrono>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/WorldPainter.h"

namespace kerbside {

class ShadowMap;

/// A software GL driver builds a variant of a program at its first draw with each new mix of state (blending, depth
/// writing and culling, the pictures' formats and sampling, the frame's format and samples), which stalls that frame
/// by 40 to 170 milliseconds. Drawing a few pixels with every program and state the world painter uses, into the frame
/// the game draws into, builds them before play. Needs an open context.
class ProgramWarmUp {
public:
    /// One draw of the painter: a material, and whether the view lends it the shadow map and a spot light.
    struct Draw {
        const Material* material = nullptr;
        bool shadowed = false;
        bool spotlit = false;
    };

    ProgramWarmUp();

    bool IsDone() const { return next == draws.size(); }
    /// From the first draw again, as for a frame of another format or samples.
    void Restart() { next = 0; }
    /// Draws into the bound frame, which needs a depth buffer, until `budget` is spent (at least one draw), and leaves
    /// the pixels drawn cleared to black. `shadows` is the map the world reads, if it has one; its next cast aims it.
    void Step(const WorldPainter& painter, ShadowMap* shadows, std::chrono::steady_clock::duration budget);

    /// A material for each way the painter can treat one: lit or not, glossy, with a picture or not, and laid on
    /// opaque, see-through or additive. `picture` stands in for the game's pictures.
    static std::vector<Material> Materials(const Asset<Texture>& picture);
    const std::vector<Draw>& Draws() const { return draws; }

private:
    void Paint(const WorldPainter& painter, ShadowMap* shadows, const Draw& draw) const;

    Mesh triangle;
    Asset<Texture> picture;
    std::vector<Material> materials;
    std::vector<Draw> draws;
    size_t next = 0;
};

}  // namespace kerbside
