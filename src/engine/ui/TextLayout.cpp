/*
 * Turns a text request into glyphs placed in a box. Tags are parsed first, then every byte of the
 * plain text gets a face and a size; later steps look these up by the byte offset that a glyph
 * carries as its cluster. When wrapping, a paragraph is shaped whole to find its breaks. Each line
 * is then shaped again by itself and measured, and once all heights are known the lines are placed
 * from the top down. Shaping works at one fixed pixel size, so its widths are scaled to canvas
 * units on use.
 */
#include "engine/ui/TextLayout.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Shaper.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

constexpr float Slack = 0.01f;         ///< canvas units a line may exceed its box by, for rounding
constexpr float IconScale = 1.25f;     ///< icons stand a little larger than the letters around them
constexpr float PictureScale = 1.25f;  ///< inline pictures are this many times as tall as the text's size
constexpr float CapMiddle = 0.36f;     ///< em above the baseline where icons are centred: half the capitals' height

// Where a line may break. A no-break space (U+00A0) is not among them, so the words around it stay
// together.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
/// Characters that keep the face of the letter before them, so that runs do not split at every space or digit.
bool IsNeutral(char32_t c) { return c < 0x80 && !std::isalpha(static_cast<int>(c)); }

/// Everything about a text that holds across its lines.
class Setter {
public:
    // Keeps a reference to the request, which must outlive this object. Faces and pictures are
    // settled here because shaping and placing look them up without checks.
    Setter(const TextRequest& request)
        : request(request),
          fonts(UiSystem::Current().Fonts()),
          styled(ParseRichText(request.text, request.size, request.style == FontStyle::bold, request.richText)) {
        ChooseFaces();
        LoadPictures();
    }

    // Splits at newlines, which belong to no line. A newline at the end still opens a last, empty
    // paragraph: after "a" and a newline the search starts at offset 2, finds nothing and stops at
    // the size, also 2, so there are two lines.
    TextLayout Run() {
        TextLayout layout;
        layout.plain = styled.plain;
        layout.size = request.size;
        std::vector<Line> lines;
        for (size_t begin = 0;;) {
            const size_t newline = std::min(layout.plain.find('\n', begin), layout.plain.size());
            BreakParagraph(begin, newline, lines);
            if (newline >= layout.plain.size()) break;
            begin = newline + 1;
        }
        Place(lines, layout);
        return layout;
    }

private:
    // Bytes from begin up to but not including end. Spaces at a break stay with the line that ends
    // there.
    struct Line {
        size_t begin, end;
        bool rightToLeft;
    };

    // Relies on the runs standing in text order: the first one whose end lies past the byte is
    // taken. A byte past them all gets the last run, so there must be at least one.
    const StyledRun& RunAt(size_t byte) const {
        for (const StyledRun& run : styled.runs) {
            if (byte < run.end) return run;
        }
        return styled.runs.back();
    }

    // Takes the first face of the stack that has the character; if none has it, the stack's first
    // face stays. Face and size are written to all bytes of a character, so a lookup works
    // whichever of them a cluster names.
    void ChooseFaces() {
        faceOf.assign(styled.plain.size(), 0);
        sizeOf.assign(styled.plain.size(), request.size);
        const std::vector<int>& regular = fonts.Family(request.family, FontStyle::normal);
        const std::vector<int>& bold = fonts.Family(request.family, FontStyle::bold);
        // Taken from the regular stack even for bold text; it gives each line its least height.
        primary = regular.front();
        for (const StyledRun& run : styled.runs) {
            const std::vector<int>& stack = run.bold ? bold : regular;
            // Starts afresh in each run, so a digit that opens a bold run does not take over a
            // regular face.
            int previous = -1;
            for (size_t at = run.begin; at < run.end;) {
                const size_t start = at;
                const char32_t c = NextCharacter(styled.plain, at);
                int face = run.icon ? fonts.IconFace() : stack.front();
                if (!run.icon) {
                    // A space between Arabic words stays in the Arabic face if that face has one.
                    // Searching the stack again could pick another face and cut the run in two.
                    if (IsNeutral(c) && previous >= 0 && fonts.HasCharacter(previous, c)) {
                        face = previous;
                    } else {
                        for (const int candidate : stack) {
                            if (fonts.HasCharacter(candidate, c)) {
                                face = candidate;
                                break;
                            }
                        }
                    }
                }
                previous = face;
                std::fill(faceOf.begin() + start, faceOf.begin() + at, face);
                std::fill(sizeOf.begin() + start, sizeOf.begin() + at, run.icon ? run.size * IconScale : run.size);
            }
        }
    }

    float Scale(unsigned cluster) const { return sizeOf[cluster] / FontLibrary::ShapingPixels; }

