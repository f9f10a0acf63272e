#include "engine/picture_file.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <boost/crc.hpp>

#include "engine/assets.hpp"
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

}  // namespace

std::shared_ptr<Texture> readPicture(const std::string& path, int largestSide) {
    const std::string bytes = assets().readFile(path);
    const auto fail = [&](const std::string& reason) {
        throw DataError(fmt::format("{}: not a readable picture ({})", path, reason));
    };
    if (bytes.empty()) fail("the file is empty");
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) fail("the file is over 2 GiB");
    if (bytes.starts_with(pngSignature)) {
        if (const std::optional<std::string> damage = pngDamage(bytes)) fail(*damage);
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    const auto refuseLargerThanDrawn = [&](int width, int height) {
        if (std::max(width, height) <= largestSide) return;
        throw DataError(fmt::format("{}: it is {} x {} pixels, larger than the {} pixels a side that this device draws",
                                    path, width, height, largestSide));
    };
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header gives the size, so that a picture that cannot be drawn or held costs no decoding. Its memory is
    // taken, though not yet touched, before the decoder takes as much again.
    auto texture = makeTexture(0, 0);
    if (stbi_info_from_memory(data, length, &width, &height, &channels) != 0 && width > 0 && height > 0) {
        refuseLargerThanDrawn(width, height);
        try {
            texture->pixels.reserve(std::size_t{1} * width * height);
        } catch (const std::bad_alloc&) {
            throw DataError(fmt::format("{}: its {} x {} pixels do not fit in memory", path, width, height));
        } catch (const std::length_error&) {
            throw DataError(fmt::format("{}: its {} x {} pixels do not fit in memory", path, width, height));
        }
    }
    const char* cleared = clearReason();
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) fail(reasonAfter(cleared));
    // Where the header could not tell, the decoder has.
    refuseLargerThanDrawn(width, height);
    texture->width = width;
    texture->height = height;
    texture->pixels.resize(std::size_t{1} * width * height);
    // Rows from the bottom up, where the decoder gives them from the top down.
    const auto rowBytes = std::size_t{1} * width * sizeof(Color32);
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<void*>(texture->pixels.data() + std::size_t{1} * (height - 1 - row) * width),
                    decoded.get() + row * rowBytes, rowBytes);
    }
    return texture;
}

}  // namespace velzar
