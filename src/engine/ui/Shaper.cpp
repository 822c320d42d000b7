/*
 * Turns a stretch of UTF-8 text into positioned glyphs with the Raqm library, and holds the
 * decoding and direction tests that go with it. Offsets count bytes throughout: faceOf has an
 * entry for each byte of the whole text, and the clusters handed back point into that same text.
 */
#include "engine/ui/Shaper.h"

#include <map>

#include <raqm.h>

#include "engine/ui/Fonts.h"

namespace kerbside {
namespace {

bool IsRightToLeftLetter(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsLeftToRightLetter(char32_t c) {
    // The two code points left out are the multiplication and division signs, which have no
    // direction of their own.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0x00C0 && c <= 0x058F && c != 0x00D7 && c != 0x00F7);
}

struct Layout {
    // Owned here so that the early return after a failed layout frees the handle too.
    raqm_t* handle = raqm_create();
    ~Layout() { raqm_destroy(handle); }
};

}  // namespace

char32_t NextCharacter(const std::string& text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits give the length; 0 marks a byte that can't begin a character.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9 it is 0x1F, which leaves 3, and 3 <<
    // 6 | 0x29 gives U+00E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Moving one byte only lets decoding pick up again at the next valid lead byte.
            ++at;
            return 0xFFFD;
        }
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

bool StartsRightToLeft(const std::string& text, size_t begin, size_t end) {
    for (size_t at = begin; at < end;) {
        const char32_t c = NextCharacter(text, at);
        if (IsRightToLeftLetter(c)) return true;
        if (IsLeftToRightLetter(c)) return false;
    }
    // Digits, spaces and punctuation decide nothing, so text made of them alone counts as left to
    // right.
    return false;
}

std::vector<ShapedGlyph> Shape(FontLibrary& fonts, const std::string& text, size_t begin, size_t end,
                               const std::vector<int>& faceOf, bool rightToLeft) {
    if (end <= begin) return {};
    Layout layout;
    raqm_t* rq = layout.handle;
    // Raqm sees only this stretch, so its offsets start at 0: begin is taken off for the face
    // ranges and added back to the clusters.
    raqm_set_text_utf8(rq, text.data() + begin, end - begin);
    raqm_set_par_direction(rq, rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(rq, FT_LOAD_NO_HINTING);
    std::map<FT_Face, int> faceIndex;
    for (size_t at = begin; at < end;) {
        size_t until = at;
        while (until < end && faceOf[until] == faceOf[at]) ++until;
        const auto face = static_cast<FT_Face>(fonts.ShapingFace(faceOf[at]));
        // Raqm reports each glyph's face as a pointer; this map leads back to the library's number
        // for it.
        faceIndex[face] = faceOf[at];
        raqm_set_freetype_face_range(rq, face, at - begin, until - at);
        at = until;
    }
    if (!raqm_layout(rq)) return {};
    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(rq, &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // Raqm's positions are in 64ths of a pixel: an advance of 96 is 1.5 pixels.
        shaped.push_back({faceIndex[glyph.ftface], glyph.index, static_cast<unsigned>(begin + glyph.cluster),
                          glyph.x_advance / 64.f, glyph.x_offset / 64.f, glyph.y_offset / 64.f});
    }
    return shaped;
}

}  // namespace kerbside
