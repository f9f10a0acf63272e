// Everyday work on UTF-8 text. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/nullable.hpp"
#include "engine/utf.hpp"

namespace velzar::GUtils {

using Texts = std::vector<std::string>;

/// Keeps empty pieces, a trailing one too: the empty text gives one empty piece.
Texts split(std::string_view text, char separator);
/// The same pieces, as views into `text`.
std::vector<std::string_view> splitViews(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

/// Without Unicode white space at either end.
std::string_view trimmedView(std::string_view text);
inline std::string trim(std::string_view text) {
    return std::string(trimmedView(text));
}
/// A missing text stays missing.
template <OptionalLike Text>
std::optional<std::string> trim(const Text& text) {
    return text ? std::optional(trim(*text)) : std::nullopt;
}
inline bool isBlank(MaybeText text) {
    return !text || trimmedView(*text).empty();
}

/// ASCII letters only.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// An empty `from` replaces nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::vector<std::uint8_t> str2bytes(std::string_view str);
/// Malformed bytes become U+FFFD.
std::string bytes2str(std::span<const std::uint8_t> bytes);

/// UTF-16 units of a text, or items of a collection. -1 for a missing one.
template <class T>
int len(const T& value) {
    if constexpr (std::same_as<T, std::nullopt_t> || std::is_null_pointer_v<T>) {
        return -1;
    } else if constexpr (Nullable<T>) {
        const auto* present = presentValue(value);
        return present ? len(*present) : -1;
    } else if constexpr (TextLike<T>) {
        return static_cast<int>(toUtf16(value).size());
    } else {
        return static_cast<int>(std::size(value));
    }
}

/// Cut, or padded with blanks, to `length` UTF-16 units.
std::string adjust(std::string_view text, int length);
template <OptionalLike Text>
std::optional<std::string> adjust(const Text& text, int length) {
    return text ? std::optional(adjust(*text, length)) : std::nullopt;
}

/// The pieces between separators, empty ones included. None for a missing text.
Texts tagsToArray(MaybeText tagged, char separator, bool trim);

/// Every element `times` times in a row. A negative `times` throws `std::invalid_argument`.
Texts repeat(int times, const Texts& array);
/// As `repeat`, but elements equal to `except` stay single.
Texts repeatExcept(MaybeText except, int times, const Texts& array);

/// "1st", "12th", "22nd". 0 has no suffix.
std::string ordinal(int number);

/// The digits in groups of `each` from the right: "-1.234.567".
std::string numericSeparator(int value, int each, std::string_view separator);

}  // namespace velzar::GUtils
