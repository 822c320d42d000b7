#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace kerbside {

Result<Asset<Texture>> Texture::Decode(std::string_view bytes) {
    Result<Picture> decoded = Picture::Decode(bytes);
    if (!decoded) return Failure{decoded.Error()};
    return Asset<Texture>::Make(std::string(bytes), decoded->width, decoded->height);
}

Texture::Texture(Picture picture)
    : picture(std::move(picture)), width(this->picture.width), height(this->picture.height) {}

Texture::Texture(std::string encoded, int width, int height)
    : encoded(std::move(encoded)), width(width), height(height) {}

const Picture& Texture::Pixels() const {
    if (HoldsPixels() || encoded.empty()) return picture;
    Result<Picture> decoded = Picture::Decode(encoded);
    if (!decoded || decoded->width != width || decoded->height != height)
        throw std::logic_error("a texture's file no longer reads as it did");
    return picture = std::move(*decoded);
}

void Texture::Update(Picture replacement) {
    picture = std::move(replacement);
    width = picture.width;
    height = picture.height;
    encoded.clear();
    uploaded = {};
}

void Texture::Bind(int unit, Edges edges) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!uploaded) Upload();
    glBindTexture(GL_TEXTURE_2D, uploaded.Name());
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned Texture::GlName() const {
    if (!uploaded) Upload();
    return uploaded.Name();
}

void Texture::RefreshSmallerCopies() const {
    glBindTexture(GL_TEXTURE_2D, GlName());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() const {
    const Picture& source = Pixels();
    if (source.pixels.size() != static_cast<size_t>(Width()) * Height() * Picture::Channels)
        throw std::logic_error("a picture's pixels do not match its size");
    uploaded = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, source.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (!encoded.empty()) picture = {.width = width, .height = height, .pixels = {}};
}

}  // namespace kerbside
