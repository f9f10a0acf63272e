#include "engine/picture_file.hpp"

#include <algorithm>
#include <limits>
#include <optional>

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

std::shared_ptr<Texture> readPicture(const std::string& path) {
    const std::string bytes = assets().readFile(path);
    const auto fail = [&](const std::string& reason) {
        throw DataError(fmt::format("{}: not a readable picture ({})", path, reason));
    };
    if (bytes.empty()) fail("the file is empty");
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) fail("the file is over 2 GiB");
    if (bytes.starts_with(pngSignature)) {
        if (const std::optional<std::string> damage = pngDamage(bytes)) fail(*damage);
    }
    const char* cleared = clearReason();
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, 4),
        stbi_image_free);
    if (!decoded) fail(reasonAfter(cleared));
    return makeTextureFromRows(width, height, decoded.get());
}

}  // namespace velzar
