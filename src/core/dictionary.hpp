// Reading and writing dictionaries that may be missing. `map` is an `OrderedMap`, or a pointer to or an optional of
// one.
#pragma once

#include <tuple>

#include "core/ordered_map.hpp"
#include "core/strings.hpp"
#include "core/type_names.hpp"

namespace velzar::GUtils {

template <class Map>
using KeyOf = typename PresentType<Map>::Lookup;
template <class Map>
using ValueOf = typename PresentType<Map>::mapped_type;

/// The stored value, or null when the key or the whole map is missing.
template <class Map>
const ValueOf<Map>* lookUp(const Map& map, const KeyOf<Map>& key) {
    const auto* entries = presentValue(map);
    return entries ? entries->find(key) : nullptr;
}

template <class Map>
bool has(const Map& map, const KeyOf<Map>& key) {
    return lookUp(map, key) != nullptr;
}

template <class Map, class Default = ValueOf<Map>>
ValueOf<Map> get(const Map& map, const KeyOf<Map>& key, const Default& defaultValue) {
    const auto* value = lookUp(map, key);
    return value ? *value : ValueOf<Map>(defaultValue);
}

/// With "missing" as the default, the result is an optional.
template <class Map>
    requires(!OptionalLike<ValueOf<Map>>)
std::optional<ValueOf<Map>> get(const Map& map, const KeyOf<Map>& key, std::nullopt_t) {
    const auto* value = lookUp(map, key);
    return value ? std::optional(*value) : std::nullopt;
}

/// As `get`, but a stored value that is itself missing gives the default too.
template <class Map, class Default = ValueOf<Map>>
ValueOf<Map> getNotNull(const Map& map, const KeyOf<Map>& key, const Default& defaultValue) {
    const auto* value = lookUp(map, key);
    return value && presentValue(*value) ? *value : ValueOf<Map>(defaultValue);
}

template <class Map>
std::string getAsStr(const Map& map, const KeyOf<Map>& key, std::string_view defaultValue) {
    const auto* value = lookUp(map, key);
    return value && presentValue(*value) ? textOf(*value) : std::string(defaultValue);
}

template <class Map>
int getAsInt(const Map& map, const KeyOf<Map>& key, int defaultValue) {
    return parseInt(getAsStr(map, key, ""), defaultValue);
}

/// The first key, in the map's order, that holds `value`.
template <class Map>
auto getKey(const Map& map, const ValueOf<Map>& value, const typename PresentType<Map>::key_type& defaultKey) {
    if (const auto* entries = presentValue(map); entries && presentValue(value)) {
        for (const auto& [key, stored] : *entries) {
            if (stored == value) return key;
        }
    }
    return defaultKey;
}

/// False for a missing map.
template <class Map, class Value = ValueOf<Map>>
bool hasput(Map&& map, const KeyOf<Map>& key, Value&& value) {
    auto* entries = presentValue(map);
    if (entries) entries->put(key, ValueOf<Map>(std::forward<Value>(value)));
    return entries != nullptr;
}

/// Returns the map, or null for a missing one.
template <class Map, class Value = ValueOf<Map>>
auto* put(Map&& map, const KeyOf<Map>& key, Value&& value) {
    hasput(map, key, std::forward<Value>(value));
    return presentValue(map);
}

/// `put(map, key1, key2, ..., value)` stores one value under several keys.
template <class Map, class... Rest>
    requires(sizeof...(Rest) >= 2)
auto* put(Map&& map, const KeyOf<Map>& key, const Rest&... rest) {
    put(map, key, std::get<sizeof...(Rest) - 1>(std::tie(rest...)));
    return put(map, rest...);
}

/// Whether the key was there.
template <class Map>
bool hasdel(Map&& map, const KeyOf<Map>& key) {
    auto* entries = presentValue(map);
    return entries && entries->erase(key);
}

/// Returns the key, whether or not it was there.
template <class Map>
auto del(Map&& map, const KeyOf<Map>& key) {
    typename PresentType<Map>::key_type removed(key);
    hasdel(map, removed);
    return removed;
}

/// Removes every entry. False for a missing map.
template <class Map>
bool reset(Map&& map) {
    auto* entries = presentValue(map);
    if (entries) entries->clear();
    return entries != nullptr;
}

}  // namespace velzar::GUtils
