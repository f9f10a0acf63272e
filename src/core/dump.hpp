// Values and collections as short texts for log lines. They are for people and are never read back.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "core/strings.hpp"
#include "core/type_names.hpp"

namespace velzar::GUtils {

template <class T>
concept Collection = !TextLike<T> && requires(const T& items) { std::begin(items) != std::end(items); };

/// Rounded to `decimals` places, an exact half to the even neighbour, without trailing zeros.
std::string dump(float f, int decimals = 3);
/// "(1, 2.5, 0)".
std::string dump(Vec2 v);
std::string dump(Vec3 v);
std::string dump(Quat q);

/// "null" for a missing value, "[1 x 3, 3: 2]" for a list (runs are compressed), "{a: 1, b: 2}" for a dictionary, and
/// the own text in brackets for any other object.
template <class T>
std::string dump(const T& value);

namespace dumping {
std::string withRuns(const Texts& items);
std::string inThrees(const Texts& items);

template <class Items>
Texts each(const Items& items) {
    Texts texts;
    for (const auto& item : items) texts.push_back(dump(item));
    return texts;
}
}  // namespace dumping

template <class T>
std::string dump(const T& value) {
    if constexpr (std::same_as<T, std::nullopt_t> || std::is_null_pointer_v<T>) {
        return "null";
    } else if constexpr (Nullable<T>) {
        const auto* present = presentValue(value);
        return present ? dump(*present) : "null";
    } else if constexpr (std::floating_point<T>) {
        return dump(static_cast<float>(value));
    } else if constexpr (TextLike<T> || (std::integral<T> && !std::same_as<T, bool>)) {
        return textOf(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        Texts entries;
        for (const auto& [key, item] : value) entries.push_back(dump(key) + ": " + dump(item));
        return "{" + join(entries, ", ") + "}";
    } else if constexpr (Collection<T>) {
        return dumping::withRuns(dumping::each(value));
    } else {
        return "(" + textOf(value) + ")";
    }
}

/// The live items of a counted array, after its size and capacity when those differ.
template <class Array>
    requires Collection<PresentType<Array>>
std::string dump(int len, const Array& array) {
    const auto* slots = presentValue(array);
    if (!slots) return "null";
    const int capacity = GUtils::len(*slots);
    const std::string items = dumping::withRuns(dumping::each(std::span(*slots).first(std::clamp(len, 0, capacity))));
    if (capacity == len) return items;
    return "(size:" + std::to_string(len) + ", capacity:" + std::to_string(capacity) + ")" + items;
}

/// "[(0, 1, 2), (2, 1, 3)]". An incomplete last face stays open.
template <class Array>
std::string dumpAsFaces(const Array& array) {
    const auto* items = presentValue(array);
    return items ? dumping::inThrees(dumping::each(*items)) : "null";
}

/// "Type(text)", or "Type(len:3|text)" for a text or a collection.
template <class T>
std::string info(const T& o) {
    std::string length;
    if constexpr (TextLike<PresentType<T>> || Collection<PresentType<T>>) length = "len:" + intToSer(len(o)) + "|";
    return typeName(o) + "(" + length + textOf(o) + ")";
}

}  // namespace velzar::GUtils
