/*
 * Turns UTF-8 text into textured quads, keeping the glyphs it has rasterised in one shared atlas.
 * add() lays the lines out in ems in placed_, and addLayer() then walks that scratch list once for
 * the outline, if there is one, and once for the fill, which so lands on top. glyph() packs new
 * bitmaps into the atlas row by row. Quads hold coordinates into the atlas, so beginFrame(), which
 * may empty it, must not run between setting a text and drawing it.
 */
#include "platform/render/typesetter.hpp"

#include <algorithm>

#include "engine/screen.hpp"
#include "engine/utf.hpp"

namespace velzar::render {
namespace {

constexpr int largestAtlas = 4096;
constexpr int shortestAtlasLife = 60;      ///< Frames. One that fills up sooner is too small.
constexpr float smallestSnappedSize = 22;  ///< Below it, whole pixels would space the letters unevenly.
constexpr float largestExactSize = 72;
constexpr float largestSize = 320;

/// Above the bottom of a line, in ems. It centres the capitals.
constexpr float baseline = 0.245f;

/// Large text is scaled down from a few sizes, so that one that grows and shrinks does not flood the atlas.
int rasterSize(float pixelsPerEm) {
    // Sizes above 72 go up to the next sixth of a power of two: 100 becomes 2^(40/6), which rounds
    // to 102.
    if (pixelsPerEm <= largestExactSize) return std::max(roundToInt(pixelsPerEm), 1);
    return roundToInt(std::min(std::exp2(std::ceil(std::log2(pixelsPerEm) * 6) / 6), largestSize));
}

/// The UI grows with the window.
int atlasSizeFor(int windowHeight) {
    return windowHeight <= 800 ? 1024 : windowHeight <= 1600 ? 2048 : largestAtlas;
}

std::vector<std::u32string> linesOf(std::string_view text) {
    // There is a line even for empty text, and a final line break opens another. Carriage returns
    // vanish, and other control characters, such as tabs, become spaces.
    std::vector<std::u32string> lines(1);
    while (!text.empty()) {
        const char32_t character = decodeUtf8(text);
        if (character == '\n') {
            lines.emplace_back();
        } else if (character != '\r') {
            lines.back() += std::max(character, U' ');
        }
    }
    return lines;
}

}  // namespace

Typesetter::Typesetter(TextureStore& textures) : textures_(textures) {
    atlas_.wrap = TextureWrap::clamp;
    beginFrame();
}

void Typesetter::beginFrame() {
    ++atlasAge_;
    // Acts at three quarters, since a glyph that finds no room is left out. Of 1024 rows, 768 may
    // be taken before this is true.
    const bool isFull = shelfY_ + shelfHeight_ > atlas_.height * 3 / 4;
    // Filling up within 60 frames doubles the size; a slower fill only empties the atlas. A window
    // that shrinks does not shrink it.
    const int grown = isFull && atlasAge_ < shortestAtlasLife ? 2 * atlas_.width : atlas_.width;
    const int size =
        std::min({std::max(grown, atlasSizeFor(screen().windowHeight)), largestAtlas, textures_.largestSize()});
    if (!isFull && size == atlas_.width) return;
    atlasAge_ = 0;
    atlas_.width = atlas_.height = size;
    textures_.makeMask(atlas_);
    // The glyphs' coordinates point into the old contents, so they must go along with the mask.
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

float Typesetter::widthOf(std::u32string_view line, bool bold) {
    float width = 0;
    for (const char32_t character : line) width += fonts_.advance(character, bold);
    return width;
}

Vec2 Typesetter::measure(std::string_view text, bool bold) {
    Vec2 size;
    for (const std::u32string& line : linesOf(text))
        size = {std::max(size.x, widthOf(line, bold)), size.y + lineHeight};
    return size;
}

void Typesetter::layOut(std::string_view text, const TextStyle& style) {
    placed_.clear();
    const std::vector<std::u32string> lines = linesOf(text);
    // The pen starts at the top and steps down before each line. Two lines at a share of 0.5 start
    // from 1.15, so their bottoms are at 0 and -1.15.
    float bottom = static_cast<float>(lines.size()) * lineHeight * (1 - verticalShare(style.alignment));
    for (const std::u32string& line : lines) {
        bottom -= lineHeight;
        float x = -widthOf(line, style.bold) * horizontalShare(style.alignment);
        for (const char32_t character : line) {
            placed_.push_back({character, {x, bottom + baseline}});
            x += fonts_.advance(character, style.bold);
        }
    }
}

void Typesetter::add(DrawList& list, const Material& material, std::string_view text, const TextStyle& style,
                     const TextFrame& frame) {
    // Written as a negation so that NaN is turned away too.
    if (!(frame.pixelsPerEm >= 1)) return;
    layOut(text, style);
    const Brush brush{&material, &atlas_};
    const GlyphKey plain{.bold = style.bold, .size = rasterSize(frame.pixelsPerEm)};
    if (style.outlineWidth > 0) {
        GlyphKey grown = plain;
        // Counted in quarters of a raster pixel and capped at half an em, so that close widths
        // share a glyph: 0.125 em at size 20 gives 10.
        grown.outline = ceilToInt(std::min(style.outlineWidth, 0.5f) * static_cast<float>(plain.size) * 4);
        const Color color = style.outlineColor.withAlpha(style.outlineColor.a * clamp01(style.color.a));
        addLayer(list, brush, grown, color, style.slant, frame);
    }
    addLayer(list, brush, plain, style.color, style.slant, frame);
}

void Typesetter::addLayer(DrawList& list, const Brush& brush, GlyphKey key, Color color, float slant,
                          const TextFrame& frame) {
    // Small glyphs are laid pixel on pixel, which keeps them crisp at the price of up to half a pixel in size.
    const bool snaps = frame.snapsToPixels && frame.pixelsPerEm <= largestExactSize;
    // Without snapping, the bitmap is scaled to the wanted size: one rasterised at 102 for 100
    // pixels per em shrinks by 100/102.
    const float pixelsPerEm = snaps ? frame.pixelsPerEm : static_cast<float>(key.size);
    const Vec3 across = frame.emAcross / pixelsPerEm;
    const Vec3 upward = frame.emUpward / pixelsPerEm + across * slant;
    for (const auto& [character, pen] : placed_) {
        key.character = character;
        const auto [box, uv] = glyph(key);
        // Empty for blanks, and for glyphs that the atlas had no room for.
        if (box.width == 0) continue;
        Vec3 origin = frame.anchor + frame.emAcross * pen.x + frame.emUpward * pen.y;
        if (snaps) origin.y = std::round(origin.y);
        if (snaps && frame.pixelsPerEm >= smallestSnappedSize) origin.x = std::round(origin.x);
        list.addQuad(brush, {origin + across * box.x + upward * box.y, across * box.width, upward * box.height}, color,
                     uv);
    }
}

Typesetter::Glyph Typesetter::glyph(const GlyphKey& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const GlyphBitmap bitmap = fonts_.rasterise(key);
    // A bitmap that would cross the right edge opens a new row, above the tallest bitmap of the
    // last one.
    if (shelfX_ + bitmap.width > atlas_.width) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    // Returns before the glyph is stored, so a later call tries again once the atlas has been
    // emptied.
    if (shelfY_ + bitmap.height > atlas_.height) return {};

    if (bitmap.width > 0)
        textures_.writeMask(atlas_, shelfX_, shelfY_, bitmap.width, bitmap.height, bitmap.opacity.data());
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 offset(bitmap.left, bitmap.bottom);
    const Vec2 place(shelfX_, shelfY_);
    shelfX_ += bitmap.width;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    const float texel = 1 / static_cast<float>(atlas_.width);
    return glyphs_[key] = {Rect::fromCorners(offset, offset + size),
                           Rect::fromCorners(place * texel, (place + size) * texel)};
}

}  // namespace velzar::render
