// Edits a texture's pixels: `begin`, change the descriptor's `pixels`, `end`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mesh/materials.hpp"

namespace velzar::GUtilsTexture {

inline constexpr TextureFormat DEFAULT_TEXTUREFORMAT = TextureFormat::RGBA32;
inline constexpr bool DEFAULT_MIPMAP = false;

struct Descriptor {
    int width = 0;
    int height = 0;
    bool automatic = true;   ///< When clear, `begin` does nothing.
    bool autocreate = true;  ///< `begin` makes a missing texture.
    bool autofetch = true;   ///< `begin` reads the pixels, unless it has the right number already.
    bool autoapply = true;   ///< When clear, `end` does nothing.
    bool autoclose = false;  ///< `end` makes the texture unreadable, which saves its memory and ends all editing.
    TextureFormat format = DEFAULT_TEXTUREFORMAT;
    bool mipmaps = DEFAULT_MIPMAP;
    std::shared_ptr<Texture> texture;
    std::optional<std::vector<Color32>> pixels;  ///< The working copy, in rows from the bottom up.
    std::shared_ptr<Material> assignedTo;        ///< Gets every new texture on its default slot.
    std::string assignedAs{GUtilsMaterial::DEFAULT_TEXTURE};
};

/// The texture itself is made by the first `begin`.
Descriptor texture(int width, int height, std::shared_ptr<Material> assignTo);

/// Readies the texture and the pixels, letting go of a texture of another size. Returns true.
bool begin(Descriptor& texture);
/// Throws `std::invalid_argument` for a texture that is not readable.
std::vector<Color32> _fetch(const Texture& texture);
/// Writes the pixels back and has the texture uploaded. Returns true. Throws `std::invalid_argument` when their number
/// is not the texture's.
bool end(Descriptor& texture);

}  // namespace velzar::GUtilsTexture
