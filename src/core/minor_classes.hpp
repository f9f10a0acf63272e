// The library's smallest classes: definition maps, the file dialog, text extensions and a field's range.
#pragma once

#include <memory>

#include "core/dictionary.hpp"

namespace velzar {

/// Definitions are dictionaries from text to text.
namespace GUtilsDef {

/// `map` itself, or a new one when it is missing.
inline std::shared_ptr<TextMap> create(std::shared_ptr<TextMap> map = nullptr) {
    return map ? std::move(map) : std::make_shared<TextMap>();
}

inline std::shared_ptr<TextMap> put(std::shared_ptr<TextMap> map, std::string_view key, std::string_view value) {
    GUtils::put(map, key, value);
    return map;
}

/// Changes are not tracked, so no key is ever dirty.
inline bool dirty(const std::shared_ptr<TextMap>& /*map*/, std::string_view /*key*/) {
    return false;
}

}  // namespace GUtilsDef

namespace GUtilsFile {

/// There is no file dialog, so no file is ever chosen.
inline std::optional<std::string> openDialog(std::string_view /*filter*/, std::string_view /*title*/) {
    return std::nullopt;
}

}  // namespace GUtilsFile

/// Has no members.
namespace GUtilsActor {}

/// Neither does anything.
namespace StringExtensions {
inline void TestExtension(std::string_view /*s*/) {}
inline void test() {}
}  // namespace StringExtensions

/// The range of values that a field permits.
struct MinMaxRangeAttribute {
    float min = 0;
    float max = 0;
};

}  // namespace velzar
