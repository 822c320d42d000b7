/*
 * Packs rendered glyphs into one square of coverage bytes and copies it to a GL texture. Find
 * renders a glyph on first request, reserves a spot, copies the pixels and widens the range of
 * dirty rows, which Bind later uploads. Once room runs out, HasOverflowed stays true until Clear,
 * which also ends the life of the pointers Find returned.
 */
#include "engine/ui/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include "engine/ui/Fonts.h"

namespace kerbside {
namespace {

constexpr int Gap = 1;  ///< pixels kept clear around each glyph, so that filtering does not bleed
// Must not exceed the limit that FontLibrary::Render clamps to, or grow would be too small for the
// bitmap that comes back.
constexpr int LargestPixels = 256;

}  // namespace

const AtlasGlyph* GlyphAtlas::Find(FontLibrary& fonts, int face, unsigned glyph, int pixels, float outlinePixels) {
    const Key key{face, glyph, pixels, RoundToInt(outlinePixels * 64)};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return &found->second;

    // Beyond the largest rendered size, the bitmap is drawn scaled up.
    const int rendered = std::min(pixels, LargestPixels);
    // For 512 pixels the glyph is rendered at 256 and grow is 2, so an outline of 6 is rendered as
    // 3, and offset and size are doubled.
    const float grow = static_cast<float>(pixels) / static_cast<float>(rendered);
    const GlyphBitmap bitmap = fonts.Render(face, glyph, rendered, outlinePixels / grow);
    AtlasGlyph placed;
    glm::ivec2 at{0};
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Reserve(bitmap.width, bitmap.height, at)) {
            overflowed = true;
            return nullptr;
        }
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.coverage.begin() + static_cast<ptrdiff_t>(row) * bitmap.width, bitmap.width,
                        coverage.begin() + static_cast<ptrdiff_t>(at.y + row) * Side + at.x);
        }
        dirtyFrom = std::min(dirtyFrom, at.y);
        dirtyTo = std::max(dirtyTo, at.y + bitmap.height);
        const Vec2 size(bitmap.width, bitmap.height);
        placed.uv = {Vec2(at) / float(Side), (Vec2(at) + size) / float(Side)};
        placed.offset = Vec2(bitmap.left, bitmap.top) * grow;
        placed.size = size * grow;
    }
    // Blank glyphs are stored too, with size zero, so they are not rendered again.
    return &(glyphs[key] = placed);
}

// Fills rows from left to right: a glyph of 20 by 30 at (1, 1) moves the shelf to x 22, and if it
// is the tallest, the next row starts at y 32.
bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
    if (width + 2 * Gap > Side) return false;
    if (shelf.x + width + Gap > Side) {
        shelf = {Gap, shelf.y + shelfHeight + Gap};
        shelfHeight = 0;
    }
    if (shelf.y + height + Gap > Side) return false;
    at = shelf;
    shelf.x += width + Gap;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

void GlyphAtlas::Clear() {
    glyphs.clear();
    std::fill(coverage.begin(), coverage.end(), 0);
    shelf = {Gap, Gap};
    shelfHeight = 0;
    dirtyFrom = 0;
    dirtyTo = Side;
    overflowed = false;
}

void GlyphAtlas::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!texture) {
        texture = GlObject(GlObject::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Side, Side, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
        // The texture has no mipmaps, which GL's default minifying filter needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Side to 0 is an empty range, which the min and max in Find can widen.
        dirtyFrom = Side;
        dirtyTo = 0;
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (dirtyTo > dirtyFrom) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyFrom, Side, dirtyTo - dirtyFrom, GL_RED, GL_UNSIGNED_BYTE,
                        coverage.data() + static_cast<ptrdiff_t>(dirtyFrom) * Side);
    }
    dirtyFrom = Side;
    dirtyTo = 0;
}

}  // namespace kerbside
