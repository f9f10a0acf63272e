// Conversions between UTF-8 and UTF-16. Whatever is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace velzar {

/// Takes the first character off a text that is not empty.
char32_t decodeUtf8(std::string_view& text);

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);
inline std::string toUtf8(char16_t character) {
    return toUtf8(std::u16string_view(&character, 1));
}

/// What is malformed, and control characters but the tab, become U+FFFD: a decoder's reason can quote a damaged
/// file's bytes, which a line of the log must not carry.
std::string printable(std::string_view text);

}  // namespace velzar
