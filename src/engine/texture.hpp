// Pictures, and the targets that cameras draw into. A sprite is a whole texture.
#pragma once

#include <string>
#include <vector>

#include "engine/asset.hpp"
#include "engine/color.hpp"
#include "engine/fields.hpp"

namespace velzar {

enum class TextureFilter { point, bilinear };
BOOST_DESCRIBE_ENUM(TextureFilter, point, bilinear)

enum class TextureWrap { repeat, clamp };
BOOST_DESCRIBE_ENUM(TextureWrap, repeat, clamp)

enum class TextureFormat { RGBA32, RGB24 };  ///< `RGB24` ignores the pixels' alpha.

struct Texture : Asset {
    int width = 0;
    int height = 0;
    TextureFilter filter = TextureFilter::bilinear;
    TextureWrap wrap = TextureWrap::repeat;
    TextureFormat format = TextureFormat::RGBA32;
    bool mipmaps = true;
    bool renderTarget = false;    ///< Has a depth buffer and no `pixels`, and keeps its contents between frames.
    bool readable = true;         ///< When clear, the platform frees `pixels` once it has uploaded them.
    std::vector<Color32> pixels;  ///< Rows from the bottom up.
    std::string fault;            ///< Why its file gave no pixels, once that was named; the picture is left out.

    VELZAR_FIELDS(Texture, (), (width, height, filter, wrap, mipmaps, renderTarget), ())
};

/// An opaque white picture.
std::shared_ptr<Texture> makeTexture(int width, int height);
/// From four bytes a pixel with the top row first, as picture files have them.
std::shared_ptr<Texture> makeTextureFromRows(int width, int height, const std::uint8_t* rgba);
std::shared_ptr<Texture> makeRenderTexture(int width, int height);

}  // namespace velzar
