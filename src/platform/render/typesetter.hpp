// Sets text as quads over an atlas of glyphs, which are drawn at the size at which they will be seen.
#pragma once

#include <map>
#include <string>

#include "engine/text_alignment.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/texture_store.hpp"

namespace velzar::render {

/// From one baseline to the next, in ems.
inline constexpr float lineHeight = 1.15f;

struct TextStyle {
    TextAlignment alignment = TextAlignment::center;
    bool bold = false;
    float slant = 0;
    Color color = Colors::white;
    float outlineWidth = 0;  ///< In ems.
    Color outlineColor = Colors::black;
};

/// Where a text goes.
struct TextFrame {
    Vec3 anchor;  ///< Takes the point of the text that the alignment names.
    Vec3 emAcross;
    Vec3 emUpward;
    float pixelsPerEm = 0;
    bool snapsToPixels = false;  ///< For upright text whose units are pixels.
};

class Typesetter {
public:
    explicit Typesetter(TextureStore& textures);

    /// Empties the atlas when sizes that were used once have nearly filled it, and enlarges it as needed.
    void beginFrame();

    /// In ems.
    Vec2 measure(std::string_view text, bool bold);
    void add(DrawList& list, const Material& material, std::string_view text, const TextStyle& style,
             const TextFrame& frame);

    Texture& atlas() { return atlas_; }

private:
    struct Glyph {
        Rect box;  ///< In pixels from the pen. Empty when there is nothing to draw.
        Rect uv;
    };

    struct PlacedCharacter {
        char32_t character;
        Vec2 pen;  ///< In ems from the anchor.
    };

    float widthOf(std::u32string_view line, bool bold);
    void layOut(std::string_view text, const TextStyle& style);
    void addLayer(DrawList& list, const Brush& brush, GlyphKey key, Color color, float slant, const TextFrame& frame);
    Glyph glyph(const GlyphKey& key);

    TextureStore& textures_;
    Fonts fonts_;
    Texture atlas_;
    int atlasAge_ = 0;  ///< Frames since it was emptied.
    std::map<GlyphKey, Glyph> glyphs_;
    int shelfX_ = 0;  ///< The atlas is filled in rows, from the bottom up.
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    std::vector<PlacedCharacter> placed_;
};

}  // namespace velzar::render
