/*
 * Turns text into lines, and lines into maps from key to value. The text of a string, an asset or
 * a file passes through serFromText. Its lines then go to addSerToMap, which reads each line on
 * its own, or to addSerToMapEx, which carries a stack of open block keys from line to line. Both
 * cut lines with Entry and store through putWithAlias, so aliases work in either form.
 */
#include "core/line_map.hpp"

#include <fstream>
#include <iterator>

#include <fmt/core.h>

#include "engine/asset.hpp"
#include "engine/log.hpp"

namespace velzar::GUtils {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t maxOpenBlocks = 100;

// The numbers appear in the logged parse error.
enum class ParseError { tooManyBlocks = 1, noBlockToClose = 2 };

// Cuts at the first separator only, so "a:b:c" gives "a" and "b:c". Both parts are views into the
// line, which must outlive the entry.
struct Entry {
    Entry(std::string_view line, char separator) : key(line.substr(0, line.find(separator))) {
        if (key.size() < line.size()) value = line.substr(key.size() + 1);
    }

    std::string_view key;
    std::string_view value;
};

// With "speed(sp)" and 5 this stores "speed(sp)" -> 5, "speed" -> 5 and "(sp" -> "speed". The
// alias keeps its opening bracket, which tells it from a plain name.
void putWithAlias(TextMap& map, std::string_view key, std::string_view value) {
    map.put(key, std::string(value));
    const std::size_t open = key.find('(');
    if (open == key.npos) return;
    const std::string name(key.substr(0, open));
    map.put(name, std::string(value));
    const std::size_t close = key.find(')', open);
    if (close != key.npos) map.put(key.substr(open, close - open), name);
}

/// Counts real lines in a text that was split at both CR and LF, where every second entry may be empty.
class LineCounter {
public:
    void count(std::string_view entry) {
        bool& allEmpty = odd_ ? oddAllEmpty_ : evenAllEmpty_;
        allEmpty = allEmpty && entry.empty();
        // In "a", "", "b", "" from CR LF text, the odd entries are all empty and add nothing,
        // which gives 2 lines. While the even entries are the empty ones, as after a leading blank
        // line, the odd ones count instead.
        if (!allEmpty || (odd_ && evenAllEmpty_)) ++line_;
        odd_ = !odd_;
    }

    int line() const { return line_; }

private:
    int line_ = 0;
    bool odd_ = false;
    bool evenAllEmpty_ = true;
    bool oddAllEmpty_ = true;
};

// Inside block "car", ".speed" becomes "car.speed" and "." becomes "car". The stack holds keys
// already extended this way, so the last one carries the whole nested prefix.
std::string keyInBlock(std::string_view key, const Texts& openBlocks) {
    if (!key.starts_with('.')) return std::string(key);
    const std::string prefix = openBlocks.empty() ? "" : openBlocks.back();
    return key == "." ? prefix : prefix + std::string(key);
}

std::optional<ParseError> readStructured(const std::string& key, std::string_view value, Texts& openBlocks,
                                         TextMap& map) {
    if (key == "}") {
        if (openBlocks.empty()) return ParseError::noBlockToClose;
        openBlocks.pop_back();
    } else if (value == "{") {
        if (openBlocks.size() == maxOpenBlocks) return ParseError::tooManyBlocks;
        openBlocks.push_back(key);
    } else {
        putWithAlias(map, key, value);
    }
    return std::nullopt;
}

}  // namespace

std::string serKey(std::string_view ser) {
    return std::string(Entry(ser, ':').key);
}

std::string serValue(std::string_view ser) {
    return std::string(Entry(ser, ':').value);
}

Texts serFromText(std::string_view text) {
    // Left in place, the mark would become part of the first key.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return text.empty() ? Texts() : split(replaceAll(text, "\r", "\n"), '\n');
}

Texts serFromTextAsset(const std::shared_ptr<TextAsset>& text) {
    return text ? serFromText(text->text) : Texts();
}

Texts serFromFile(const std::filesystem::path& filename) {
    std::ifstream file(filename, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + filename.string());
    const std::string text(std::istreambuf_iterator<char>(file), {});
    // Joining CR LF first keeps serFromText from making an empty entry out of each pair. A final
    // line end still leaves one empty entry, which is dropped below.
    Texts lines = serFromText(replaceAll(text, "\r\n", "\n"));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TextMap& addSerToMap(const Texts& lines, TextMap& map) {
    for (const std::string& line : lines) {
        const Entry entry(line, ':');
        if (const auto key = trimmedView(entry.key); !key.empty()) putWithAlias(map, key, entry.value);
    }
    return map;
}

TextMap serToMap(const Texts& lines) {
    TextMap map;
    addSerToMap(lines, map);
    return map;
}

void IncludeCallback::exclusion(std::string_view keyword, std::string_view value, std::string_view /*raw*/) {
    Log::info(fmt::format("include {}: {}", keyword, value));
}

TextMap* addSerToMapEx(const Texts& lines, TextMap& map, const Exclusions& exclusions, char separator) {
    LineCounter counter;
    Texts openBlocks;
    for (const std::string& line : lines) {
        // Counted before blank lines are skipped, so that they still advance the number in the
        // error message.
        counter.count(line);
        const Entry entry(line, separator);
        if (isBlank(entry.key)) continue;

        const std::string key = keyInBlock(trimmedView(entry.key), openBlocks);
        // The lookup uses the extended key, so ".speed" in block "car" is excluded as "car.speed".
        // An excluded line never reaches readStructured, so even its "{" opens no block.
        if (const auto* callback = exclusions.find(key)) {
            if (*callback) (*callback)->exclusion(key, entry.value, line);
        } else if (const auto error = readStructured(key, trimmedView(entry.value), openBlocks, map)) {
            Log::error(fmt::format("Parse error [{}] near line {}", static_cast<int>(*error), counter.line()));
            return nullptr;
        }
    }
    return &map;
}

std::optional<TextMap> serToMapEx(const Texts& lines, const Exclusions& exclusions, char separator) {
    TextMap map;
    // On an error the lines read so far are dropped with the local map.
    if (!addSerToMapEx(lines, map, exclusions, separator)) return std::nullopt;
    return map;
}

}  // namespace velzar::GUtils
