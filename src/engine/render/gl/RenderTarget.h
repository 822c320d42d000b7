#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

/// How a frame keeps its colour, 8 bits a channel. A multisampled frame resolves straight into a frame only when the
/// two keep it alike; a window usually has no alpha.
enum class ColorFormat { Rgba8, Rgb8 };

/// Opaque pixels to draw into in place of the window, with a depth buffer unless only copied into. Making one needs an
/// open context, and leaves it bound. With samples, it must be copied into a plain frame (CopyTo) before it can be read
/// or shown.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, int samples = 0, bool depthBuffer = true,
                          ColorFormat format = ColorFormat::Rgba8);

    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }
    ColorFormat Format() const { return format; }
    unsigned Framebuffer() const { return framebuffer.Name(); }
    Picture Read() const;
    /// Scales to fit the whole of the other frame, smoothly. With samples, only into a plain frame of the same size
    /// and format (see CanResolveInto).
    void CopyTo(unsigned otherFramebuffer, glm::ivec2 otherSize) const;
    /// Whether this frame's samples can be averaged straight into another frame, whose format is `otherFormat`.
    bool CanResolveInto(std::optional<ColorFormat> otherFormat, glm::ivec2 otherSize) const {
        return otherFormat == format && otherSize == size;
    }

    /// The colour format of a framebuffer (0 is the window's) when it is a plain one that a multisampled frame could
    /// resolve into: one sample, 8 linear bits a channel. Leaves it bound.
    static std::optional<ColorFormat> FormatOf(unsigned framebuffer);

private:
    glm::ivec2 size;
    int samples;
    ColorFormat format;
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace kerbside
