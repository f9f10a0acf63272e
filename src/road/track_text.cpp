/*
 * Decodes, writes and applies the character escapes of a design, and keeps repeated log messages
 * about a file from being written again. Decoding ends in `Escape::read`, whether `filterEx` walks
 * a whole design or `fromEx` and `fromExu` are given bare digits. The two report functions share
 * one record in `statics`, keyed by file name, and compare each new message with what it holds.
 * The last two functions act only on an area that has an asset source.
 */
#include "road/track_text.hpp"

#include <charconv>
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/logging.hpp"
#include "engine/log.hpp"
#include "road/area.hpp"
#include "road/asset_source.hpp"

namespace velzar::TrackText {
namespace {

/// The errors written about one file while it held one text.
struct WrittenErrors {
    std::size_t text = 0;  ///< Its hash.
    std::set<std::string, std::less<>> errors;
};

struct WrittenReadings {
    /// By file: the warnings last written, or as many of them as were.
    std::map<std::string, std::vector<std::string>, std::less<>> warnings;
    std::map<std::string, WrittenErrors, std::less<>> errors;
};

char16_t decode(const Escape& escape, std::u16string_view text) {
    if (const auto character = escape.read(text)) return *character;
    throw std::invalid_argument("malformed escape \"" + toUtf8(text.substr(0, escape.length())) + "\"");
}

// Puts the mark back before the digits so that `decode` can check them: "3A" becomes "%3A" and
// gives ':'. A wrong count gives code 0 before any digit is looked at.
char16_t decodeDigits(const Escape& escape, std::u16string_view digits) {
    return digits.size() == escape.digits ? decode(escape, std::u16string(escape.mark).append(digits)) : u'\0';
}

}  // namespace

std::optional<char16_t> Escape::read(std::u16string_view text) const {
    if (!text.starts_with(mark) || text.size() < length()) return std::nullopt;
    const std::string hex = toUtf8(text.substr(mark.size(), digits));
    unsigned code = 0;
    const char* const end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "%3G" ends early and
    // is refused.
    if (std::from_chars(hex.data(), end, code, 16).ptr != end) return std::nullopt;
    return static_cast<char16_t>(code);
}

// The width is a minimum, so ask `canWrite` first: code 0x100 would become "%100", which reads
// back as "%10" and a 0.
std::u16string Escape::write(char16_t character) const {
    return std::u16string(mark) + toUtf16(fmt::format("{:0{}X}", static_cast<unsigned>(character), digits));
}

std::u16string filterEx(std::u16string design) {
    int decoded = 0;
    // A decoded character is not looked at again: "%2541" becomes '%', two blanks and "41", not a
    // second escape.
    for (std::size_t at = 0; at < design.size() && decoded < maxEscapes; ++at) {
        const std::u16string_view rest = std::u16string_view(design).substr(at);
        for (const Escape& escape : escapes) {
            if (!rest.starts_with(escape.mark)) continue;
            design[at] = decode(escape, rest);
            design.replace(at + 1, escape.length() - 1, escape.length() - 1, u' ');
            ++decoded;
            break;
        }
    }
    return design;
}

char16_t fromEx(std::u16string_view percentvalue) {
    return decodeDigits(percentEscape, percentvalue);
}

char16_t fromExu(std::u16string_view uplusvalue) {
    return decodeDigits(codeEscape, uplusvalue);
}

std::string characterText(char16_t character) {
    const bool printable = character >= u' ' && character != u'\x7F' && (character < 0xD800 || character > 0xDFFF);
    return printable ? "'" + toUtf8(character) + "'" : toUtf8(codeEscape.write(character));
}

void reportReading(std::string_view file, const std::vector<std::string>& warnings) {
    constexpr std::size_t mostWarnings = 20;
    // One warning beyond the limit is kept, so that a list of 20 and a list of 21 with the same
    // beginning still differ.
    const std::vector<std::string> shown(warnings.begin(),
                                         warnings.begin() + std::min(warnings.size(), mostWarnings + 1));
    auto [last, first] = statics<WrittenReadings>().warnings.try_emplace(std::string(file));
    if (!first && last->second == shown) return;
    last->second = shown;
    for (std::size_t i = 0; i < warnings.size() && i < mostWarnings; ++i) {
        GUtils::logWarning(fmt::format("{}: {}", file, warnings[i]));
    }
    if (warnings.size() > mostWarnings) {
        GUtils::logWarning(fmt::format("{}: {} more mistakes", file, warnings.size() - mostWarnings));
    }
}

void reportError(std::string_view file, std::string_view text, std::string_view error) {
    auto [written, first] = statics<WrittenReadings>().errors.try_emplace(std::string(file));
    const std::size_t hash = std::hash<std::string_view>()(text);
    // A changed text starts with no errors, so one that it shares with the old text is written
    // again.
    if (first || written->second.text != hash) written->second = {.text = hash, .errors = {}};
    if (written->second.errors.emplace(error).second) Log::error(fmt::format("{}: {}", file, error));
}

void useAssetSource(const AreaSetup& area) {
    if (area.defaultAssetSource) GUtils::addAssetSource(*area.defaultAssetSource);
}

void registerTemplate(const AreaSetup& area, std::string_view path, Handle<SceneObject> prefab) {
    // Every template that no provider knows is written as "notfound", so that path must never name one of them.
    if (!area.defaultAssetSource || path == "notfound") return;
    if (VEdevodov3DArea::actionWhenLoadIsEnabled(area.actionWhenLoad)) {
        area.defaultAssetSource->registerAssetInPath(path, prefab);
    }
}

}  // namespace velzar::TrackText
