/*
 * Holds a text's settings, lays it out on demand and builds its triangles. Setters that affect the
 * layout go through Changed, which raises the revision; Layout and PreferredSize compare that
 * number with the one in their cache and do the work again only when it or the box differs.
 * Measuring, fitting and drawing all rest on LayOutAt, which leaves the cache alone and can
 * therefore be tried at any size. Build then reads the cached layout and fetches glyph images from
 * the atlas.
 */
#include "engine/ui/Text.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/Type.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

/// Room enough for any text when measuring without a box.
constexpr float Unbounded = 1e7f;
/// An outline wider than this share of the text's size would swallow the letters (and fill the glyph atlas).
constexpr float WidestOutline = 0.25f;

}  // namespace

void Text::Describe(Type<Text>& type) {
    // Settings that share one setter are written singly here, each lambda passing the other half's
    // present value along.
    type.Extends<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::Font, &Text::SetFont)
        .Property("fontStyle", &Text::Style, &Text::SetStyle)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("wrap", &Text::Wraps, &Text::SetWraps)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("richText", &Text::RichText, &Text::SetRichText)
        .Property("bestFit", &Text::BestFit, &Text::SetBestFit)
        .Property("minSize", &Text::MinSize, [](Text& text, int size) { text.SetSizeRange(size, text.maxSize); })
        .Property("maxSize", &Text::MaxSize, [](Text& text, int size) { text.SetSizeRange(text.minSize, size); })
        .Property("outlineColor", &Text::OutlineColor,
                  [](Text& text, Color color) { text.SetOutline(color, text.outlineWidth); })
        .Property("outlineWidth", &Text::OutlineWidth,
                  [](Text& text, float width) { text.SetOutline(text.outlineColor, width); })
        .Property("shadowColor", &Text::ShadowColor,
                  [](Text& text, Color color) { text.SetShadow(color, text.shadowOffset); })
        .Property("shadowOffset", &Text::ShadowOffset,
                  [](Text& text, Vec2 offset) { text.SetShadow(text.shadowColor, offset); })
        .Method("SetText", &Text::SetText);
}

// Defined where TextLayout is a complete type, which the cache's unique_ptr needs in order to
// destroy it.
Text::Text() = default;
Text::~Text() = default;

void Text::Changed() {
    // The revision makes the cached layout and preferred size stale; marking the layout lets boxes
    // sized from this text follow.
    ++revision;
    UiRect::MarkLayoutChanged();
}

void Text::SetText(std::string value) {
    // Setting the same text again, say on every frame, costs no new layout.
    if (value == text) return;
    text = std::move(value);
    Changed();
}
void Text::SetFont(std::string family) {
    font = std::move(family);
    Changed();
}
void Text::SetStyle(FontStyle value) {
    style = value;
    Changed();
}
void Text::SetFontSize(int value) {
    if (value == fontSize) return;
    fontSize = std::max(value, 1);
    Changed();
}
void Text::SetAlignment(TextAnchor value) {
    alignment = value;
    Changed();
}
void Text::SetWraps(bool value) {
    wrap = value;
    Changed();
}
void Text::SetLineSpacing(float value) {
    lineSpacing = value;
    Changed();
}
void Text::SetRichText(bool value) {
    richText = value;
    Changed();
}
void Text::SetBestFit(bool value) {
    bestFit = value;
    Changed();
}
void Text::SetSizeRange(int min, int max) {
    minSize = std::max(min, 1);
    // The maximum gives way to the minimum: with a minimum of 10, asking for a maximum of 8 stores
    // 10. FindFittingSize relies on the range not being empty.
    maxSize = std::max(max, minSize);
    Changed();
}
void Text::SetOutline(Color color, float width) {
    // Outline and shadow are read by Build alone and LayOutAt takes neither, so the cached layout
    // stays valid without a call to Changed.
    outlineColor = color;
    outlineWidth = std::max(width, 0.f);
}
void Text::SetShadow(Color color, Vec2 offset) {
    shadowColor = color;
    shadowOffset = offset;
}

namespace {

/// Left and right swap places in a mirrored box; centred and vertical placement stay.
TextAnchor MirroredAlignment(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::upperLeft: return TextAnchor::upperRight;
        case TextAnchor::upperRight: return TextAnchor::upperLeft;
        case TextAnchor::middleLeft: return TextAnchor::middleRight;
        case TextAnchor::middleRight: return TextAnchor::middleLeft;
        case TextAnchor::lowerLeft: return TextAnchor::lowerRight;
        case TextAnchor::lowerRight: return TextAnchor::lowerLeft;
        default: return anchor;
    }
}

