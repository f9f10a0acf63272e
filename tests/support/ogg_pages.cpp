#include "support/ogg_pages.hpp"

#include <cstdint>

namespace velzar {
namespace {

std::size_t pageSize(const std::string& bytes, std::size_t at) {
    constexpr std::size_t headerSize = 27;
    const auto segments = static_cast<unsigned char>(bytes.at(at + headerSize - 1));
    std::size_t size = headerSize + segments;
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(bytes.at(at + headerSize + i));
    return size;
}

}  // namespace

std::vector<std::size_t> pagesOf(const std::string& bytes) {
    std::vector<std::size_t> pages;
    for (std::size_t at = 0; at < bytes.size(); at += pageSize(bytes, at)) pages.push_back(at);
    return pages;
}

std::string withFreshChecksums(std::string bytes) {
    constexpr std::size_t checksumAt = 22;
    constexpr std::uint32_t polynomial = 0x04c11db7;
    for (const std::size_t page : pagesOf(bytes)) {
        for (std::size_t i = 0; i < 4; ++i) bytes[page + checksumAt + i] = 0;
        std::uint32_t sum = 0;
        for (std::size_t i = page; i < page + pageSize(bytes, page); ++i) {
            sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 24;
            for (int bit = 0; bit < 8; ++bit) sum = (sum & 0x80000000U) != 0 ? sum << 1 ^ polynomial : sum << 1;
        }
        for (std::size_t i = 0; i < 4; ++i) bytes[page + checksumAt + i] = static_cast<char>(sum >> (8 * i));
    }
    return bytes;
}

std::string flipped(std::string bytes, std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count; ++i) bytes.at(i) = static_cast<char>(~bytes.at(i));
    return bytes;
}

}  // namespace velzar
