#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

/// Opaque pixels to draw into in place of the window. Making one needs an open context, and leaves it bound.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    unsigned Framebuffer() const { return framebuffer.Name(); }
    Picture Read() const;

private:
    glm::ivec2 size;
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace kerbside