/// Icons that point along the line of reading, each with its mirror image.
constexpr std::pair<std::string_view, std::string_view> DirectionalIcons[] = {
    {"arrow_back", "arrow_forward"}, {"arrow_back_ios", "arrow_forward_ios"}, {"chevron_left", "chevron_right"},
    {"arrow_left", "arrow_right"},   {"navigate_before", "navigate_next"},
};

std::optional<std::string_view> MirroredIcon(std::string_view name) {
    // Each pair works both ways, so mirroring a name twice gives the name back.
    for (const auto& [one, other] : DirectionalIcons) {
        if (name == one) return other;
        if (name == other) return one;
    }
    return std::nullopt;
}

/// In a mirrored box the way back points right and the way on left, as right-to-left readers expect.
std::string MirroredIcons(const std::string& text) {
    constexpr std::string_view Opening = "<icon=";
    std::string result;
    size_t from = 0;
    for (size_t at = text.find(Opening); at != std::string::npos; at = text.find(Opening, from)) {
        const size_t nameStart = at + Opening.size();
        const size_t close = text.find('>', nameStart);
        if (close == std::string::npos) break;
        const std::string_view name(text.data() + nameStart, close - nameStart);
        const std::optional<std::string_view> mirror = MirroredIcon(name);
        // Copies up to and including the opening "<icon=", then puts the name in. The closing
        // bracket goes with the next stretch because from is set to its position: "Go
        // <icon=arrow_back>" becomes "Go <icon=arrow_forward>". An unclosed tag ends the loop and
        // is copied as it stands.
        result.append(text, from, nameStart - from);
        result += mirror ? *mirror : name;
        from = close;
    }
    result.append(text, from);
    return result;
}

}  // namespace

TextLayout Text::LayOutAt(int size, const Rect& box, bool wrapped) const {
    const bool mirrored = Get<UiRect>() && Get<UiRect>()->Mirrored();
    // Without rich text "<icon=" is ordinary text to be shown, so names are swapped only when tags
    // are read.
    return LayOutText({.text = mirrored && richText ? MirroredIcons(text) : text,
                       .richText = richText,
                       .family = font,
                       .style = style,
                       .size = static_cast<float>(size),
                       .lineSpacing = lineSpacing,
                       .alignment = mirrored ? MirroredAlignment(alignment) : alignment,
                       .box = box,
                       .wrap = wrapped});
}

int Text::FindFittingSize(const Rect& box) const {
    // A binary search for the largest size that doesn't overflow, which takes it that once a size
    // overflows, larger ones do too. If even minSize overflows, minSize is the answer.
    int low = minSize, high = maxSize;
    while (low < high) {
        // Rounds up so that the range always shrinks: with 10 and 11 left, rounding down would try
        // 10 again and again whenever it fits.
        const int middle = (low + high + 1) / 2;
        if (LayOutAt(middle, box, wrap).overflows) {
            high = middle - 1;
        } else {
            low = middle;
        }
    }
    return low;
}

const TextLayout& Text::Layout() const {
    const Rect box = Box().LocalRect();
    const bool mirrored = Box().Mirrored();
    // The box and its mirroring are compared as well, since they can change without a setter of
    // this class being called. The reference returned lasts until the next rebuild replaces the
    // layout.
    if (cache.layout && cache.revision == revision && cache.box == box && cache.mirrored == mirrored)
        return *cache.layout;
    cache.revision = revision;
    cache.box = box;
    cache.mirrored = mirrored;
    cache.size = bestFit ? FindFittingSize(box) : fontSize;
    cache.layout = std::make_unique<TextLayout>(LayOutAt(cache.size, box, wrap));
    return *cache.layout;
}

int Text::FittedSize() const {
    // Called for its effect on the cache: it brings cache.size up to date.
    Layout();
    return cache.size;
}

