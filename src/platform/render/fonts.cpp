/*
 * Finds the installed typefaces, measures characters and turns them into bitmaps with FreeType.
 * Both `advance` and `rasterise` ask `faceFor` for the face, so the width and the picture of a
 * character come from the same font. Widths are cached by weight and character, while bitmaps are
 * made anew at each call.
 */
#include "platform/render/fonts.hpp"

#include <algorithm>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "platform/platform_error.hpp"

namespace velzar::render {
namespace {

constexpr const char* fontFolders[] = {"/usr/share/fonts/truetype/", "/usr/local/share/fonts/"};
// The first index is the weight, 0 for regular and 1 for bold, as in `faces_`.
constexpr const char* fontFiles[2][2] = {{"play/Play-Regular.ttf", "dejavu/DejaVuSans.ttf"},
                                         {"play/Play-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf"}};

FT_Face openFace(FT_Library library, const std::string& file) {
    for (const char* folder : fontFolders) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, (folder + file).c_str(), 0, &face) == 0) return face;
    }
    return nullptr;
}

void grow(FT_Library library, FT_Glyph& glyph, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // FreeType takes the radius in 64ths of a pixel, so a quarter is 16: an outline of 6 gives 96,
    // or 1.5 pixels.
    FT_Stroker_Set(stroker, FT_Fixed{quarterPixels} * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border and replaces the glyph that was passed in, which is why `glyph` is a
    // reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap withBorder(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int rows = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || rows == 0) return {};
    // FreeType measures `top` from the baseline to the upper edge. With 7 rows and a top of 7, the
    // bottom is -1 and the height 9.
    GlyphBitmap result{glyph.left - 1, glyph.top - rows - 1, width + 2, rows + 2};
    result.opacity.resize(std::size_t{1} * result.width * result.height);
    for (std::ptrdiff_t row = 0; row < rows; ++row) {
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, width,
                    result.opacity.begin() + (rows - row) * result.width + 1);
    }
    return result;
}

}  // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw PlatformError("FreeType could not be started");
    library_.reset(library, FT_Done_FreeType);
    for (std::size_t weight = 0; weight < faces_.size(); ++weight) {
        for (const char* file : fontFiles[weight]) {
            if (FT_Face face = openFace(library, file)) faces_[weight].push_back(face);
        }
        // Each weight needs at least one face, because `faceFor` falls back on the first.
        if (faces_[weight].empty()) throw PlatformError("no font was found: install fonts-play and fonts-dejavu-core");
    }
}

FT_Face Fonts::faceFor(char32_t character, bool bold) const {
    for (FT_Face face : faces_[bold]) {
        // Index 0 means that the face lacks the character.
        if (FT_Get_Char_Index(face, character) != 0) return face;
    }
    return faces_[bold].front();
}

float Fonts::advance(char32_t character, bool bold) {
    const auto [entry, isNew] = advances_[bold].try_emplace(character, 0.0f);
    if (isNew) {
        FT_Face face = faceFor(character, bold);
        // Unscaled widths are in font units, so one cached value serves every size: 1024 of 2048
        // units are 0.5 em. If loading fails, the 0 stays in the cache.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        }
    }
    return entry->second;
}

GlyphBitmap Fonts::rasterise(const GlyphKey& key) {
    FT_Face face = faceFor(key.character, key.bold);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, key.size) != 0 ||
        FT_Load_Char(face, key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        // No glyph has been made at this point, so there is nothing to release.
        return {};
    }
    if (key.outline > 0) grow(library_.get(), glyph, key.outline);
    GlyphBitmap bitmap;
    // On success the bitmap takes the place of the outline, which is freed. On failure `glyph` is
    // still the outline, so the release below fits both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = withBorder(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace velzar::render
