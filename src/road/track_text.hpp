// What the readers and the writers of track texts share. docs/tracks.md describes the format.
#pragma once

#include <stdexcept>

#include "road/area_state.hpp"

namespace velzar::TrackText {

/// A value that ends the reading of a track. Its message begins with the key.
class Error : public std::runtime_error {
public:
    Error(std::string_view key, std::string_view problem)
        : std::runtime_error(std::string(key).append(": ").append(problem)) {}
};

inline constexpr int chunkLength = 4096;
inline constexpr int maxChunks = 9998;  ///< Of one design.
inline constexpr int maxDesignLength = maxChunks * chunkLength;
inline constexpr int maxEscapes = 998;  ///< In one design. Further ones stay as they are written.
/// The longest design times the number of designs, main and layers: at least what the live slots of a track take, the
/// road's length for each design at about 50 bytes a slot. A short text can ask for far more, with a long `slides.len`
/// or many empty layers; the shipped tracks take at most 118,140.
inline constexpr std::size_t maxSlideCells = std::size_t{1} << 22;
/// In the command text of one definition. All run whenever the rider passes one of its slides or a prop of it is
/// placed, each at the cost of a few microseconds and often a log line; the shipped tracks have at most 20.
inline constexpr std::size_t maxCommands = 1000;
/// Bytes of that command text. What its commands cost, and above all their log lines, grows with their length as well:
/// a thousand long commands stall the game as a million short ones do. The longest shipped text has 330.
inline constexpr std::size_t maxCommandBytes = 16384;

inline constexpr std::string_view definitionPrefix = "definition.";

/// A way to write a character by its code: "%3A" or "U+003A".
struct Escape {
    std::u16string_view mark;
    std::size_t digits;

    std::size_t length() const { return mark.size() + digits; }
    /// The character of the escape that `text` begins with; nothing unless all its hexadecimal digits are there.
    std::optional<char16_t> read(std::u16string_view text) const;
    bool canWrite(char16_t character) const { return character >> (4 * digits) == 0; }
    std::u16string write(char16_t character) const;
};

inline constexpr Escape percentEscape{u"%", 2};
inline constexpr Escape codeEscape{u"U+", 4};
inline constexpr std::array escapes{percentEscape, codeEscape};

/// Turns each escape into its character followed by blanks, so that the slides after it keep their columns. Throws
/// `std::invalid_argument` for a malformed one.
std::u16string filterEx(std::u16string design);

/// From the digits alone. Code 0 for the wrong number of them; throws `std::invalid_argument` for other characters.
char16_t fromEx(std::u16string_view percentvalue);
char16_t fromExu(std::u16string_view uplusvalue);
/// Always empty: `Escape::write` writes escapes.
inline std::u16string toEx(char16_t /*ch*/) {
    return {};
}
inline std::u16string toExu(char16_t /*ch*/) {
    return {};
}

/// 'a', or U+0009 for a character that does not print.
std::string characterText(char16_t character);

/// Writes the warnings of one reading of a track, each behind the file's name, up to a number and then how many more.
/// Nothing when they are those of the last reading of that file: the tracks menu and the road read each track that
/// is started, and a restart reads it again.
void reportReading(std::string_view file, const std::vector<std::string>& warnings);
/// Writes an error that reading a track found, behind the file's name: once for as long as the file holds the same
/// text. The road under the title reads its track as the game starts and again at its first frame, and a track's area
/// and the road each read a track that is started.
void reportError(std::string_view file, std::string_view text, std::string_view error);

/// Lets the area's asset source resolve paths, for this area and for every area that has none of its own.
void useAssetSource(const AreaSetup& area);
/// Enters a template that was read or written into that source, when the area asks for it.
void registerTemplate(const AreaSetup& area, std::string_view path, Handle<SceneObject> prefab);

}  // namespace velzar::TrackText
