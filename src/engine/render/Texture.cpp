#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace kerbside {

Result<Asset<Texture>> Texture::Decode(std::string_view bytes) {
    Result<Picture> decoded = Picture::Decode(bytes);
    if (!decoded) return Failure{decoded.Error()};
    return Asset<Texture>::Make(std::move(*decoded));
}

void Texture::Update(Picture replacement) {
    picture = std::move(replacement);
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
    if (picture.pixels.size() != static_cast<size_t>(Width()) * Height() * Picture::Channels)
        throw std::logic_error("a picture's pixels do not match its size");
    uploaded = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace kerbside
