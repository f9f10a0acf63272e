/*
 * Builds textures in memory from one shared step that turns negative sizes into zero, so the fills
 * and copies work from the clamped fields, not the arguments.
 */
#include "engine/texture.hpp"

#include <algorithm>
#include <cstring>

namespace velzar {
namespace {

std::shared_ptr<Texture> makeSized(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = std::max(width, 0);
    texture->height = std::max(height, 0);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> makeTexture(int width, int height) {
    auto texture = makeSized(width, height);
    // The cast widens the first factor, so the product is not taken in int, which 50000 by 50000
    // would overflow.
    texture->pixels.assign(static_cast<std::size_t>(texture->width) * texture->height, toColor32(Colors::white));
    return texture;
}

std::shared_ptr<Texture> makeTextureFromRows(int width, int height, const std::uint8_t* rgba) {
    auto texture = makeTexture(width, height);
    const auto rowLength = static_cast<std::size_t>(texture->width);
    // With height 3, the first source row lands in row 2 and the last in row 0; a height of zero
    // copies nothing.
    for (int row = texture->height - 1; row >= 0; --row, rgba += rowLength * sizeof(Color32)) {
        std::memcpy(static_cast<void*>(texture->pixels.data() + row * rowLength), rgba, rowLength * sizeof(Color32));
    }
    return texture;
}

std::shared_ptr<Texture> makeRenderTexture(int width, int height) {
    auto texture = makeSized(width, height);
    texture->renderTarget = true;
    texture->mipmaps = false;
    texture->wrap = TextureWrap::clamp;
    return texture;
}

}  // namespace velzar
