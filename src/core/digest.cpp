/*
 * Hashes the bytes of a text in a single mbedtls call and writes the digest as hexadecimal text,
 * throwing if the library reports a failure.
 */
#include "core/digest.hpp"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <mbedtls/md.h>

namespace velzar::GUtils {

std::string sha256(std::string_view msg) {
    std::array<unsigned char, 32> digest{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(msg.data());
    if (mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), bytes, msg.size(), digest.data()) != 0) {
        throw std::runtime_error("SHA-256 is not available");
    }
    std::string digits;
    // Padding to two digits writes a byte of 10 as 0a; without it the length of the result would
    // vary.
    for (const unsigned byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

}  // namespace velzar::GUtils
