/*
 * Checks how readPicture, the assets' textures and readModel take pictures that are damaged, too
 * large or merely unusual. The builders at the top put files together byte by byte, so a header
 * can promise sides with no pixels behind it and a chunk can give a false length. The fixture
 * writes such bytes into a temporary folder, which it makes the assets' folder, and turns the
 * outcome into text to compare. Damage ends in a DataError; a picture that is too large is refused
 * by readPicture, yet left out with a log line where assets or a model ask for it.
 */
#include "engine/picture_file.hpp"

#include <limits>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <boost/crc.hpp>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/utf.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// With its length and its check sum.
std::string chunk(std::string_view type, std::string_view data, std::uint32_t length) {
    // The sum covers the type and the data but not the length, so a false `length` does not spoil
    // it.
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
    // The explicit size keeps the zero bytes, at which a plain literal would end.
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

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    // The low byte comes first: 54 in four bytes is 36 00 00 00 in hexadecimal. `bytes` may be 4
    // at most, since shifting by 32 bits is undefined.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

/// The header of a picture of these sides in each format that the decoder takes, with no pixels after it.
std::string headerOf(std::string_view format, std::uint32_t width, std::uint32_t height) {
    const std::string side = fmt::format("{} {}", width, height);
    if (format == "PNG") return png(width, height, chunk("IDAT", "x"));
    if (format == "TGA") return runLengthTga(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
    if (format == "JPEG") {
        // Packs both sides into one number so that the height comes out first: 16385 wide and 1
        // high gives 00 01 40 01. A width over 65535 would run into the height.
        const std::string sides = bigEndian(height << 16 | width).substr(0, 4);
        return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7) + sides +
               std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    }
    if (format == "BMP") {
        return "BM" + littleEndian(54, 4) + littleEndian(0, 4) + littleEndian(54, 4) + littleEndian(40, 4) +
               littleEndian(width, 4) + littleEndian(height, 4) + littleEndian(1, 2) + littleEndian(24, 2) +
               std::string(24, '\0');
    }
    if (format == "GIF") return "GIF89a" + littleEndian(width, 2) + littleEndian(height, 2) + std::string(3, '\0');
    if (format == "PSD") {
        return "8BPS" + bigEndian(1 << 16).substr(2) + std::string(6, '\0') + bigEndian(3 << 16).substr(0, 2) +
               bigEndian(height) + bigEndian(width) + bigEndian(8 << 16 | 3).substr(0, 4);
    }
    if (format == "HDR") return fmt::format("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y {} +X {}\n", height, width);
    if (format == "PNM") return fmt::format("P6\n{}\n255\n", side);
    if (format == "PIC") {
        // One packet of uncompressed red, green and blue, and the first pixel.
        return "\x53\x80\xF6\x34" + std::string(84, '\0') + "PICT" + bigEndian(width << 16 | height) +
               std::string(8, '\0') + std::string("\x00\x08\x00\xE0", 4) + "\x80\x80\x80";
    }
    throw std::invalid_argument("no such format");
}

/// A model of one triangle whose material shows that picture, embedded in the file.
std::string modelWithPicture(std::string picture) {
    const float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::string binary(reinterpret_cast<const char*>(corners), sizeof corners);
    // Taken before the padding below, so that the buffer view covers the picture and not the zeros
    // after it. The corners take 9 * 4 = 36 bytes, which is the offset that the JSON gives for the
    // picture.
    const std::size_t pictureBytes = picture.size();
    binary += picture;
    // A chunk of a binary glTF file ends on a multiple of four bytes: 36 + 70 = 106 bytes would
    // grow to 108.
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string json = fmt::format(
        R"({{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [0]}}],
"nodes": [{{"name": "Plate", "mesh": 0}}],
"meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "material": 0}}]}}],
"materials": [{{"name": "plate", "pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}],
"textures": [{{"source": 0}}], "images": [{{"bufferView": 1, "mimeType": "image/png"}}],
"accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0],
  "max": [1, 1, 0]}}],
"bufferViews": [{{"buffer": 0, "byteLength": 36}}, {{"buffer": 0, "byteOffset": 36, "byteLength": {}}}],
"buffers": [{{"byteLength": {}}}]}})",
        pictureBytes, binary.size());
    // Spaces do for the padding here, as a JSON parser skips them, where zeros would be an error.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The total counts 12 bytes for the file header and 8 for the header of each of the two
    // chunks. The JSON calls the picture a PNG even when a test embeds a GIF, so a reader has to
    // go by the bytes.
    return "glTF" + littleEndian(2, 4) + littleEndian(12 + 8 + json.size() + 8 + binary.size(), 4) +
           littleEndian(json.size(), 4) + "JSON" + json + littleEndian(binary.size(), 4) + std::string("BIN\0", 4) +
           binary;
}

