#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace kerbside {
namespace {

/// Half the width and height, at least a pixel each way; each pixel is the mean of the two by two below it.
Picture Halved(const Picture& full) {
    Picture half{.width = std::max(1, full.width / 2), .height = std::max(1, full.height / 2)};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * Picture::Channels);
    const auto at = [&](int x, int y) {
        return &full.pixels[(static_cast<size_t>(std::min(y, full.height - 1)) * full.width +
                             std::min(x, full.width - 1)) *
                            Picture::Channels];
    };
    uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                        at(2 * x + 1, 2 * y + 1)};
            for (int c = 0; c < Picture::Channels; ++c, ++out)
                *out = static_cast<uint8_t>((corners[0][c] + corners[1][c] + corners[2][c] + corners[3][c] + 2) / 4);
        }
    }
    return half;
}

int LevelCount(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

/// The picture and every smaller copy down to one pixel, made here: GL's glGenerateMipmap draws them, and a software
/// renderer first waits for all that the frame has drawn so far, which stalls the frame in which a picture is first
/// seen. The storage is made whole first, so that the driver does not copy the levels into it as they come.
void UploadWithSmallerCopies(const Picture& full) {
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(full.width, full.height), GL_RGBA8, full.width, full.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, full.width, full.height, GL_RGBA, GL_UNSIGNED_BYTE, full.pixels.data());
    Picture level;
    for (int i = 1; i < LevelCount(full.width, full.height); ++i) {
        level = Halved(i == 1 ? full : level);
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
    }
}

}  // namespace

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
    UploadWithSmallerCopies(source);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (!encoded.empty()) picture = {.width = width, .height = height, .pixels = {}};
}

}  // namespace kerbside
