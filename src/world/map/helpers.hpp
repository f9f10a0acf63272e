// The plane geometry of the generators, and small helpers for tables and arrays.
#pragma once

#include <algorithm>
#include <utility>

#include "core/ordered_map.hpp"

namespace velzar::GUtilsMap {

constexpr float dist2(float x, float y) {
    return x * x + y * y;
}

/// The direction as a fraction of a turn, anticlockwise from -x.
float angle2(float x, float y);

/// Whether the three points turn anticlockwise. Points on one line do not.
constexpr bool intersectsccw(float x1, float y1, float x2, float y2, float x3, float y3) {
    return (x2 - x1) * (y3 - y1) > (y2 - y1) * (x3 - x1);
}

/// Whether two segments cross. Overlapping on one line does not count, and touching counts or not with the segments'
/// directions: the shapes of scatter maps rest on both.
bool intersectsline(float x1, float y1, float x2, float y2, float xx1, float yy1, float xx2, float yy2);

using std::swap;

/// Whether it replaced an entry.
template <class K, class V>
bool add(OrderedMap<K, V>& d, const typename OrderedMap<K, V>::Lookup& key, std::type_identity_t<V> value) {
    const bool replaces = d.contains(key);
    d.put(key, std::move(value));
    return replaces;
}

/// The value that the table holds afterwards.
template <class K, class V>
V addifnot(OrderedMap<K, V>& d, const typename OrderedMap<K, V>::Lookup& key, std::type_identity_t<V> value) {
    const V* stored = d.find(key);
    return stored ? *stored : d.put(key, std::move(value));
}

template <class Array>
Array& nulls(Array& array) {
    std::ranges::fill(array, nullptr);
    return array;
}

}  // namespace velzar::GUtilsMap