/// Four pixels, as the encoder writes them.
template <class Write>
std::string encoded(Write write) {
    const std::uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string bytes;
    // Captures nothing, since the encoder takes a plain function pointer; the string travels
    // through `to`. It appends because the encoder may hand over its output in several pieces.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    write(append, &bytes, pixels);
    return bytes;
}

// Joins an engine, a folder of its own and two good pictures for the tests to cut and alter. The
// constructor's body runs once the members exist, so the folder has a path by then.
class PictureFiles : public testing::Test {
protected:
    PictureFiles() { assets().folder = folder.path(); }

    /// The error of reading it, or "no error".
    std::string errorOf(const std::string& bytes, int largestSide = largestSideWithoutDevice) {
        // Each call writes over the same file. An exception other than DataError passes through
        // and fails the test, so the wrong kind of error cannot look like a message.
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
    // Turning over the bits of one data byte leaves the lengths and the layout right, so the check
    // sum is what gives it away.
    flipped[data + 2] = static_cast<char>(~flipped[data + 2]);
    // The one component of its scan names none of the picture's.
    std::string unmatchedScan = goodJpeg;
    // After the marker's two bytes come two of length and one with the number of components, so
    // the first component's identifier is at 2 + 2 + 1 = 5.
    unmatchedScan[goodJpeg.find("\xFF\xDA") + 5] = 9;

    // Byte 33 is where the second chunk starts: 8 bytes of signature, then IHDR with 4 + 4 + 13 +
    // 4 = 25. Cutting 16 bytes takes the 12 of IEND and the 4 of the IDAT check sum. A file of 39
    // bytes has 6 bytes of a chunk, too few for its length and type, so no chunk can be named. The
    // length 0xFFFFFFF0 would wrap around if added to the offset in 32 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {"no picture", "unknown image type"},
        {goodPng.substr(0, goodPng.size() - 16), "it is cut short within its IDAT chunk at byte 33"},
        {goodPng.substr(0, 39), "it is cut short: it ends at byte 39 without its IEND chunk"},
        {goodPng.substr(0, 8), "it is cut short: it ends at byte 8 without its IEND chunk"},
        {flipped, "its IDAT chunk at byte 33 is damaged: its check sum does not match"},
        {png(1, 1, chunk("IDAT", "", 0xFFFFFFF0)), "it is cut short within its IDAT chunk at byte 33"},
        {png(0, 0, chunk("IDAT", "x")), "0-pixel image"},
        {png(1, 1, chunk("I\x01\xAB\x54", "x")), "I\uFFFD\uFFFDT PNG chunk not known"},
        {unmatchedScan, "the decoder gives no reason"},
    };
    for (const auto& [bytes, reason] : cases) {
        const std::string error = errorOf(bytes);
        EXPECT_EQ(error, "picture: not a readable picture (" + reason + ")") << bytes.size() << " bytes";
        // Passing the message through printable changes nothing, so bytes quoted from the file
        // have been replaced already.
        EXPECT_EQ(printable(error), error);
    }
}

