#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace kerbside {

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool depthBuffer)
    : size(size), samples(samples > 1 ? samples : 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, color.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, GL_RGBA8, size.x, size.y);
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
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.FlipRows();
    for (size_t i = Picture::Channels - 1; i < picture.pixels.size(); i += Picture::Channels) picture.pixels[i] = 255;
    return picture;
}

void RenderTarget::CopyTo(unsigned otherFramebuffer, glm::ivec2 otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    const GLenum filter = size == otherSize ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, otherFramebuffer);
}

}  // namespace kerbside
