/*
 * A texture that the world can be drawn into, with its own depth buffer. The colour texture and
 * the framebuffer are made at first use, so Bind needs a current GL context. Bind comes before
 * drawing, and Finish after it.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/scene/Type.h"

namespace kerbside {

constexpr int LongestSide = 4096;

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("size", &RenderTexture::size).AfterRead(&RenderTexture::CheckSize);
}

void RenderTexture::CheckSize() {
    if (Size().x < 1 || Size().y < 1 || size.x > LongestSide || size.y > LongestSide)
        throw ContentError("a render texture's sides must be 1 to 4096 pixels");
}

const Asset<Texture>& RenderTexture::Color() const {
    if (!color) color = Asset<Texture>::Make(Picture::Filled(Size().x, Size().y, Colors::Black));
    return color;
}

void RenderTexture::Bind() const {
    // Built once; later calls only bind. Color() creates the texture here if nobody has asked for
    // it yet.
    if (!framebuffer) {
        framebuffer = GlObject(GlObject::Kind::Framebuffer);
        depth = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Color()->GlName(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
}

// Drawing changes only the full-size level, so the smaller ones would still show the old picture.
void RenderTexture::Finish() const { Color()->RefreshSmallerCopies(); }

Picture RenderTexture::Read() const {
    Picture picture = Picture::Filled(Size().x, Size().y, Colors::Black);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, while a Picture starts at the top.
    picture.FlipRows();
    return picture;
}

}  // namespace kerbside
