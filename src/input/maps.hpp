// The input layer's dictionary routines. They are the core's, except that storing answers with a value.
#pragma once

#include "core/dictionary.hpp"

namespace velzar::GUtilsInput {

using GUtils::del;
using GUtils::get;
using GUtils::getNotNull;
using GUtils::has;
using GUtils::hasdel;
using GUtils::hasput;
using GUtils::reset;

/// Returns the value that was replaced, or `defaultValue` for a new key or a missing map.
template <class Map>
GUtils::ValueOf<Map> put(Map&& map, const GUtils::KeyOf<Map>& key, const GUtils::ValueOf<Map>& value,
                         const GUtils::ValueOf<Map>& defaultValue) {
    auto former = GUtils::get(map, key, defaultValue);
    hasput(map, key, value);
    return former;
}

/// Returns the value that was replaced, or else `value`.
template <class Map>
GUtils::ValueOf<Map> put(Map&& map, const GUtils::KeyOf<Map>& key, const GUtils::ValueOf<Map>& value) {
    return GUtilsInput::put(map, key, value, value);
}

/// Returns `value`.
template <class Map>
GUtils::ValueOf<Map> putrs(Map&& map, const GUtils::KeyOf<Map>& key, const GUtils::ValueOf<Map>& value) {
    hasput(map, key, value);
    return value;
}

}  // namespace velzar::GUtilsInput
