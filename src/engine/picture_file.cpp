#include "engine/picture_file.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <boost/crc.hpp>

#include "engine/assets.hpp"
#include "engine/picture_header.hpp"
#include "engine/utf.hpp"

namespace velzar {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunkFrame = 12;  ///< The length, the type and the check sum around a chunk's data.

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint32_t checkSum(std::string_view bytes) {
    boost::crc_32_type sum;
    sum.process_bytes(bytes.data(), bytes.size());
    return sum.checksum();
}

/// What is wrong with the chunks of a PNG file, or nothing. The decoder checks no check sum, so a few damaged bytes
/// would otherwise show as noise, and a length that runs past the end fails it without a reason.
std::optional<std::string> pngDamage(std::string_view bytes) {
    for (std::size_t at = pngSignature.size();;) {
        if (bytes.size() - at < chunkFrame) {
            return fmt::format("it is cut short: it ends at byte {} without its IEND chunk", bytes.size());
        }
        const std::uint32_t length = bigEndian(bytes.substr(at));
        const std::string type = printable(bytes.substr(at + 4, 4));
        if (length > bytes.size() - at - chunkFrame) {
            return fmt::format("it is cut short within its {} chunk at byte {}", type, at);
        }
        // Those that a decoder may pass over have a type that begins with a small letter.
        const bool critical = (bytes[at + 4] & 0x20) == 0;
        if (critical && checkSum(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes.substr(at + 8 + length))) {
            return fmt::format("its {} chunk at byte {} is damaged: its check sum does not match", type, at);
        }
        if (type == "IEND") return std::nullopt;
        at += chunkFrame + length;
    }
}

/// The decoder keeps the reason of its last failure, and some failures give none. So each decoding starts from a
/// reason that reading from memory never gives: that of a file that could not be opened.
const char* clearReason() {
    int unused = 0;
    stbi_image_free(stbi_load("", &unused, &unused, &unused, 4));
    return stbi_failure_reason();
}

std::string reasonAfter(const char* cleared) {
    // Left by the tests of the formats that are tried before the file's own, which then failed without a word.
    constexpr std::string_view otherFormats[] = {"bad png sig", "no SOI"};
    const char* reason = stbi_failure_reason();
    if (!reason || reason == cleared || *reason == '\0' || std::ranges::count(otherFormats, reason) > 0) {
        return "the decoder gives no reason";
    }
    return printable(reason);
}

[[noreturn]] void refuse(std::string_view name, const std::string& reason) {
    throw DataError(fmt::format("{}: not a readable picture ({})", name, reason));
}

/// Refuses what no decoder should be given: nothing, more than it can count, or a PNG file with damaged chunks.
void checkBytes(std::string_view name, std::string_view bytes) {
    if (bytes.empty()) refuse(name, "the file is empty");
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        refuse(name, "the file is over 2 GiB");
    if (bytes.starts_with(pngSignature)) {
        if (const std::optional<std::string> damage = pngDamage(bytes)) refuse(name, *damage);
    }
}

void refuseLargerThanDrawn(std::string_view name, PictureSize size, int largestSide) {
    if (std::max(size.width, size.height) <= largestSide) return;
    throw PictureTooLarge(
        fmt::format("{}: it is {} x {} pixels, larger than the {} pixels a side that this device draws", name,
                    size.width, size.height, largestSide),
        size.width, size.height);
}

[[noreturn]] void refuseForMemory(std::string_view name, PictureSize size, std::string_view holder = "memory") {
    throw PictureTooLarge(fmt::format("{}: its {} x {} pixels do not fit in {}", name, size.width, size.height, holder),
                          size.width, size.height);
}

/// What the header says, asked first of the decoder, which tells no size that it would not decode. It gives a BMP
/// picture's sides as the file has them, though: the height of one stored from the top down below zero, and a width
/// over what an `int` holds below zero too, so those are read from the header.
std::optional<PictureSize> sizeOf(std::string_view bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels) != 0 &&
        width >= 0 && height >= 0) {
        return PictureSize{width, height};
    }
    return sizeInHeader(bytes);
}

/// Takes the memory of the texture's pixels, not yet touched, and sees that the decoder can take as much again, so
/// that a picture that cannot be held costs no decoding and is named for what it is.
void holdPixels(std::string_view name, Texture& texture, PictureSize size) {
    const auto count = static_cast<std::size_t>(size.width * size.height);
    try {
        texture.pixels.reserve(count);
    } catch (const std::bad_alloc&) {
        refuseForMemory(name, size);
    } catch (const std::length_error&) {
        refuseForMemory(name, size);
    }
    const std::unique_ptr<void, void (*)(void*)> decoders(std::malloc(count * sizeof(Color32)), std::free);
    if (!decoders) refuseForMemory(name, size);
}

using Decoded = std::unique_ptr<stbi_uc, void (*)(void*)>;

/// Four bytes a pixel, with the top row first.
Decoded decode(std::string_view name, std::string_view bytes, const std::optional<PictureSize>& size, int& width,
               int& height) {
    const char* cleared = clearReason();
    int channels = 0;
    Decoded decoded(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4),
                    stbi_image_free);
    if (decoded) return decoded;
    const std::string reason = reasonAfter(cleared);
    if (size && reason == "outofmem") refuseForMemory(name, *size);
    // It takes no more than a gigabyte or two of pixels, whatever the memory.
    if (size && reason == "too large") refuseForMemory(name, *size, "what the decoder holds");
    refuse(name, reason);
}

/// Rows from the bottom up, where the decoder gives them from the top down.
void copyRows(const stbi_uc* rows, Texture& texture) {
    const auto rowBytes = std::size_t{1} * texture.width * sizeof(Color32);
    for (int row = 0; row < texture.height; ++row) {
        std::memcpy(
            static_cast<void*>(texture.pixels.data() + std::size_t{1} * (texture.height - 1 - row) * texture.width),
            rows + row * rowBytes, rowBytes);
    }
}

}  // namespace

std::shared_ptr<Texture> decodePicture(const std::string& name, std::string_view bytes, int largestSide) {
    checkBytes(name, bytes);
    auto texture = makeTexture(0, 0);
    // The header gives the size, so that a picture that cannot be drawn or held costs no decoding.
    const std::optional<PictureSize> size = sizeOf(bytes);
    if (size && size->width > 0 && size->height > 0) {
        refuseLargerThanDrawn(name, *size, largestSide);
        holdPixels(name, *texture, *size);
    }
    int width = 0;
    int height = 0;
    const Decoded decoded = decode(name, bytes, size, width, height);
    // Where the header could not tell, the decoder has.
    refuseLargerThanDrawn(name, {width, height}, largestSide);
    texture->width = width;
    texture->height = height;
    texture->pixels.resize(std::size_t{1} * width * height);
    copyRows(decoded.get(), *texture);
    return texture;
}

std::shared_ptr<Texture> readPicture(const std::string& path, int largestSide) {
    return decodePicture(path, assets().readFile(path), largestSide);
}

std::shared_ptr<Texture> leftOutPicture(const PictureTooLarge& refusal) {
    auto texture = makeTexture(0, 0);
    const auto side = [](std::int64_t pixels) { return static_cast<int>(std::min<std::int64_t>(pixels, INT_MAX)); };
    texture->width = side(refusal.width);
    texture->height = side(refusal.height);
    texture->fault = refusal.what();
    return texture;
}

}  // namespace velzar
