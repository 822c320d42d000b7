/*
 * Paints a line of text, with an optional rounded plate behind it, into a picture on the CPU and
 * gives that to the object's SpriteRenderer. Render does the painting and touches no component;
 * Show calls it, fits the sprite's width to the picture's shape and hands over the texture. Glyph
 * bitmaps come straight from the font library and not through the UI's atlas, so each change of
 * text makes a new picture.
 */
#include "engine/ui/WorldText.h"

#include <cmath>

#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

constexpr float PadAcross = 0.55f;  ///< ems of plate left and right of the line
constexpr float PadUpDown = 0.22f;  ///< ems of plate above the ascent and below the descent

/// Lays `colour` over a pixel at `cover` (0..1), straight alpha over straight alpha.
void Blend(Picture& picture, int x, int y, Color colour, float cover) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || cover <= 0) return;
    const Color below = picture.At(x, y);
    const float a = colour.a * cover;
    // Straight alpha has to be divided by the joint alpha: white at 0.5 over black at 0.5 gives
    // out = 0.75 and a grey of 0.5 / 0.75 = 0.67. The check on out keeps that division from
    // meeting zero.
    const float out = a + below.a * (1 - a);
    if (out <= 0) return;
    const auto mix = [&](float top, float under) { return (top * a + under * below.a * (1 - a)) / out; };
    picture.Set(x, y, {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b), out});
}

/// A pill: a rectangle with half-round ends, its edge smoothed over a pixel.
void FillPlate(Picture& picture, Color plate) {
    const float radius = picture.height / 2.f;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The nearest x on the pill's middle line. In a plate 60 by 20 the line runs from 10
            // to 50, so pixels beyond it are measured from its end, which rounds the plate there.
            const float cx = std::clamp(px, radius, picture.width - radius);
            const float outside = std::hypot(px - cx, py - radius) - radius;
            // A pixel centred on the edge is half covered, one 0.25 outside gets 0.25, and from
            // 0.5 outside nothing is drawn.
            Blend(picture, x, y, plate, std::clamp(0.5f - outside, 0.f, 1.f));
        }
}

}  // namespace

void WorldText::Describe(Type<WorldText>& type) {
    type.Property("text", &WorldText::GetText, &WorldText::SetText)
        .Field("pixels", &WorldText::pixels)
        .Field("fontStyle", &WorldText::style)
        .Field("color", &WorldText::color)
        .Field("plate", &WorldText::plate)
        .Field("height", &WorldText::height);
}

// An unchanged line returns early, which saves rendering a whole picture. While disabled, only the
// text is stored.
void WorldText::SetText(std::string line) {
    if (line == text) return;
    text = std::move(line);
    if (IsEnabled()) Show();
}

Picture WorldText::Render(const std::string& text, int pixels, FontStyle style, Color color, Color plate) {
    if (text.empty() || pixels <= 0) return {};
    const float size = static_cast<float>(pixels);
    // The very wide box and wrapping turned off keep a long text from being broken.
    const TextLayout layout = LayOutText({.text = text,
                                          .richText = false,
                                          .style = style,
                                          .size = size,
                                          .alignment = TextAnchor::middleLeft,
                                          .box = {{0, -4 * size}, {1e6f, 0}},
                                          .wrap = false});
    if (layout.lines.empty() || layout.glyphs.empty()) return {};
    FontLibrary& fonts = UiSystem::Current().Fonts();
    const TextLine& line = layout.lines.front();
    const int face = layout.glyphs.front().face;
    // Layout heights count upwards, so top is the larger value. The first glyph's face sets the
    // plate's height for the whole line.
    const float top = line.baseline + fonts.Ascent(face) * size + PadUpDown * size;
    const float bottom = line.baseline - fonts.Descent(face) * size - PadUpDown * size;
    const float left = line.left - PadAcross * size;
    Picture picture;
    picture.width = static_cast<int>(std::ceil(line.width + 2 * PadAcross * size));
    picture.height = static_cast<int>(std::ceil(top - bottom));
    // Checked before any pixels are allocated; the empty result makes Show clear the sprite.
    if (picture.width > Picture::LongestSide || picture.height > Picture::LongestSide) return {};
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height * Picture::Channels, 0);
    if (plate.a > 0) FillPlate(picture, plate);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.picture) continue;
        const GlyphBitmap bitmap = fonts.Render(glyph.face, glyph.glyph, std::max(1, RoundToInt(glyph.size)), 0);
        // The bitmap's top left, in the picture's pixels counted down from its top.
        const int x0 = RoundToInt(glyph.origin.x - left) + bitmap.left;
        // Subtracting from top turns the layout's upward y into a row counted downwards. Blend
        // drops pixels that land outside the picture.
        const int y0 = RoundToInt(top - glyph.origin.y) - bitmap.top;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                Blend(picture, x0 + x, y0 + y, color,
                      bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x] / 255.f);
    }
    return picture;
}

void WorldText::Show() {
    const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>();
    if (!sprite) return;
    Picture picture = Render(text, pixels, style, color, plate);
    if (picture.width == 0 || picture.height == 0) {
        sprite->SetPicture(nullptr);
        return;
    }
    // Keeps the picture's proportions: 136 by 52 pixels at a height of 0.5 gives a width of 1.31.
    // The size must be read before the next line moves the picture away.
    sprite->SetWidth(height * static_cast<float>(picture.width) / static_cast<float>(picture.height));
    sprite->SetPicture(Asset<Texture>::Make(std::move(picture)));
}

}  // namespace kerbside
