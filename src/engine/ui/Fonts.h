#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

enum class FontStyle;

/// A glyph's coverage, one byte a pixel, the top row first, and where it sits from the pen on the baseline.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  ///< pixels from the pen to the bitmap's left edge
    int top = 0;   ///< pixels from the baseline up to the bitmap's top row
    std::vector<uint8_t> coverage;
};

/// The UI's font files, opened with FreeType from the assets' fonts/ folder on first use. A family is a list of faces
/// to try in turn for each letter: Inter for Latin and Cyrillic, then Noto Sans Arabic, then the icon font.
class FontLibrary {
public:
    /// Shaping works at this size; layouts scale its advances to each run's size.
    static constexpr int ShapingPixels = 64;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The faces of a family in fallback order. An unknown family is a ContentError.
    const std::vector<int>& Family(const std::string& name, FontStyle style);
    /// The face that draws <icon=name> by its ligatures.
    int IconFace();
    bool HasCharacter(int face, char32_t character) const;
    /// In em: above the baseline, and below it as a positive number.
    float Ascent(int face) const;
    float Descent(int face) const;

    /// The FreeType face (an FT_Face), set to the shaping size, for the shaper.
    void* ShapingFace(int face);
    /// Renders a glyph at `pixels` per em; a positive `outlinePixels` gives the ring around it instead.
    GlyphBitmap Render(int face, unsigned glyph, int pixels, float outlinePixels);

private:
    struct Face;
    struct Families;

    int Open(const std::string& file);

    struct Library;
    std::unique_ptr<Library> library;
    std::vector<std::unique_ptr<Face>> faces;
    std::unique_ptr<Families> families;
};

}  // namespace kerbside
