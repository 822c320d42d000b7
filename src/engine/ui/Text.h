#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace kerbside {

struct TextLayout;

/// Where text sits in its box.
enum class TextAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};
enum class FontStyle { normal, bold };

/// Draws a string in its box: shaped, in bidirectional order (Arabic joined and right to left), each run in the first
/// font of the family that has its letters. Sizes are in canvas units and glyphs are rasterised at the size they take
/// on screen, so text is sharp at any resolution.
///
/// Rich text, when on: <b>bold</b>, <color=#rrggbb>colour</color> (or #rrggbbaa), <size=40>size</size>, and inline
/// icons by name, <icon=directions_car>. An unknown or unclosed tag is drawn as it stands.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// A family: "Inter" (Latin, Cyrillic, with Arabic and icons to fall back on).
    const std::string& Font() const { return font; }
    void SetFont(std::string family);
    FontStyle Style() const { return style; }
    void SetStyle(FontStyle value);
    /// Canvas units from one line to the next at a line spacing of 1 is about 1.2 times this.
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    /// Breaks lines at the box's width; without it each paragraph is one line.
    bool Wraps() const { return wrap; }
    void SetWraps(bool value);
    /// Drawn by its absolute value.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);

    /// With best fit, the largest whole size between min and max at which the text fits its box is used instead of
    /// the font size; if none fits, the min size.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value);
    int MinSize() const { return minSize; }
    int MaxSize() const { return maxSize; }
    void SetSizeRange(int min, int max);
    /// The size the text is laid out at: the font size, or best fit's choice.
    int FittedSize() const;

    /// A ring of `outlineColor` around each glyph, `outlineWidth` canvas units wide; 0 draws none.
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutline(Color color, float width);
    /// A copy of the glyphs in `shadowColor`, shifted by `shadowOffset` canvas units; a zero offset draws none.
    Color ShadowColor() const { return shadowColor; }
    Vec2 ShadowOffset() const { return shadowOffset; }
    void SetShadow(Color color, Vec2 offset);

    /// Canvas units, at the font size (not best fit's): the widest paragraph unwrapped, and the height of all lines
    /// when wrapped at the box's present width.
    Vec2 PreferredSize() const override;
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }
    /// The number of lines as laid out in the box.
    int LineCount() const;
    /// The box in own space (canvas units) that the laid-out glyphs cover; empty for no text.
    Rect InkBounds() const;

    /// The laid-out text, for tests and for the input field's caret.
    const TextLayout& Layout() const;

    void Build(UiMesh& mesh, float pixelsPerUnit) const override;

private:
    void Changed();
    TextLayout LayOutAt(int size, const Rect& box, bool wrapped) const;
    int FindFittingSize(const Rect& box) const;

    std::string text;
    std::string font = "Inter";
    FontStyle style = FontStyle::normal;
    int fontSize = 28;  ///< canvas units
    TextAnchor alignment = TextAnchor::upperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;  ///< canvas units
    int maxSize = 40;  ///< canvas units
    Color outlineColor = Colors::Black;
    float outlineWidth = 0;  ///< canvas units
    Color shadowColor = Colors::Black.WithAlpha(0.5f);
    Vec2 shadowOffset{0};  ///< canvas units

    /// Laid out again when the settings change (revision) or the box takes another size.
    struct Cache {
        uint32_t revision = 0;
        Rect box{{0, 0}, {-1, -1}};
        bool mirrored = false;
        int size = 0;
        std::unique_ptr<TextLayout> layout;
        uint32_t preferredRevision = 0;
        float preferredWidth = -1;
        Vec2 preferred{0};
    };
    uint32_t revision = 1;
    mutable Cache cache;
};

}  // namespace kerbside
