#pragma once

#include <string>
#include <vector>

namespace kerbside {

class FontLibrary;

/// A glyph as shaping gave it, at the shaping size (FontLibrary::ShapingPixels), in pixels.
struct ShapedGlyph {
    int face = 0;
    unsigned glyph = 0;
    unsigned cluster = 0;  ///< byte offset in the whole text
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

/// Shapes bytes [begin, end) of `text` as one line in the given paragraph direction, each byte in the face that
/// `faceOf` names for it. The glyphs come back in visual order, left to right.
std::vector<ShapedGlyph> Shape(FontLibrary& fonts, const std::string& text, size_t begin, size_t end,
                               const std::vector<int>& faceOf, bool rightToLeft);

/// Whether the first letter with a direction in those bytes is written right to left.
bool StartsRightToLeft(const std::string& text, size_t begin, size_t end);

/// Decodes the UTF-8 character at `at`, moving `at` past it; a broken sequence gives U+FFFD and moves one byte.
char32_t NextCharacter(const std::string& text, size_t& at);

}  // namespace kerbside
