/*
 * Opens font files through FreeType, hands out integer indices for them and turns single glyphs
 * into coverage bitmaps. Family and IconFace go through Open, which reads a file once and then
 * answers from a map; the other methods take such an index, and faces.at throws for one that does
 * not exist. ShapingFace and Render both set the pixel size on the shared FT_Face, so shaping
 * needs a fresh ShapingFace call after a Render of that face.
 */
#include "engine/ui/Fonts.h"

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

struct FamilyFiles {
    const char* name;
    FontStyle style;
    std::vector<std::string> files;
};

const std::vector<FamilyFiles> KnownFamilies = {
    {"Inter", FontStyle::normal, {"Inter-Regular.otf", "NotoSansArabic-Regular.ttf", "MaterialIcons-Regular.ttf"}},
    {"Inter", FontStyle::bold, {"Inter-Bold.otf", "NotoSansArabic-Bold.ttf", "MaterialIcons-Regular.ttf"}},
};
constexpr const char* IconFile = "MaterialIcons-Regular.ttf";

/// Some faces reserve room for stacked marks that running text hardly uses; lines give them no more than this, in em.
constexpr float TallestAscent = 1.05f;
constexpr float DeepestDescent = 0.45f;

/// Renders never ask for more than this many pixels per em; larger text scales the bitmap up.
constexpr int LargestPixels = 256;

}  // namespace

struct FontLibrary::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType did not start");
    }
    ~Library() { FT_Done_FreeType(handle); }
};

struct FontLibrary::Face {
    std::string file;
    std::string bytes;  ///< FreeType reads from these for as long as the face is open
    FT_Face handle = nullptr;
    ~Face() { FT_Done_Face(handle); }
};

// Both maps hold indices into faces, which only grows until the destructor, so they stay valid.
// With Inter normal opened first and bold second, the lists are 0, 1, 2 and 3, 4, 2, as both
// styles share the icon file's face.
struct FontLibrary::Families {
    std::map<std::pair<std::string, FontStyle>, std::vector<int>> opened;
    std::map<std::string, int> byFile;
};

FontLibrary::FontLibrary() : library(std::make_unique<Library>()), families(std::make_unique<Families>()) {}

FontLibrary::~FontLibrary() {
    // Faces close before the library, as FT_Done_FreeType destroys the faces still open and a
    // later FT_Done_Face would work on freed memory.
    faces.clear();
    library.reset();
}

int FontLibrary::Open(const std::string& file) {
    if (const auto known = families->byFile.find(file); known != families->byFile.end()) return known->second;
    auto face = std::make_unique<Face>();
    face->file = file;
    std::optional<std::string> bytes = Resources::ReadBytes("fonts/" + file);
    if (!bytes) throw ContentError("there is no font fonts/" + file);
    // The bytes must reach their final place before FreeType gets a pointer to them. The Face
    // stays at one heap address, so growing the faces vector does not move them.
    face->bytes = std::move(*bytes);
    if (FT_New_Memory_Face(library->handle, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->handle) != 0) {
        throw ContentError("fonts/" + file + " is no font that FreeType can read");
    }
    faces.push_back(std::move(face));
    const int index = static_cast<int>(faces.size()) - 1;
    families->byFile[file] = index;
    return index;
}

const std::vector<int>& FontLibrary::Family(const std::string& name, FontStyle style) {
    const auto key = std::pair(name, style);
    if (const auto found = families->opened.find(key); found != families->opened.end()) return found->second;
    for (const FamilyFiles& family : KnownFamilies) {
        if (family.name != name || family.style != style) continue;
        std::vector<int> opened;
        for (const std::string& file : family.files) opened.push_back(Open(file));
        // Stored only once each file has opened. A std::map does not move its entries, so the
        // returned reference lasts as long as this FontLibrary.
        return families->opened[key] = std::move(opened);
    }
    throw ContentError("there is no font family " + name);
}

int FontLibrary::IconFace() { return Open(IconFile); }

bool FontLibrary::HasCharacter(int face, char32_t character) const {
    return FT_Get_Char_Index(faces.at(face)->handle, character) != 0;
}

// An ascender of 1200 in a face of 1000 units per em gives 1.2, which is cut to 1.05.
float FontLibrary::Ascent(int face) const {
    const FT_Face handle = faces.at(face)->handle;
    return std::min(static_cast<float>(handle->ascender) / static_cast<float>(handle->units_per_EM), TallestAscent);
}

float FontLibrary::Descent(int face) const {
    const FT_Face handle = faces.at(face)->handle;
    // FreeType's descender is negative below the baseline, so -250 of 1000 units becomes 0.25.
    return std::min(-static_cast<float>(handle->descender) / static_cast<float>(handle->units_per_EM), DeepestDescent);
}

void* FontLibrary::ShapingFace(int face) {
    const FT_Face handle = faces.at(face)->handle;
    FT_Set_Pixel_Sizes(handle, 0, ShapingPixels);
    return handle;
}

GlyphBitmap FontLibrary::Render(int face, unsigned glyph, int pixels, float outlinePixels) {
    const FT_Face handle = faces.at(face)->handle;
    FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(std::clamp(pixels, 1, LargestPixels)));
    if (FT_Load_Glyph(handle, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(handle->glyph, &image) != 0) return {};
    if (outlinePixels > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library->handle, &stroker);
        // The stroker's radius is in 1/64 pixels: an outline of 1.5 becomes 96.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlinePixels * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The false asks for the outside border, and the true frees the unstroked glyph as image
        // is replaced.
        FT_Glyph_StrokeBorder(&image, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(image);
        const FT_Bitmap& source = rendered->bitmap;
        bitmap.width = static_cast<int>(source.width);
        bitmap.height = static_cast<int>(source.rows);
        bitmap.left = rendered->left;
        bitmap.top = rendered->top;
        bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
        for (int row = 0; row < bitmap.height; ++row) {
            // FreeType's rows are pitch bytes apart, which can be more than the width; the copy
            // packs them tightly.
            std::copy_n(source.buffer + static_cast<ptrdiff_t>(row) * source.pitch, bitmap.width,
                        bitmap.coverage.begin() + static_cast<ptrdiff_t>(row) * bitmap.width);
        }
    }
    // FT_Get_Glyph made a copy that this call owns, so it is freed even when no bitmap came out.
    FT_Done_Glyph(image);
    return bitmap;
}

}  // namespace kerbside
