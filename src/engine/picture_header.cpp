/*
 * Finds a picture's width and height from the bytes of its file alone, without decoding a pixel.
 * `sizeInHeader` chooses a reader by the mark that the bytes begin with, and tries TGA when none
 * fits. The readers check that the bytes they want are present before fetching them, and give
 * nothing when they are not. Sides are passed on as found, so a zero can come out and the caller
 * has to test for it.
 */
#include "engine/picture_header.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace velzar {
namespace {

// The cast keeps a byte such as 0xFF at 255 where plain `char` is signed. The range is the
// caller's to check.
std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// `size` bytes from `at`, which the caller has seen are there.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int size) {
    // The bytes 01 02 give 0x0102, or 258. More than 4 bytes would push the first ones out of the
    // value.
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // From the last byte, which is the highest: 01 02 gives 0x0201, or 513.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    // The signature, the chunk's length and its type fill 16 bytes; two sides of 4 bytes bring
    // that to 24.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// From the first frame header among the markers.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
    // Starts after the two bytes of the opening marker. The condition leaves room for a marker and
    // the length behind it.
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        const std::uint32_t marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {
            ++at;  // fill
            continue;
        }
        // The other three share the range of the frame headers but hold tables or are reserved, so
        // they give no size.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // The height comes before the width, after the marker, the length and one byte of
            // sample precision.
            return PictureSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's: 16 moves on by 18. Even a
        // length of 0 moves on by 2, so the loop ends.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<PictureSize> bmpSize(std::string_view bytes) {
    if (bytes.size() < 26) return std::nullopt;
    // The oldest header, 12 bytes long, has sides of 2 bytes; the later ones have 4.
    if (littleEndian(bytes, 14, 4) == 12) return PictureSize{littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2)};
    // A height below zero gives the rows from the top down.
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    // Widened before `abs`, since the lowest 32-bit number has no positive counterpart in 32 bits.
    return PictureSize{littleEndian(bytes, 18, 4), std::abs(std::int64_t{height})};
}

/// The numbers of a text header, skipping blanks and the comments that run from `#` to the end of a line.
class Words {
public:
    explicit Words(std::string_view text) : text_(text) {}

    std::optional<std::int64_t> number() {
        skipBlanks();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (error != std::errc()) return std::nullopt;
        // Only what was read is dropped: "640 480" gives 640 and leaves " 480" for the next call.
        text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
        return value;
    }
    bool skip(std::string_view word) {
        skipBlanks();
        if (!text_.starts_with(word)) return false;
        text_.remove_prefix(word.size());
        return true;
    }

private:
    void skipBlanks() {
        while (!text_.empty() && (std::isspace(static_cast<unsigned char>(text_[0])) != 0 || text_[0] == '#')) {
            // Stops before the line's end, which the next turn drops as a blank. Without one,
            // `find` gives `npos` and `min` takes the rest.
            if (text_[0] == '#')
                text_.remove_prefix(std::min(text_.find('\n'), text_.size()));
            else
                text_.remove_prefix(1);
        }
    }

    std::string_view text_;
};

std::optional<PictureSize> pnmSize(std::string_view bytes) {
    Words words(bytes.substr(2));
    const std::optional<std::int64_t> width = words.number();
    const std::optional<std::int64_t> height = words.number();
    if (!width || !height) return std::nullopt;
    return PictureSize{*width, *height};
}

/// After the lines of the header, ended by an empty one: "-Y height +X width".
std::optional<PictureSize> hdrSize(std::string_view bytes) {
    const std::size_t end = bytes.find("\n\n");
    if (end == std::string_view::npos) return std::nullopt;
    // "-Y 480 +X 640" gives 640 x 480. Any other order or sign of the axes gives nothing.
    Words words(bytes.substr(end + 2, 64));
    if (!words.skip("-Y")) return std::nullopt;
    const std::optional<std::int64_t> height = words.number();
    if (!words.skip("+X")) return std::nullopt;
    const std::optional<std::int64_t> width = words.number();
    if (!width || !height) return std::nullopt;
    return PictureSize{*width, *height};
}

/// A PIC picture: the size follows its comment and the mark "PICT".
std::optional<PictureSize> picSize(std::string_view bytes) {
    if (bytes.size() < 96 || bytes.substr(88, 4) != "PICT") return std::nullopt;
    return PictureSize{bigEndian(bytes, 92, 2), bigEndian(bytes, 94, 2)};
}

/// A file without a mark of its own, so only the kinds of picture that the decoder takes are taken for it.
std::optional<PictureSize> tgaSize(std::string_view bytes) {
    if (bytes.size() < 18 || byteAt(bytes, 1) > 1) return std::nullopt;
    const std::uint32_t kind = byteAt(bytes, 2);
    // Kinds 9 to 11 are the run-length coded forms of 1 to 3.
    if (kind != 1 && kind != 2 && kind != 3 && kind != 9 && kind != 10 && kind != 11) return std::nullopt;
    const std::uint32_t bits = byteAt(bytes, 16);
    if (bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    return PictureSize{littleEndian(bytes, 12, 2), littleEndian(bytes, 14, 2)};
}

}  // namespace

std::optional<PictureSize> sizeInHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return pngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
        if (bytes.size() < 10) return std::nullopt;
        return PictureSize{littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2)};
    }
    if (bytes.starts_with("BM")) return bmpSize(bytes);
    if (bytes.starts_with("8BPS")) {
        if (bytes.size() < 22) return std::nullopt;
        // Here too the height is stored first, at 14, and the width after it.
        return PictureSize{bigEndian(bytes, 18, 4), bigEndian(bytes, 14, 4)};
    }
    if (bytes.starts_with("#?RADIANCE\n") || bytes.starts_with("#?RGBE\n")) return hdrSize(bytes);
    if (bytes.starts_with("P5") || bytes.starts_with("P6")) return pnmSize(bytes);
    if (bytes.starts_with("\x53\x80\xF6\x34")) return picSize(bytes);
    // Has to come last: its loose test could accept a file that carries another format's mark.
    return tgaSize(bytes);
}

}  // namespace velzar
