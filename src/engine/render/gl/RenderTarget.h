#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

/// Opaque pixels to draw into in place of the window, with a depth buffer unless only copied into. Making one needs an
/// open context, and leaves it bound. With samples, it must be copied into a plain frame (CopyTo) before it can be read
/// or shown.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, int samples = 0, bool depthBuffer = true);

    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }
    unsigned Framebuffer() const { return framebuffer.Name(); }
    Picture Read() const;
    /// Scales to fit the whole of the other frame, smoothly.
    void CopyTo(unsigned otherFramebuffer, glm::ivec2 otherSize) const;

private:
    glm::ivec2 size;
    int samples;
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace kerbside
