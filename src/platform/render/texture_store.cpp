#include "platform/render/texture_store.hpp"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/picture_file.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "platform/render/driver.hpp"

namespace velzar::render {
namespace {

constexpr GLenum maxAnisotropyParameter = 0x84FE;  // GL_TEXTURE_MAX_ANISOTROPY_EXT
constexpr int mostIdleFrames = 60;
/// Of the engine's clock: how often a file that did not read is read again while its picture is shown.
constexpr float retrySeconds = 1;

void setSwizzle(GLint colour, GLint alpha) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, colour);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha);
}

/// Why its file no longer gives a picture that the device can draw, or nothing once the texture holds its pixels. A
/// picture of another size takes the texture to that size, with a line.
std::optional<std::string> readAgain(Texture& texture, int largestSize) {
    std::shared_ptr<Texture> read;
    try {
        read = readPicture(texture.name, largestSize);
    } catch (const DataError& error) {
        return error.what();
    }
    if (read->width != texture.width || read->height != texture.height) {
        Log::warning(
            fmt::format("{}: the picture is now {} x {} pixels, where it was {} x {}; it is drawn at its "
                        "new size",
                        texture.name, read->width, read->height, texture.width, texture.height));
        texture.width = read->width;
        texture.height = read->height;
    }
    texture.pixels = std::move(read->pixels);
    texture.fault.clear();
    return std::nullopt;
}

}  // namespace

// Anisotropic filtering brings a software rasteriser down to two frames a second.
TextureStore::TextureStore()
    : anisotropic_(hasExtension("GL_EXT_texture_filter_anisotropic") && !isSoftwareRasteriser()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSize_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void TextureStore::bind(Texture& texture) {
    applySampling(texture, bound(texture));
}

void TextureStore::drawInto(Texture& target, bool withDepth) {
    Entry& entry = bound(target);
    const bool isNew = !entry.framebuffer.exists();
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer.name());
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture.name(), 0);
    }
    if (withDepth) {
        growDepthBuffer(entry.width, entry.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
    }
    glViewport(0, 0, entry.width, entry.height);
}

void TextureStore::growDepthBuffer(int width, int height) {
    if (width <= depthWidth_ && height <= depthHeight_) return;
    depthWidth_ = std::max(width, depthWidth_);
    depthHeight_ = std::max(height, depthHeight_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, depthWidth_, depthHeight_);
}

void TextureStore::refreshMipmaps(Texture& target) {
    if (bound(target).hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::makeMask(Texture& texture) {
    Entry& entry = entryOf(texture);
    entry.release();
    entry.width = texture.width;
    entry.height = texture.height;
    glBindTexture(GL_TEXTURE_2D, entry.texture.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.width, texture.height);
    setSwizzle(GL_ONE, GL_RED);
}

void TextureStore::writeMask(Texture& texture, int x, int y, int width, int height, const std::uint8_t* opacity) {
    bound(texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, opacity);
}

void TextureStore::keepOnDemand(Texture& texture) {
    Entry& entry = entryOf(texture);
    entry.onDemand = true;
    // A fault that was named as the picture was loaded is not named again while it lasts.
    if (entry.fault.empty()) entry.fault = texture.fault;
    texture.readable = false;
    texture.pixels = std::vector<Color32>();
}

void TextureStore::sweep() {
    std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
    for (auto& [token, entry] : entries_) {
        if (entry.onDemand && entry.texture.exists() && ++entry.idleFrames > mostIdleFrames) entry.release();
    }
}

TextureStore::Entry& TextureStore::entryOf(const Texture& texture) {
    std::shared_ptr<void>& token = texture.device.data;
    if (!token) token = std::make_shared<char>();
    Entry& entry = entries_[token.get()];
    if (entry.owner.expired()) entry.owner = token;
    return entry;
}

TextureStore::Entry& TextureStore::bound(Texture& texture) {
    Entry& entry = entryOf(texture);
    // One that was left out as its file was loaded, whenever that was, comes back once the file reads. One that a
    // model holds has no file of its own.
    if (!entry.onDemand && !texture.fault.empty() && !texture.name.empty()) keepOnDemand(texture);
    // A sprite that blinks is shown again several times a second, and one that stays on the screen in every frame,
    // so the reading is bounded by the clock. Its frames count for at most a tenth of a second each, so a slow frame
    // does not make the next one read again.
    const bool tryAgain = !entry.fault.empty() && Time::time() - entry.triedAt >= retrySeconds;
    const bool isStale = entry.width != std::clamp(texture.width, 1, largestSize_) ||
                         entry.height != std::clamp(texture.height, 1, largestSize_) ||
                         entry.revision != texture.revision;
    if (isStale || tryAgain) {
        const std::string lastFault = std::move(entry.fault);
        entry.release();
        entry.revision = texture.revision;
        if (entry.onDemand && !texture.renderTarget) {
            entry.triedAt = Time::time();
            if (std::optional<std::string> fault = readAgain(texture, largestSize_)) {
                if (*fault != lastFault) Log::error(fmt::format("{}; {}", *fault, leftOutWhileShown));
                entry.fault = std::move(*fault);
            }
        }
        entry.width = std::clamp(texture.width, 1, largestSize_);
        entry.height = std::clamp(texture.height, 1, largestSize_);
        if (entry.fault.empty() && texture.fault.empty()) upload(texture, entry);
    }
    entry.idleFrames = 0;
    glBindTexture(GL_TEXTURE_2D, entry.texture.name());
    return entry;
}

void TextureStore::upload(Texture& texture, Entry& entry) const {
    glBindTexture(GL_TEXTURE_2D, entry.texture.name());
    const std::size_t pixelCount = std::size_t{1} * entry.width * entry.height;
    if (texture.renderTarget) {
        // Without an alpha channel, no blending can make a target transparent.
        const std::vector<std::uint8_t> black(pixelCount * 3);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, entry.width, entry.height, 0, GL_RGB, GL_UNSIGNED_BYTE, black.data());
    } else if (texture.pixels.size() == pixelCount) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
        if (texture.format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        if (!texture.readable) texture.pixels = std::vector<Color32>();
    } else if (std::max(texture.width, texture.height) > largestSize_) {
        Log::error(
            fmt::format("texture \"{}\" is {} x {} pixels, larger than the {} pixels a side that this device draws",
                        texture.name, texture.width, texture.height, largestSize_));
        return;
    } else {
        Log::error("texture \"" + texture.name + "\" has pixels that do not match its size");
        return;
    }
    entry.hasMipmaps = texture.mipmaps;
    if (entry.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::applySampling(const Texture& texture, Entry& entry) const {
    const bool bilinear = texture.filter == TextureFilter::bilinear;
    Sampling wanted;
    wanted.magnify = bilinear ? GL_LINEAR : GL_NEAREST;
    wanted.wrap = texture.wrap == TextureWrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    wanted.minify = !entry.hasMipmaps                  ? wanted.magnify
                    : !bilinear                        ? GL_NEAREST_MIPMAP_NEAREST
                    : quality().level().blendedMipmaps ? GL_LINEAR_MIPMAP_LINEAR
                                                       : GL_LINEAR_MIPMAP_NEAREST;
    if (wanted == entry.sampling) return;
    entry.sampling = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted.minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, wanted.magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wanted.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wanted.wrap);
    if (anisotropic_ && entry.hasMipmaps && bilinear) glTexParameterf(GL_TEXTURE_2D, maxAnisotropyParameter, 8);
}

}  // namespace velzar::render