// One side over the bound is enough, and the bound itself is allowed: 2 x 2 fails against 1 and
// passes against 2. With the largest int as the bound, memory is what refuses the 2^48 pixels.
TEST_F(PictureFiles, APictureTooLargeToDrawOrHoldIsRefusedFromItsHeaderWithItsSize) {
    // The first would cost a gigabyte, and seconds, to decode.
    const std::tuple<std::string, int, std::string> cases[] = {
        {runLengthTga(16385, 16385), 16384,
         "picture: it is 16385 x 16385 pixels, larger than the 16384 pixels a side that this device draws"},
        {png(16385, 1, chunk("IDAT", "x")), 16384,
         "picture: it is 16385 x 1 pixels, larger than the 16384 pixels a side that this device draws"},
        {png(1 << 24, 1 << 24, chunk("IDAT", "x")), 16384,
         "picture: it is 16777216 x 16777216 pixels, larger than the 16384 pixels a side that this device draws"},
        {runLengthTga(2, 2, std::string("\x83\x10\x20\x30\xFF", 5)), 1,
         "picture: it is 2 x 2 pixels, larger than the 1 pixels a side that this device draws"},
#ifndef __SANITIZE_ADDRESS__  // which ends the program at an allocation that cannot be made
        {"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16777216 +X 16777216\n", std::numeric_limits<int>::max(),
         "picture: its 16777216 x 16777216 pixels do not fit in memory"},
#endif
    };
    for (const auto& [bytes, largestSide, error] : cases) EXPECT_EQ(errorOf(bytes, largestSide), error);
    // In the run, 0x83 repeats the pixel after it 0x83 - 0x80 + 1 = 4 times, which fills 2 x 2.
    EXPECT_EQ(errorOf(runLengthTga(2, 2, std::string("\x83\x10\x20\x30\xFF", 5)), 2), "no error");
}

TEST_F(PictureFiles, APictureLargerThanADeviceDrawsIsRefusedFromItsHeaderInEveryFormat) {
    // Where no device is known, the bound is the side that the devices draw at most. The decoder would take seconds
    // and gigabytes for the pixels that each header promises, and finds none after it.
    for (const std::string_view format : {"PNG", "JPEG", "TGA", "BMP", "GIF", "PSD", "HDR", "PNM", "PIC"}) {
        for (const std::uint32_t side : {16385U, 65535U}) {
            // Both sides over the bound, then the width alone, then the height alone, so that a
            // check of one side cannot hide a missing check of the other.
            for (const auto& [width, height] : {std::pair(side, side), std::pair(side, 1U), std::pair(1U, side)}) {
                EXPECT_EQ(errorOf(headerOf(format, width, height)),
                          fmt::format("picture: it is {} x {} pixels, larger than the 16384 pixels a side that this "
                                      "device draws",
                                      width, height))
                    << format;
            }
        }
        // At the bound, what is refused is only that the pixels are missing.
        EXPECT_EQ(errorOf(headerOf(format, 16384, 1)).find("larger than"), std::string::npos) << format;
    }
    // A BMP picture stored from the top down gives its height below zero, and sides of four bytes may be over what
    // an `int` holds.
    const std::tuple<std::string_view, std::uint32_t, std::uint32_t, std::string_view> sides[] = {
        {"BMP", 16385, static_cast<std::uint32_t>(-16385), "16385 x 16385"},
        {"BMP", 65535, static_cast<std::uint32_t>(-65535), "65535 x 65535"},
        {"BMP", 1, static_cast<std::uint32_t>(-16777217), "1 x 16777217"},
        {"BMP", 0xFFFFFFFF, 1, "4294967295 x 1"},
        {"BMP", 0x80000000, static_cast<std::uint32_t>(-1), "2147483648 x 1"},
        {"PSD", 0x80000000, 1, "2147483648 x 1"},
        {"PSD", 1, 0xFFFFFFFF, "1 x 4294967295"},
        {"PNG", 0x80000000, 1, "2147483648 x 1"},
    };
    // A BMP height of -16385 is stored as 0xFFFFBFFF and has to be reported as 16385. The sign
    // belongs to the height alone: 0xFFFFFFFF is 4294967295 as a width, while the same bits as a
    // height mean 1.
    for (const auto& [format, width, height, size] : sides) {
        EXPECT_EQ(
            errorOf(headerOf(format, width, height)),
            fmt::format("picture: it is {} pixels, larger than the 16384 pixels a side that this device draws", size))
            << format;
    }
}

