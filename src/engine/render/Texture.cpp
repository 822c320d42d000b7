#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace kerbside {
namespace {

/// Where a pixel of a copy `to` wide falls between two of the picture `from` wide: the first of them and how far
/// towards the second. This is a filtered draw at half size, as GL makes its smaller copies; for an odd side it is not
/// quite half, and the copy still lines up with the picture.
struct Tap {
    int first = 0;
    float towards = 0;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float at =
            std::max(0.f, (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f);
        const int first = std::min(static_cast<int>(at), from - 1);
        taps[static_cast<size_t>(i)] = {first, first + 1 < from ? at - static_cast<float>(first) : 0};
    }
    return taps;
}

/// Half the width and height, at least a pixel each way, each pixel blended from the two by two below it.
Picture Halved(const Picture& full) {
    Picture half{.width = std::max(1, full.width / 2), .height = std::max(1, full.height / 2)};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height * Picture::Channels);
    const std::vector<Tap> across = Taps(full.width, half.width), down = Taps(full.height, half.height);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<float>(
            full.pixels[(static_cast<size_t>(std::min(y, full.height - 1)) * full.width + std::min(x, full.width - 1)) *
                            Picture::Channels +
                        channel]);
    };
    uint8_t* out = half.pixels.data();
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            for (int c = 0; c < Picture::Channels; ++c, ++out) {
                const float top =
                    Lerp(at(column.first, row.first, c), at(column.first + 1, row.first, c), column.towards);
                const float bottom =
                    Lerp(at(column.first, row.first + 1, c), at(column.first + 1, row.first + 1, c), column.towards);
                *out = static_cast<uint8_t>(Lerp(top, bottom, row.towards) + 0.5f);
            }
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
