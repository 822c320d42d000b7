#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

class FontLibrary;

/// A glyph's place in the atlas and on screen, in pixels at the size it was asked for.
struct AtlasGlyph {
    Rect uv;         ///< (0, 0) is the atlas's top left
    Vec2 offset{0};  ///< from the pen to the bitmap's top left, y up
    Vec2 size{0};
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
};

/// One texture of glyph coverage shared by all text, filled on demand by rows of glyphs. When it is full, the painter
/// empties it and draws the frame again.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;  ///< pixels

    /// Null when the atlas has no room left.
    const AtlasGlyph* Find(FontLibrary& fonts, int face, unsigned glyph, int pixels, float outlinePixels);
    bool HasOverflowed() const { return overflowed; }
    void Clear();

    /// Sends new glyphs to GL and binds the texture to that unit. Needs an open context.
    void Bind(int unit);

private:
    using Key = std::tuple<int, unsigned, int, int>;  ///< face, glyph, pixels, outline in 1/64 pixels

    bool Reserve(int width, int height, glm::ivec2& at);

    std::map<Key, AtlasGlyph> glyphs;
    std::vector<uint8_t> coverage = std::vector<uint8_t>(static_cast<size_t>(Side) * Side);
    glm::ivec2 shelf{1, 1};  ///< where the next glyph goes
    int shelfHeight = 0;
    int dirtyFrom = 0, dirtyTo = 0;  ///< rows not yet sent to GL
    bool overflowed = false;
    GlObject texture;
};

}  // namespace kerbside