    /// The sprite an <img=path> names: a sprite's data, else a whole texture. Null when there is neither.
    static Asset<Sprite> FindPicture(const std::string& path) {
        if (const Asset<Sprite> sprite = Resources::Load<Sprite>(path)) return sprite;
        // A bare texture gets a sprite made around it, so the code after this deals with sprites
        // alone.
        if (const Asset<Texture> texture = Resources::Load<Texture>(path)) {
            return Asset<Sprite>::Make(Sprite{.texture = texture});
        }
        return nullptr;
    }

    // A name that leads to no picture is stored as null, so each picture run has an entry and the
    // later at() calls find it. A picture used twice is looked up once.
    void LoadPictures() {
        for (const StyledRun& run : styled.runs) {
            if (!run.picture.empty() && !pictures.contains(run.picture))
                pictures[run.picture] = FindPicture(run.picture);
        }
    }

    /// Shapes, then gives each inline picture the width of its sprite at the text's height.
    std::vector<ShapedGlyph> ShapeLine(size_t begin, size_t end, bool rightToLeft) const {
        std::vector<ShapedGlyph> glyphs = Shape(fonts, styled.plain, begin, end, faceOf, rightToLeft);
        for (ShapedGlyph& glyph : glyphs) {
            const StyledRun& run = RunAt(glyph.cluster);
            if (run.picture.empty()) continue;
            const Asset<Sprite>& sprite = pictures.at(run.picture);
            const Vec2 native = sprite ? sprite->NativeSize() : Vec2(0, 1);
            // In shaping pixels, as Scale is applied later. A 200 by 100 sprite in text of size 40
            // ends up 40 * 1.25 * 2 = 100 canvas units wide; a missing one counts as 0 by 1 and
            // takes no room.
            glyph.advance = native.y > 0 ? FontLibrary::ShapingPixels * PictureScale * native.x / native.y : 0;
            glyph.offsetX = glyph.offsetY = 0;
        }
        return glyphs;
    }

    void BreakParagraph(size_t begin, size_t end, std::vector<Line>& lines) const {
        const bool rightToLeft = StartsRightToLeft(styled.plain, begin, end);
        const float room = request.box.Size().x + Slack;
        // An empty paragraph still becomes a line, so a blank line takes up height.
        if (!request.wrap || begin == end) {
            lines.push_back({begin, end, rightToLeft});
            return;
        }
        // Widths of whole clusters, in logical order.
        std::vector<float> widthAt(end - begin, 0);
        // A cluster can span several bytes, as a ligature or a letter with its marks does. Its
        // width is summed at the byte its glyphs name, and a word is cut only at such a byte.
        std::vector<bool> startsCluster(end - begin, false);
        for (const ShapedGlyph& glyph : ShapeLine(begin, end, rightToLeft)) {
            widthAt[glyph.cluster - begin] += glyph.advance * Scale(glyph.cluster);
            startsCluster[glyph.cluster - begin] = true;
        }
        size_t lineStart = begin, breakAt = 0;
        float width = 0, widthAtBreak = 0;
        for (size_t at = begin; at < end;) {
            const size_t here = at;
            const char32_t c = NextCharacter(styled.plain, at);
            const float w = widthAt[here - begin];
            // A space adds width but does not itself start a new line. It may run past the box's
            // edge, since spaces at the end are trimmed before the line is placed.
            if (IsSpace(c)) {
                width += w;
                breakAt = at;
                widthAtBreak = width;
                continue;
            }
            // A cluster wider than the box still goes on a line of its own; without the last
            // condition an empty line would come before it.
            if (startsCluster[here - begin] && width + w > room && here > lineStart) {
                if (breakAt > lineStart) {
                    lines.push_back({lineStart, breakAt, rightToLeft});
                    lineStart = breakAt;
                    // What follows the break moves to the new line. With room for 100, a word of
                    // 60, a space of 10 and then letters of 20, the third letter would make 110:
                    // the line ends after the space, and the new one starts at 90 - 70 = 20, or 40
                    // with that letter.
                    width -= widthAtBreak;
                } else {
                    lines.push_back({lineStart, here, rightToLeft});
                    lineStart = here;
                    width = 0;
                }
                // Zero means no break on this line yet. The width at the break needs no reset, as
                // it is read only after a new break has set it.
                breakAt = 0;
            }
            width += w;
        }
        lines.push_back({lineStart, end, rightToLeft});
    }

    /// How far an icon moves up (or down) so that its middle meets the middle of the capitals beside it.
    float IconLift(int face, float textSize) const {
        const float size = textSize * IconScale;
        // An icon's middle lies half of ascent minus descent above its baseline. With ascent 1,
        // descent 0 and text of size 40, the icon's size is 50 and its middle at 25, while the
        // capitals' middle is at 14.4, so it moves by -10.6.
        return CapMiddle * textSize - (fonts.Ascent(face) - fonts.Descent(face)) * 0.5f * size;
    }

    // Spaces at the end must not count in the width, or centred and right-aligned lines would
    // stand out of place.
    size_t TrimmedEnd(const Line& line) const {
        size_t end = line.end;
        while (end > line.begin && IsSpace(static_cast<unsigned char>(styled.plain[end - 1]))) --end;
        return end;
    }

