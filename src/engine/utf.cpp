/*
 * Converts text one code point at a time. `decodeUtf8` does all the checking of UTF-8 input, and
 * `toUtf16` and `printable` loop over it until the text is used up. Output in UTF-8 goes through
 * `appendUtf8`, which checks nothing, so its callers replace surrogates first.
 */
#include "engine/utf.hpp"

namespace velzar {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}
bool isSurrogate(char32_t unit) {
    return isHighSurrogate(unit) || isLowSurrogate(unit);
}

void appendUtf8(std::string& text, char32_t code) {
    constexpr unsigned leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+20AC has two followers: the lead is 0xE0 | 0x2 = 0xE2, and the loop adds 0x82 and 0xAC.
    text += static_cast<char>(leadMarks[followers] | code >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

}  // namespace

char32_t decodeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A continuation byte without a lead, or a byte that can start no sequence.
    if (lead < 0xC0 || lead >= 0xF8) return replacement;

    const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload: five bits with one follower, four with two, three with three.
    char32_t code = lead & (0x3FU >> followers);
    for (int i = 0; i < followers; ++i) {
        // The byte that breaks the sequence stays in the text and is decoded next, so 0xE2
        // followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects a code written with more bytes than it needs: 0xC0 0x80 decodes to 0, which is below
    // 0x80.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    return code < smallest[followers] || code > 0x10FFFF || isSurrogate(code) ? replacement : code;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = decodeUtf8(text);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00. The low half needs no subtraction, as 0x10000 has no
            // bits among the lowest ten.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = decodeUtf8(text);
        // Line breaks count as control characters here, so the result stays on one line.
        const bool control = (code < 0x20 && code != '\t') || (code >= 0x7F && code < 0xA0);
        appendUtf8(shown, control ? replacement : code);
    }
    return shown;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // The length is tested before the next unit is read. A surrogate without its partner falls
        // through and is replaced below.
        if (isHighSurrogate(code) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        appendUtf8(bytes, isSurrogate(code) ? replacement : code);
    }
    return bytes;
}

}  // namespace velzar
