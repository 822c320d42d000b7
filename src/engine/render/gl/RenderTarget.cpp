/*
 * Makes a framebuffer to draw into from renderbuffers, and brings its colour out, either to memory
 * or into another framebuffer. FormatOf inspects a framebuffer given by name and tells which
 * ColorFormat it matches, if either. These calls leave the framebuffer they worked on bound, so a
 * caller must bind its own before it draws elsewhere.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace kerbside {
namespace {

constexpr int ChannelBits = 8;

GLenum InternalFormat(ColorFormat format) { return format == ColorFormat::Rgb8 ? GL_RGB8 : GL_RGBA8; }

}  // namespace

// A sample count of 1 or less becomes 0, which GL takes as plain storage. The new target is left
// bound with the viewport covering it, ready to draw into.
RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool depthBuffer, ColorFormat format)
    : size(size), samples(samples > 1 ? samples : 0), format(format) {
    glBindRenderbuffer(GL_RENDERBUFFER, color.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, InternalFormat(format), size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Name());
    if (!depthBuffer) depth = {};
    if (depth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
    }
    glViewport(0, 0, size.x, size.y);
}

Picture RenderTarget::Read() const {
    Picture picture = Picture::Filled(size.x, size.y, Colors::Black);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // GL refuses this read from a multisampled framebuffer, so the target must have no samples.
    // Rows come bottom first, hence the flip.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.FlipRows();
    // Drawing may have left any alpha behind, so bytes 3, 7, 11 and so on are made opaque.
    for (size_t i = Picture::Channels - 1; i < picture.pixels.size(); i += Picture::Channels) picture.pixels[i] = 255;
    return picture;
}

void RenderTarget::CopyTo(unsigned otherFramebuffer, glm::ivec2 otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // Equal sizes copy pixel for pixel. GL ES resolves a multisampled source only into the same
    // size and a matching format.
    const GLenum filter = size == otherSize ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, otherFramebuffer);
}

std::optional<ColorFormat> RenderTarget::FormatOf(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The window's own framebuffer has no numbered attachments; its colour is asked for as
    // GL_BACK.
    const GLenum attachment = framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0;
    const auto get = [&](GLenum property) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, property, &value);
        return value;
    };
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    const bool plain = samples == 0 && get(GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) == GL_UNSIGNED_NORMALIZED &&
                       get(GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) == GL_LINEAR;
    const bool eightBits = get(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == ChannelBits &&
                           get(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == ChannelBits &&
                           get(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == ChannelBits;
    if (!plain || !eightBits) return std::nullopt;
    // The three colours are known to have eight bits by now, so the alpha size alone decides.
    switch (get(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE)) {
        case 0: return ColorFormat::Rgb8;
        case ChannelBits: return ColorFormat::Rgba8;
        default: return std::nullopt;
    }
}

}  // namespace kerbside
