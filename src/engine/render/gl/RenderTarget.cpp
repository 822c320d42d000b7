#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace kerbside {

RenderTarget::RenderTarget(glm::ivec2 size) : size(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, color.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Name());
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
    glViewport(0, 0, size.x, size.y);
}

Picture RenderTarget::Read() const {
    Picture picture = Picture::Filled(size.x, size.y, Colors::Black);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.FlipRows();
    return picture;
}

}  // namespace kerbside
