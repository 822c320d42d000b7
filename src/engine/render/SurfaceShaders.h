#pragma once

#include <array>
#include <memory>

#include "engine/render/Shader.h"

namespace kerbside {

/// The programs that paint the world: one for each mix of what a surface needs, since a software renderer runs both
/// sides of every branch, so that a surface without gloss or shadows pays for neither. Each is built on first use;
/// make the set only while drawing, when the context is open.
class SurfaceShaders {
public:
    enum Feature : unsigned {
        Lit = 1,       ///< by the sun, the sky and the spot lights; else its own colour only
        Glossy = 2,    ///< mirrors the sky and the sun
        Shadowed = 4,  ///< reads the shadow map
    };

    /// An unlit surface needs neither gloss nor shadows, so those features are dropped for it.
    const Shader& For(unsigned features);
    const Shader& Sky();

private:
    static constexpr size_t Count = 8;

    std::array<std::unique_ptr<Shader>, Count> surfaces;
    std::unique_ptr<Shader> sky;
};

}  // namespace kerbside
