#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Shapes.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

enum class TextAnchor;
enum class FontStyle;

/// What to lay out: the text and the box's settings, sizes in canvas units.
struct TextRequest {
    std::string text;
    bool richText = true;
    std::string family = "Inter";
    FontStyle style{};
    float size = 28;
    float lineSpacing = 1;
    TextAnchor alignment{};
    Rect box;          ///< in own space
    bool wrap = true;  ///< at the box's width
};

/// A glyph in its place. Its origin is the pen position on the baseline, in own space (canvas units).
struct PlacedGlyph {
    int face = 0;          ///< an index into the font library's faces
    unsigned glyph = 0;    ///< the face's glyph index, as shaping chose it
    unsigned cluster = 0;  ///< the byte offset in `TextLayout::plain` of the letters it draws
    Vec2 origin{0};
    float size = 0;     ///< canvas units
    float advance = 0;  ///< canvas units along the line
    Color color;
    bool ownColor = false;  ///< the colour came from a tag; otherwise the text's colour applies
    /// For an inline picture, drawn in its own colours over `box` (own space) in place of a glyph.
    Asset<Sprite> picture;
    Rect box;
};

struct TextLine {
    size_t firstGlyph = 0;  ///< the glyphs of a line stand left to right, in visual order
    size_t glyphCount = 0;
    float baseline = 0;        ///< y in own space
    float left = 0;            ///< x in own space where the line begins
    float width = 0;           ///< canvas units
    bool rightToLeft = false;  ///< of its paragraph
};

/// The text with its tags taken out, shaped and broken into lines.
struct TextLayout {
    std::string plain;
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float size = 0;          ///< the base size it was laid out at
    Vec2 extent{0};          ///< the widest line and the height of all lines, canvas units
    bool overflows = false;  ///< some line is wider than the box, or the lines are taller than it
};

/// Shapes with the fonts of `request.family`, breaks lines at spaces (and inside a word too long for a line), and
/// places the lines in the box by the alignment. Needs the font files among the assets.
TextLayout LayOutText(const TextRequest& request);

}  // namespace kerbside
