// Dictionaries read from "key:value" lines, the form of every track text.
#pragma once

#include <filesystem>
#include <memory>

#include "core/ordered_map.hpp"
#include "core/strings.hpp"

namespace velzar {
struct TextAsset;
}

namespace velzar::GUtils {

/// The text before the first ":", or all of it.
std::string serKey(std::string_view ser);
/// The text after the first ":", or the empty text.
std::string serValue(std::string_view ser);

template <OptionalLike Text>
std::optional<std::string> serKey(const Text& ser) {
    return ser ? std::optional(serKey(*ser)) : std::nullopt;
}
template <OptionalLike Text>
std::optional<std::string> serValue(const Text& ser) {
    return ser ? std::optional(serValue(*ser)) : std::nullopt;
}

/// Split at every line feed and every carriage return, so CR LF leaves an empty entry. None for the empty text.
Texts serFromText(std::string_view text);
Texts serFromTextAsset(const std::shared_ptr<TextAsset>& text);
/// One entry for each line, however it ends. Throws `std::runtime_error` when the file cannot be read.
Texts serFromFile(const std::filesystem::path& filename);

/// Keys are trimmed and values are not. "name(alias):value" also stores name -> value and "(alias" -> name.
TextMap& addSerToMap(const Texts& lines, TextMap& map);
TextMap serToMap(const Texts& lines);

/// Takes the lines of one keyword, which are then not stored.
class ExcludeCallback {
public:
    virtual ~ExcludeCallback() = default;
    virtual void exclusion(std::string_view keyword, std::string_view value, std::string_view raw) = 0;
};

/// Logs the line.
class IncludeCallback : public ExcludeCallback {
public:
    void exclusion(std::string_view keyword, std::string_view value, std::string_view raw) override;
};

/// A keyword with a null callback drops its lines.
using Exclusions = OrderedMap<std::string, std::shared_ptr<ExcludeCallback>>;

/// The structured form: values are trimmed, "key:{" opens a block, "}" closes it, and a key that begins with "."
/// continues the key of its block. Returns `map`, or null after logging a parse error; what was read until then stays.
TextMap* addSerToMapEx(const Texts& lines, TextMap& map, const Exclusions& exclusions = {}, char separator = ':');
std::optional<TextMap> serToMapEx(const Texts& lines, const Exclusions& exclusions = {}, char separator = ':');

}  // namespace velzar::GUtils
