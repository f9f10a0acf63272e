// Takes a script's line apart.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "drive/script_error.hpp"

namespace velzar::drive {

// Gives a view into the same text, and an empty one if there are only blanks. The carriage return
// counts as a blank, so lines with Windows endings work.
inline std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

template <class Number>
std::optional<Number> toNumber(std::string_view text, auto... base) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // The whole text must be used up, so "12x" is no number, and neither is one too large for the
    // type.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// What is left of a line. Taking a word that is not there, or of the wrong kind, throws `BadScript`.
class Words {
public:
    // Keeps a view and no copy, so the line must outlive this object and the words taken from it.
    explicit Words(std::string_view line) : rest_(trimmed(line)) {}

    std::string_view rest() const { return rest_; }
    std::string_view takeRest() { return take(0, rest_.size(), ""); }

    std::string_view takeFirst() {
        requireWord();
        const std::size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
        return take(0, end, rest_.substr(end));
    }

    std::string_view takeLast() {
        requireWord();
        // With a single word nothing is found, and npos + 1 wraps round to 0, the start of that
        // word.
        const std::size_t start = rest_.find_last_of(" \t") + 1;
        return take(start, rest_.size(), rest_.substr(0, start));
    }

    template <class Number>
    static Number number(std::string_view word) {
        const std::optional<Number> value = toNumber<Number>(word);
        if (!value) throw BadScript("\"" + std::string(word) + "\" is not a fitting number");
        return *value;
    }

    /// True for the first of the two words.
    static bool choice(std::string_view word, const std::string& yes, const std::string& no) {
        if (word != yes && word != no) throw BadScript("expected " + yes + " or " + no);
        return word == yes;
    }

private:
    void requireWord() const {
        if (rest_.empty()) throw BadScript("the line ends too early");
    }

    std::string_view take(std::size_t start, std::size_t end, std::string_view left) {
        // The word is cut out before the rest changes, since both positions count in the old rest.
        const std::string_view word = rest_.substr(start, end - start);
        rest_ = trimmed(left);
        return word;
    }

    // Kept trimmed, so empty means that no word is left, and a word begins at its first character.
    std::string_view rest_;
};

}  // namespace velzar::drive
