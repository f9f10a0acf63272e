#include "engine/picture_file.hpp"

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
    std::string errorOf(const std::string& bytes) {
        folder.write("picture", bytes);
        try {
            readPicture("picture");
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