    void Place(const std::vector<Line>& lines, TextLayout& layout) const {
        struct Shaped {
            std::vector<ShapedGlyph> glyphs;
            float width = 0, ascent = 0, descent = 0;
        };
        // Measuring comes first because the height of the whole block decides where the first
        // line's top goes.
        std::vector<Shaped> shaped;
        float total = 0;
        const float spacing = std::abs(request.lineSpacing);
        for (const Line& line : lines) {
            Shaped& s = shaped.emplace_back();
            s.glyphs = ShapeLine(line.begin, TrimmedEnd(line), line.rightToLeft);
            // Starts from the base size, so an empty line or one of small letters keeps the usual
            // height; only larger letters or taller faces raise it.
            s.ascent = fonts.Ascent(primary) * request.size;
            s.descent = fonts.Descent(primary) * request.size;
            for (const ShapedGlyph& glyph : s.glyphs) {
                const float size = sizeOf[glyph.cluster];
                s.width += glyph.advance * Scale(glyph.cluster);
                // Icons and pictures add width but no height, so they do not push the lines apart.
                if (RunAt(glyph.cluster).icon || !RunAt(glyph.cluster).picture.empty()) continue;
                s.ascent = std::max(s.ascent, fonts.Ascent(glyph.face) * size);
                s.descent = std::max(s.descent, fonts.Descent(glyph.face) * size);
            }
            total += (s.ascent + s.descent) * spacing;
        }

        const Rect& box = request.box;
        const int anchor = static_cast<int>(request.alignment);
        // Column and row of the anchor as 0, 0.5 or 1, which relies on the enum's order.
        // lowerCenter is 7: 7 % 3 = 1 gives 0.5 across, 7 / 3 = 2 gives 1 down.
        const float across = (anchor % 3) * 0.5f, down = (anchor / 3) * 0.5f;
        // y grows upwards. If the block is taller than the box the difference is negative:
        // anchored at the top it runs out below, in the middle at both ends, at the bottom above.
        float top = box.max.y - (box.Size().y - total) * down;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Shaped& s = shaped[i];
            const float height = (s.ascent + s.descent) * spacing;
            // The height that spacing adds goes half above and half below the letters. Ascent 30,
            // descent 10 and spacing 1.5 make 60, so the baseline lies 10 + 30 = 40 under the top.
            TextLine line{.firstGlyph = layout.glyphs.size(),
                          .glyphCount = s.glyphs.size(),
                          .baseline = top - (height - s.ascent - s.descent) * 0.5f - s.ascent,
                          .left = box.min.x + (box.Size().x - s.width) * across,
                          .width = s.width,
                          .rightToLeft = lines[i].rightToLeft};
            float pen = line.left;
            for (const ShapedGlyph& glyph : s.glyphs) {
                const float scale = Scale(glyph.cluster);
                const StyledRun& run = RunAt(glyph.cluster);
                const float lift = run.icon ? IconLift(glyph.face, run.size) : 0;
                layout.glyphs.push_back(
                    {.face = glyph.face,
                     .glyph = glyph.glyph,
                     .cluster = glyph.cluster,
                     .origin = {pen + glyph.offsetX * scale, line.baseline + glyph.offsetY * scale + lift},
                     .size = sizeOf[glyph.cluster],
                     .advance = glyph.advance * scale,
                     .color = run.color,
                     .ownColor = run.ownColor});
                if (!run.picture.empty()) {
                    PlacedGlyph& placed = layout.glyphs.back();
                    placed.picture = pictures.at(run.picture);
                    const float height = run.size * PictureScale;
                    // Centres the picture on the capitals' middle: at size 40 it is 50 tall and
                    // reaches from 10.6 below the baseline to 39.4 above it.
                    const float bottom = line.baseline + CapMiddle * run.size - height * 0.5f;
                    placed.box = {{pen, bottom}, {pen + placed.advance, bottom + height}};
                }
                pen += glyph.advance * scale;
            }
            layout.extent.x = std::max(layout.extent.x, s.width);
            // The same slack as in line breaking, so a line that was let through there is not
            // reported as too wide.
            layout.overflows = layout.overflows || s.width > box.Size().x + Slack;
            layout.lines.push_back(line);
            top -= height;
        }
        layout.extent.y = total;
        layout.overflows = layout.overflows || total > box.Size().y + Slack;
    }

    const TextRequest& request;
    FontLibrary& fonts;
    StyledText styled;
    std::vector<int> faceOf;    ///< for each byte of the plain text
    std::vector<float> sizeOf;  ///< for each byte, canvas units
    int primary = 0;
    std::map<std::string, Asset<Sprite>> pictures;
};

}  // namespace

TextLayout LayOutText(const TextRequest& request) {
    // An empty text has a size but no lines, and needs no fonts.
    if (request.text.empty()) return {.size = request.size};
    return Setter(request).Run();
}

}  // namespace kerbside
