// The size that a picture file's header gives, read without its decoder, which refuses to tell a size that it
// cannot hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velzar {

struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// For PNG, JPEG, GIF, BMP, PSD, HDR, PNM, PIC and TGA files; nothing for another kind, or a header cut short.
std::optional<PictureSize> sizeInHeader(std::string_view bytes);

}  // namespace velzar
