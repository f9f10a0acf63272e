#include "engine/picture_file.hpp"

#include <limits>
#include <tuple>

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <boost/crc.hpp>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/utf.hpp"
#include "support/folders.hpp"

namespace velzar {
namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// With its length and its check sum.
std::string chunk(std::string_view type, std::string_view data, std::uint32_t length) {
    boost::crc_32_type sum;
    sum.process_bytes(type.data(), type.size());
    sum.process_bytes(data.data(), data.size());
    return bigEndian(length) + std::string(type) + std::string(data) + bigEndian(sum.checksum());
}
std::string chunk(std::string_view type, std::string_view data = "") {
    return chunk(type, data, static_cast<std::uint32_t>(data.size()));
}

/// A header of RGBA pixels with these sides, and then those chunks.
std::string png(std::uint32_t width, std::uint32_t height, std::string_view chunks) {
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + std::string(chunks) + chunk("IEND");
}

/// A picture of RGBA pixels with these sides, whose runs of pixels are given, compressed, in `runs`. A decoder reads
/// the pixels that are missing as zeros.
std::string runLengthTga(std::uint16_t width, std::uint16_t height, std::string_view runs = "") {
    std::string header(18, '\0');
    header[2] = 10;
    header[12] = static_cast<char>(width & 0xFF);
    header[13] = static_cast<char>(width >> 8);
    header[14] = static_cast<char>(height & 0xFF);
    header[15] = static_cast<char>(height >> 8);
    header[16] = 32;
    header[17] = 8;
    return header + std::string(runs);
}

/// Four pixels, as the encoder writes them.
template <class Write>
std::string encoded(Write write) {
    const std::uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    write(append, &bytes, pixels);
    return bytes;
}

class PictureFiles : public testing::Test {
protected:
    PictureFiles() { assets().folder = folder.path(); }

    /// The error of reading it, or "no error".
    std::string errorOf(const std::string& bytes, int largestSide = std::numeric_limits<int>::max()) {
        folder.write("picture", bytes);
        try {
            readPicture("picture", largestSide);
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    Engine engine;
    TemporaryFolder folder;
    const std::string goodPng = encoded([](auto append, void* to, const std::uint8_t* pixels) {
        stbi_write_png_to_func(append, to, 2, 2, 4, pixels, 8);
    });
    const std::string goodJpeg = encoded([](auto append, void* to, const std::uint8_t* pixels) {
        stbi_write_jpg_to_func(append, to, 2, 2, 4, pixels, 90);
    });
};

TEST_F(PictureFiles, ADamagedPictureIsNamedWithWhatIsWrongWithIt) {
    ASSERT_EQ(errorOf(goodPng), "no error");
    ASSERT_EQ(errorOf(goodJpeg), "no error");
    const std::size_t data = goodPng.find("IDAT") + 4;
    std::string flipped = goodPng;
    flipped[data + 2] = static_cast<char>(~flipped[data + 2]);
    // The one component of its scan names none of the picture's.
    std::string unmatchedScan = goodJpeg;
    unmatchedScan[goodJpeg.find("\xFF\xDA") + 5] = 9;

    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {"no picture", "unknown image type"},
        {goodPng.substr(0, goodPng.size() - 16), "it is cut short within its IDAT chunk at byte 33"},
        {goodPng.substr(0, 39), "it is cut short: it ends at byte 39 without its IEND chunk"},
        {goodPng.substr(0, 8), "it is cut short: it ends at byte 8 without its IEND chunk"},
        {flipped, "its IDAT chunk at byte 33 is damaged: its check sum does not match"},
        {png(1, 1, chunk("IDAT", "", 0xFFFFFFF0)), "it is cut short within its IDAT chunk at byte 33"},
        {png(0, 0, chunk("IDAT", "x")), "0-pixel image"},
        {png(1 << 24, 1 << 24, chunk("IDAT", "x")), "too large"},
        {png(1, 1, chunk("I\x01\xAB\x54", "x")), "I\uFFFD\uFFFDT PNG chunk not known"},
        {unmatchedScan, "the decoder gives no reason"},
    };
    for (const auto& [bytes, reason] : cases) {
        const std::string error = errorOf(bytes);
        EXPECT_EQ(error, "picture: not a readable picture (" + reason + ")") << bytes.size() << " bytes";
        EXPECT_EQ(printable(error), error);
    }
}

TEST_F(PictureFiles, APictureTooLargeToDrawOrHoldIsRefusedFromItsHeaderWithItsSize) {
    // The first would cost a gigabyte, and seconds, to decode.
    const std::tuple<std::string, int, std::string> cases[] = {
        {runLengthTga(16385, 16385), 16384,
         "picture: it is 16385 x 16385 pixels, larger than the 16384 pixels a side that this device draws"},
        {png(16385, 1, chunk("IDAT", "x")), 16384,
         "picture: it is 16385 x 1 pixels, larger than the 16384 pixels a side that this device draws"},
        {runLengthTga(2, 2, std::string("\x83\x10\x20\x30\xFF", 5)), 1,
         "picture: it is 2 x 2 pixels, larger than the 1 pixels a side that this device draws"},
#ifndef __SANITIZE_ADDRESS__  // which ends the program at an allocation that cannot be made
        {"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16777216 +X 16777216\n", std::numeric_limits<int>::max(),
         "picture: its 16777216 x 16777216 pixels do not fit in memory"},
#endif
    };
    for (const auto& [bytes, largestSide, error] : cases) EXPECT_EQ(errorOf(bytes, largestSide), error);
    EXPECT_EQ(errorOf(runLengthTga(2, 2, std::string("\x83\x10\x20\x30\xFF", 5)), 2), "no error");
}

TEST_F(PictureFiles, WhatADecoderMayPassOverIsNotTakenForDamage) {
    const std::size_t idat = goodPng.find("IDAT") - 4;
    const std::size_t idatLength = goodPng.size() - 12 - idat - 12;
    const std::string beforeIdat = goodPng.substr(0, idat);
    const std::string data = goodPng.substr(idat + 8, idatLength);
    const std::string iend = goodPng.substr(goodPng.size() - 12);
    std::string badSum = chunk("tEXt", std::string("Comment\0sky", 11));
    badSum.back() = static_cast<char>(~badSum.back());
    const std::pair<std::string, std::string> cases[] = {
        {"an ancillary chunk whose check sum does not match", beforeIdat + badSum + goodPng.substr(idat)},
        {"an animation's chunks", beforeIdat + chunk("acTL", std::string(8, '\1')) +
                                      chunk("fcTL", std::string(26, '\0')) + goodPng.substr(idat)},
        {"the data in three chunks, one of them empty",
         beforeIdat + chunk("IDAT", data.substr(0, 3)) + chunk("IDAT") + chunk("IDAT", data.substr(3)) + iend},
        {"bytes after the end", goodPng + "trailing"},
    };
    for (const auto& [what, bytes] : cases) EXPECT_EQ(errorOf(bytes), "no error") << what;
}

}  // namespace
}  // namespace velzar
