/*
 * Carries pixels between a texture and a working copy in its descriptor. `begin` settles the
 * texture first and the pixels second, and `end` copies the pixels back and marks the texture as
 * changed. The descriptor holds all state between the two calls, and its flags switch single steps
 * off.
 */
#include "mesh/texture_editing.hpp"

#include <stdexcept>

namespace velzar::GUtilsTexture {
namespace {

bool isReadable(const Texture& texture) {
    return texture.readable && !texture.renderTarget;
}

// Multiplies in 64 bits, since 65536 * 65536 would overflow an int.
bool fills(const std::vector<Color32>& pixels, int width, int height) {
    return std::ssize(pixels) == std::int64_t{width} * height;
}

void createTexture(Descriptor& descriptor) {
    descriptor.texture = makeTexture(descriptor.width, descriptor.height);
    descriptor.texture->format = descriptor.format;
    descriptor.texture->mipmaps = descriptor.mipmaps;
    if (descriptor.assignedTo) GUtilsMaterial::texture(descriptor.assignedTo, descriptor);
}

}  // namespace

Descriptor texture(int width, int height, std::shared_ptr<Material> assignTo) {
    return {.width = width, .height = height, .assignedTo = std::move(assignTo)};
}

bool begin(Descriptor& texture) {
    if (!texture.automatic) return true;
    // A reference, so that a texture made by `createTexture` is seen below.
    std::shared_ptr<Texture>& surface = texture.texture;
    if (surface && (surface->width != texture.width || surface->height != texture.height)) surface.reset();
    if (!surface && texture.autocreate) createTexture(texture);

    // Only the number counts: 8 pixels stay as they are whether the size is 4 by 2 or 2 by 4.
    if (texture.pixels && fills(*texture.pixels, texture.width, texture.height)) return true;
    texture.pixels.reset();
    if (surface && texture.autofetch) texture.pixels = _fetch(*surface);
    return true;
}

std::vector<Color32> _fetch(const Texture& texture) {
    if (!isReadable(texture)) throw std::invalid_argument("the texture is not readable");
    return texture.pixels;
}

bool end(Descriptor& texture) {
    Texture* surface = texture.texture.get();
    // An unreadable texture is passed over quietly here, whereas `_fetch` throws.
    if (!surface || !texture.autoapply || !isReadable(*surface)) return true;
    if (texture.pixels) {
        // Measured against the texture itself, as the descriptor's size may have been changed
        // since `begin`.
        if (!fills(*texture.pixels, surface->width, surface->height)) {
            throw std::invalid_argument("the pixels do not match the size of the texture");
        }
        surface->pixels = *texture.pixels;
    }
    // The texture was readable to get here, so this can only clear the flag. The next `end` then
    // returns early.
    surface->readable = !texture.autoclose;
    surface->markChanged();
    return true;
}

}  // namespace velzar::GUtilsTexture