TEST_F(PictureFiles, APictureAtTheSideThatADeviceDrawsIsRead) {
    for (const auto& [width, height] : {std::pair(16384, 1), std::pair(1, 16384)}) {
        std::string bytes;
        const std::vector<std::uint8_t> pixels(std::size_t{4} * width * height, 200);
        const auto append = [](void* to, void* data, int size) {
            static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
        };
        // A row length of 0 tells the encoder that the rows follow each other without gaps.
        stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), 0);
        folder.write("picture", bytes);
        const auto texture = readPicture("picture");
        EXPECT_EQ(texture->width, width);
        EXPECT_EQ(texture->height, height);
        EXPECT_EQ(texture->pixels.size(), pixels.size() / 4);
    }
}

TEST_F(PictureFiles, OneTooLargeIsLeftOutAsTheGameStartsWithOneLineWhileDamagedOnesAreRefused) {
    const LogCapture log;
    folder.write("huge.png", headerOf("PNG", 16385, 16385));
    const auto huge = assets().texture("huge.png");
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"huge.png: it is 16385 x 16385 pixels, larger than the 16384 pixels a side that "
                                       "this device draws; it is left out, and read again each second that it is "
                                       "shown"});
    // What stands in for the picture keeps the sides from its header, has no pixels and carries
    // the reason in `fault`.
    EXPECT_EQ(huge->width, 16385);
    EXPECT_EQ(huge->height, 16385);
    EXPECT_TRUE(huge->pixels.empty());
    EXPECT_EQ(huge->fault + "; " + std::string(leftOutWhileShown), log.lines.front());
    // Asking again gives the same object and logs nothing more.
    EXPECT_EQ(assets().texture("huge.png"), huge);
    EXPECT_EQ(log.lines.size(), 1);

    folder.write("cut.png", goodPng.substr(0, goodPng.size() - 16));
    EXPECT_THROW(assets().texture("cut.png"), DataError);
}

TEST_F(PictureFiles, AModelsPictureTooLargeIsLeftOutWithOneLineAndTheRestOfTheModelIsRead) {
    const std::pair<std::string, std::string> cases[] = {
        {goodPng, ""},
        {headerOf("PNG", 16385, 2),
         "model.glb, image 0: it is 16385 x 2 pixels, larger than the 16384 pixels a side "
         "that this device draws; it is left out"},
        {headerOf("GIF", 65535, 65535),
         "model.glb, image 0: it is 65535 x 65535 pixels, larger than the 16384 pixels "
         "a side that this device draws; it is left out"},
    };
    for (const auto& [picture, line] : cases) {
        const LogCapture log;
        // The callback gives nothing, which is enough here because the picture is embedded in the
        // model.
        const Model model =
            readModel("model.glb", modelWithPicture(picture), [](const std::string&) { return nullptr; });
        const auto& texture = model.root.children.at(0).materials.at(0)->texture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(log.lines, line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line});
        if (line.empty()) {
            ASSERT_EQ(texture->pixels.size(), 4);
            // The rows from the bottom up: blue and white under red and green.
            EXPECT_EQ(texture->pixels[0].b, 255);
            EXPECT_EQ(texture->pixels[2].r, 255);
            EXPECT_EQ(texture->pixels[2].g, 0);
        } else {
            EXPECT_TRUE(texture->pixels.empty());
            EXPECT_FALSE(texture->fault.empty());
        }
    }
    // Damage, unlike size, stops the whole model from being read.
    EXPECT_THROW(readModel("model.glb", modelWithPicture("no picture"), [](const std::string&) { return nullptr; }),
                 DataError);
}

TEST_F(PictureFiles, WhatADecoderMayPassOverIsNotTakenForDamage) {
    const std::size_t idat = goodPng.find("IDAT") - 4;
    // Takes off IEND, all that precedes the chunk, and the chunk's own length, type and check sum,
    // which are 12 bytes together. This holds as long as the encoder writes a single IDAT directly
    // before IEND.
    const std::size_t idatLength = goodPng.size() - 12 - idat - 12;
    const std::string beforeIdat = goodPng.substr(0, idat);
    const std::string data = goodPng.substr(idat + 8, idatLength);
    const std::string iend = goodPng.substr(goodPng.size() - 12);
    std::string badSum = chunk("tEXt", std::string("Comment\0sky", 11));
    badSum.back() = static_cast<char>(~badSum.back());
    // The small first letter of tEXt marks a chunk that a decoder may ignore. Splitting the data
    // after 3 bytes cuts through the compressed stream, so the pieces have to be joined before
    // they are unpacked.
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
