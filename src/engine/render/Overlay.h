#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kerbside {

/// Draws over the cameras' picture, at full resolution. Give it to `Renderer::AddOverlay`; it is dropped when it dies.
class Overlay : public Referable {
public:
    /// The frame is bound with a viewport of `size` pixels; depth test, scissor, culling and blending are off, and
    /// there is no stencil buffer. Any GL state may be left changed.
    virtual void DrawOverlay(glm::ivec2 size) = 0;
};

}  // namespace kerbside
