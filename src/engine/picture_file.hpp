// Picture files. `assets().texture` is the way to them; this is for reading one again after its pixels were freed.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets.hpp"
#include "engine/texture.hpp"

namespace velzar {

/// The largest side of a picture that is decoded where no device is known: at the game's start, before its window
/// opens, in the drive tool and in tests. Mesa's software rasteriser and most graphics cards draw no more, and a side
/// over it is more than a gigabyte of pixels. A device that draws less refuses the rest when it is shown.
constexpr int largestSideWithoutDevice = 16384;

/// What the game says of a picture that it leaves out and reads again whenever the picture is shown.
constexpr std::string_view leftOutWhileShown = "it is left out, and read again each second that it is shown";

/// A valid picture that the device cannot draw, or whose pixels cannot be held: refused from its size.
class PictureTooLarge : public DataError {
public:
    PictureTooLarge(const std::string& message, std::int64_t pixelsWide, std::int64_t pixelsHigh)
        : DataError(message), width(pixelsWide), height(pixelsHigh) {}

    std::int64_t width;  ///< As the header gives it, which may be more than an `int` holds.
    std::int64_t height;
};

/// The path is within the data folder, or absolute. A picture with a side over `largestSide` pixels, or whose pixels
/// cannot be held, is refused before it is decoded, with `PictureTooLarge`. Throws `DataError`.
std::shared_ptr<Texture> readPicture(const std::string& path, int largestSide = largestSideWithoutDevice);
/// The same, from the bytes of a picture file that `name` names.
std::shared_ptr<Texture> decodePicture(const std::string& name, std::string_view bytes,
                                       int largestSide = largestSideWithoutDevice);

/// A picture of the refused one's size, without pixels, that keeps the reason in its `fault`.
std::shared_ptr<Texture> leftOutPicture(const PictureTooLarge& refusal);

}  // namespace velzar
