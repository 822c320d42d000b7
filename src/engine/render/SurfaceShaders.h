#pragma once

#include <array>
#include <memory>

#include "engine/render/Shader.h"

namespace kerbside {

/// The programs that paint the world: one for each mix of what a surface needs, since a software renderer runs both
/// sides of every branch and keeps a loop's bookkeeping even when it runs no turn, so that a surface without gloss,
/// shadows, spot lights or a picture pays for none of them. Each is built on first use; make the set only while
/// drawing, when the context is open.
class SurfaceShaders {
public:
    enum Feature : unsigned {
        Lit = 1,        ///< by the sun and the sky; else its own colour only
        Glossy = 2,     ///< mirrors the sky and the sun
        Shadowed = 4,   ///< reads the shadow map
        Spotlit = 8,    ///< adds the spot lights
        Textured = 16,  ///< reads its material's picture; else the picture is plain white
    };

    /// An unlit surface needs no lighting, so only its picture is kept of its features.
    const Shader& For(unsigned features);
    const Shader& Sky();

private:
    static constexpr size_t Count = 32;

    std::array<std::unique_ptr<Shader>, Count> surfaces;
    std::unique_ptr<Shader> sky;
};

}  // namespace kerbside
