/*
 * Finds page bounds from the headers alone, and builds or repairs pages on top of that. Checksums
 * come last, once the other bytes are in place.
 */
#include "support/ogg_pages.hpp"

#include <boost/crc.hpp>

namespace velzar {
namespace {

std::size_t pageSize(const std::string& bytes, std::size_t at) {
    constexpr std::size_t headerSize = 27;
    // The last header byte counts the segments, and a table of their lengths follows: one segment
    // of 10 bytes makes 27 + 1 + 10 = 38.
    const auto segments = static_cast<unsigned char>(bytes.at(at + headerSize - 1));
    std::size_t size = headerSize + segments;
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(bytes.at(at + headerSize + i));
    return size;
}

}  // namespace

std::vector<std::size_t> pagesOf(const std::string& bytes) {
    std::vector<std::size_t> pages;
    // A page takes at least 27 bytes, so the walk always moves on.
    for (std::size_t at = 0; at < bytes.size(); at += pageSize(bytes, at)) pages.push_back(at);
    return pages;
}

std::string withFreshChecksums(std::string bytes) {
    constexpr std::size_t checksumAt = 22;
    // Over the whole page with its own checksum taken as 0: neither reflected nor inverted, unlike a PNG chunk's.
    using PageChecksum = boost::crc_optimal<32, 0x04c11db7, 0, 0, false, false>;
    for (const std::size_t page : pagesOf(bytes)) {
        for (std::size_t i = 0; i < 4; ++i) bytes[page + checksumAt + i] = 0;
        PageChecksum sum;
        sum.process_bytes(bytes.data() + page, pageSize(bytes, page));
        // Lowest byte first, as Ogg stores its numbers.
        for (std::size_t i = 0; i < 4; ++i) bytes[page + checksumAt + i] = static_cast<char>(sum.checksum() >> (8 * i));
    }
    return bytes;
}

std::string oggPage(unsigned serial, unsigned number, char flags, const std::string& packet) {
    // The length 5 keeps the zero byte, which a plain literal would lose.
    std::string page = std::string("OggS\0", 5) + flags + std::string(8, '\0');  // The granule position is 0.
    // The last 0 holds the checksum's place.
    for (const unsigned field : {serial, number, 0U}) {
        for (int i = 0; i < 4; ++i) page += static_cast<char>(field >> (8 * i));
    }
    if (packet.empty()) return withFreshChecksums(page + '\0');
    // One segment, whose length must fit a byte; 255 would mean that the packet goes on.
    return withFreshChecksums(page + '\1' + static_cast<char>(packet.size()) + packet);
}

std::string flipped(std::string bytes, std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count; ++i) bytes.at(i) = static_cast<char>(~bytes.at(i));
    return bytes;
}

}  // namespace velzar
