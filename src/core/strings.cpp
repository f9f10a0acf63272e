/*
 * Cuts, joins and reshapes text that is held as UTF-8 bytes. `splitViews` does the cutting for
 * `split` and `tagsToArray`, which copy its views into strings of their own. Searches work on
 * bytes, trimming decodes whole characters, and `adjust` counts its length after conversion to
 * UTF-16.
 */
#include "core/strings.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace velzar::GUtils {
namespace {

constexpr bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string withLettersShifted(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::vector<std::string_view> splitViews(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

Texts split(std::string_view text, char separator) {
    const auto pieces = splitViews(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece still gets its separator: ""
        // and "a" joined by "," give ",a".
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trimmedView(std::string_view text) {
    // `decodeUtf8` moves `rest` past one character, and `text` follows only if that was white
    // space.
    for (auto rest = text; !rest.empty() && isWhiteSpace(decodeUtf8(rest));) text = rest;
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && isContinuation(text[start])) --start;
        auto last = text.substr(start);
        // `start` is at the lead byte, so U+00A0, stored as C2 A0, is cut as a whole. Bytes left
        // in `last` mean that the tail is not one character, and trimming stops.
        if (!isWhiteSpace(decodeUtf8(last)) || !last.empty()) break;
        text = text.substr(0, start);
    }
    return text;
}

std::string toUpper(std::string_view text) {
    return withLettersShifted(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return withLettersShifted(text, 'A', 'a');
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. The search goes on behind each match, so
    // replacing "aa" by "b" turns "aaa" into "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::uint8_t> str2bytes(std::string_view str) {
    return {str.begin(), str.end()};
}

std::string bytes2str(std::span<const std::uint8_t> bytes) {
    return toUtf8(toUtf16(std::string(bytes.begin(), bytes.end())));
}

std::string adjust(std::string_view text, int length) {
    std::u16string units = toUtf16(text);
    // A negative length counts as 0; as an unsigned size it would be huge.
    units.resize(std::max(length, 0), u' ');
    return toUtf8(units);
}

Texts tagsToArray(MaybeText tagged, char separator, bool trim) {
    Texts tags;
    if (!tagged) return tags;
    for (const auto tag : splitViews(*tagged, separator)) tags.emplace_back(trim ? trimmedView(tag) : tag);
    return tags;
}

Texts repeat(int times, const Texts& array) {
    return repeatExcept(std::nullopt, times, array);
}

Texts repeatExcept(MaybeText except, int times, const Texts& array) {
    Texts repeated;
    for (const std::string& text : array) {
        // Checked for each element, so an empty array gives an empty result whatever `times` is.
        if (times < 0) throw std::invalid_argument("a text cannot be repeated a negative number of times");
        repeated.insert(repeated.end(), text == except ? 1 : times, text);
    }
    return repeated;
}

std::string ordinal(int number) {
    if (number == 0) return "0";
    constexpr std::array suffixes{"th", "st", "nd", "rd"};
    // The remainder comes before `abs`, as the smallest int has no positive counterpart.
    const int lastTwo = std::abs(number % 100);
    const int last = lastTwo % 10;
    // 10 to 19 take "th": 112 has a `lastTwo` of 12, whereas 22 has a `last` of 2 and takes "nd".
    return std::to_string(number) + suffixes[last > 3 || lastTwo / 10 == 1 ? 0 : last];
}

std::string numericSeparator(int value, int each, std::string_view separator) {
    std::string text = std::to_string(value);
    if (each <= 0) return text;
    const int firstDigit = value < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid: 1234567 in threes is cut at 4,
    // then at 1. `firstDigit` stops -123 from getting a separator right after its minus sign.
    for (int at = static_cast<int>(text.size()) - each; at > firstDigit; at -= each) text.insert(at, separator);
    return text;
}

}  // namespace velzar::GUtils
