// The game's typeface, with a fallback for the characters that it lacks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace velzar::render {

/// One picture of a character.
struct GlyphKey {
    char32_t character = 0;
    bool bold = false;
    int size = 0;     ///< Pixels to the em.
    int outline = 0;  ///< Quarters of a pixel by which it is grown on every side.

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    int left = 0;  ///< From the pen.
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> opacity;  ///< Rows from the bottom up, within a clear border of one pixel.
};

class Fonts {
public:
    /// Throws `PlatformError` when no font is installed.
    Fonts();

    /// How far the character moves the pen, in ems.
    float advance(char32_t character, bool bold);
    GlyphBitmap rasterise(const GlyphKey& key);

private:
    FT_FaceRec_* faceFor(char32_t character, bool bold) const;

    std::shared_ptr<FT_LibraryRec_> library_;         ///< Owns the faces.
    std::array<std::vector<FT_FaceRec_*>, 2> faces_;  ///< Regular and bold, each in order of preference.
    std::array<std::unordered_map<char32_t, float>, 2> advances_;
};

}  // namespace velzar::render