Vec2 Text::PreferredSize() const {
    const Rect box = Box().LocalRect();
    // Only the box's width is compared, because its height plays no part in the sums below.
    if (cache.preferredRevision == revision && cache.preferredWidth == box.Size().x) return cache.preferred;
    const Rect open{{0, -Unbounded}, {Unbounded, 0}};
    // The width is that of the text without wrapping, at fontSize even when best fit is on.
    const float width = LayOutAt(fontSize, open, false).extent.x;
    const Rect column{{0, -Unbounded}, {box.Size().x, 0}};
    // Wrapped height depends on the width the box has now. A text 300 wide in a box 100 wide
    // reports a width of 300 but the height of its lines wrapped at 100, so a parent that sets the
    // width must do so before asking for the height.
    const float height = LayOutAt(fontSize, wrap ? column : open, wrap).extent.y;
    cache.preferredRevision = revision;
    cache.preferredWidth = box.Size().x;
    // Rounded up so that a box given this size is not a fraction too small for the text.
    cache.preferred = {std::ceil(width), std::ceil(height)};
    return cache.preferred;
}

int Text::LineCount() const { return static_cast<int>(Layout().lines.size()); }

Rect Text::InkBounds() const {
    const TextLayout& layout = Layout();
    if (layout.lines.empty()) return {};
    // Starts inside out, so the first glyph sets all four sides.
    Rect bounds{{Unbounded, Unbounded}, {-Unbounded, -Unbounded}};
    FontLibrary& fonts = UiSystem::Current().Fonts();
    for (const TextLine& line : layout.lines) {
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const PlacedGlyph& glyph = layout.glyphs[i];
            // The height comes from the face's ascent and descent and the width from the advance,
            // not from the drawn shape: "a" and "g" in one face and size give the same height.
            bounds.min =
                glm::min(bounds.min, Vec2(glyph.origin.x, line.baseline - fonts.Descent(glyph.face) * glyph.size));
            bounds.max = glm::max(bounds.max, Vec2(glyph.origin.x + glyph.advance,
                                                   line.baseline + fonts.Ascent(glyph.face) * glyph.size));
        }
    }
    return bounds;
}

void Text::Build(UiMesh& mesh, float pixelsPerUnit) const {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return;
    UiSystem& ui = UiSystem::Current();
    mesh.UseTexture(nullptr);
    // Draws the whole text once, moved by shift. A tint replaces the glyphs' own colours for
    // shadow and outline; without one this is the pass for the letters themselves.
    const auto pass = [&](Vec2 shift, float outlineUnits, std::optional<Color> tint) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.picture || glyph.box.Size().x > 0) {
                // Pictures are drawn in the untinted pass only, so they get no shadow or outline.
                // A glyph that has a box but no picture keeps its room in the line and draws
                // nothing.
                if (tint || !glyph.picture) continue;
                mesh.UseTexture(glyph.picture->texture.Get());
                // White keeps the picture's own colours; only the text's alpha carries over, so
                // both fade together.
                mesh.AddBox(glyph.box, Colors::White.WithAlpha(GetColor().a), glyph.picture->UvArea());
                mesh.UseTexture(nullptr);
                continue;
            }
            // Atlas glyphs are made at their size on screen: 20 units at 1.5 pixels per unit ask
            // for 30 pixels. Offsets and sizes that come back are divided by the same scale to
            // return to canvas units.
            const int pixels = std::max(1, RoundToInt(glyph.size * pixelsPerUnit));
            const AtlasGlyph* placed =
                ui.Atlas().Find(ui.Fonts(), glyph.face, glyph.glyph, pixels,
                                std::min(outlineUnits, glyph.size * WidestOutline) * pixelsPerUnit);
            if (!placed || placed->IsEmpty()) continue;
            const Vec2 topLeft = glyph.origin + shift + placed->offset / pixelsPerUnit;
            const Vec2 size = placed->size / pixelsPerUnit;
            Color color = glyph.ownColor ? glyph.color.WithAlpha(glyph.color.a * GetColor().a) : GetColor();
            if (tint) color = tint->WithAlpha(tint->a * GetColor().a);
            // Remembers where this box's vertices begin, so that only they are marked as glyphs
            // and a picture's keep their kind.
            const size_t first = mesh.Vertices().size();
            mesh.AddBox({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, color, placed->uv);
            for (size_t i = first; i < mesh.Vertices().size(); ++i) mesh.EditVertices()[i].kind = UiVertex::Glyph;
        }
    };
    // Shadow, outline and letters are added in this order so that each lies over the one before.
    // The shadow takes the outline's width too, and so matches the outlined shape.
    if (shadowOffset != Vec2(0)) pass(shadowOffset, outlineWidth, shadowColor);
    if (outlineWidth > 0) pass({0, 0}, outlineWidth, outlineColor);
    pass({0, 0}, 0, std::nullopt);
}

}  // namespace kerbside
