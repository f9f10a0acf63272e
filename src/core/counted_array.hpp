// Work lists that are reused without allocating: an array of slots, and a live length that the caller keeps.
//
// `array` is a vector whose size is the capacity, or an optional of one, which is given four slots when it is missing.
// Operations return the new length, or -1, with nothing changed, when a length, position or range is out of bounds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/nullable.hpp"
#include "core/strings.hpp"

namespace velzar::GUtils {

inline constexpr int DEFAULT_ARRAY_SIZE = 4;
inline constexpr int DEFAULT_ARRAY_MULT = 2;

template <class Array>
using ItemOf = typename PresentType<Array>::value_type;

template <class T>
struct ArrayHelper {
    static inline const std::vector<T> empty;
};

namespace counted {

inline constexpr std::int64_t largestCapacity = 0x7FEFFFFF;

template <class Array>
std::vector<ItemOf<Array>>& slots(Array& array) {
    if constexpr (OptionalLike<Array>) {
        if (!array) array.emplace(DEFAULT_ARRAY_SIZE);
    }
    return *presentValue(array);
}

/// The live items fit the capacity, and `count` of them start at `from`.
template <class Array>
bool inBounds(int len, const Array& array, int from = 0, std::int64_t count = 0) {
    const int capacity = presentValue(array) ? GUtils::len(array) : DEFAULT_ARRAY_SIZE;
    return from >= 0 && count >= 0 && from + count <= len && len <= capacity;
}

/// How many live items lie at or after `from`; negative when it is out of bounds.
constexpr int rest(int len, int from) {
    return from < 0 || len < from ? -1 : len - from;
}

template <class T>
void release(std::vector<T>& items, int from, int to) {
    for (int i = from; i < to; ++i) items[i] = T();
}

}  // namespace counted

template <class T>
std::vector<T> create(int len) {
    return std::vector<T>(len);
}

/// Doubles the capacity when it is below `min`, or makes it `min` when that is not enough.
template <class Array>
int ensureCapacity(int len, Array& array, int min) {
    if (!counted::inBounds(len, array)) return -1;
    auto& items = counted::slots(array);
    const std::int64_t capacity = std::ssize(items);
    if (capacity >= min) return len;
    const std::int64_t grown = capacity == 0 ? DEFAULT_ARRAY_SIZE : capacity * DEFAULT_ARRAY_MULT;
    items.resize(len);
    items.resize(std::max<std::int64_t>(std::min(grown, counted::largestCapacity), min));
    return len;
}

template <class Array>
int addAt(int len, Array& array, ItemOf<Array> item, int pos) {
    if (!counted::inBounds(len, array, pos)) return -1;
    ensureCapacity(len, array, len + 1);
    auto& items = counted::slots(array);
    std::move_backward(items.begin() + pos, items.begin() + len, items.begin() + len + 1);
    items[pos] = std::move(item);
    return len + 1;
}
template <class Array>
int add(int len, Array& array, ItemOf<Array> item) {
    return addAt(len, array, std::move(item), len);
}
template <class Array>
int insert(int len, Array& array, ItemOf<Array> item, int pos) {
    return addAt(len, array, std::move(item), pos);
}
template <class Array>
int insert(int len, Array& array, ItemOf<Array> item) {
    return add(len, array, std::move(item));
}

/// Empties the live slots and returns `len` unchanged.
template <class Array>
int clear(int len, Array& array) {
    if (!counted::inBounds(len, array)) return -1;
    counted::release(counted::slots(array), 0, len);
    return len;
}

/// `target` may be the array itself.
template <class Array>
int copy(int len, Array& array, int from, int count, std::span<ItemOf<Array>> target, int offset) {
    if (!counted::inBounds(len, array, from, count)) return -1;
    if (offset < 0 || std::int64_t{offset} + count > std::ssize(target)) return -1;
    const auto source = std::span(counted::slots(array)).subspan(from, count);
    const auto destination = target.subspan(offset, count);
    if (std::less<>()(source.data(), destination.data())) {
        std::copy_backward(source.begin(), source.end(), destination.end());
    } else if (source.data() != destination.data()) {
        std::copy(source.begin(), source.end(), destination.begin());
    }
    return len;
}
template <class Array>
int copy(int len, Array& array, std::span<ItemOf<Array>> target, int offset) {
    return copy(len, array, 0, len, target, offset);
}

/// The searches return an index, or -1.
template <class Array>
int indexOf(int len, Array& array, const ItemOf<Array>& item, int from, int count) {
    if (!counted::inBounds(len, array, from, count)) return -1;
    const auto& items = counted::slots(array);
    for (int i = from; i < from + count; ++i) {
        if (items[i] == item) return i;
    }
    return -1;
}
template <class Array>
int indexOf(int len, Array& array, const ItemOf<Array>& item, int from = 0) {
    return indexOf(len, array, item, from, counted::rest(len, from));
}

/// Searches `count` items backwards, starting at `from`.
template <class Array>
int lastIndexOf(int len, Array& array, const ItemOf<Array>& item, int from, int count) {
    if (!counted::inBounds(len, array, from, 1) || count < 0 || count > from + 1) return -1;
    const auto& items = counted::slots(array);
    for (int i = from; i > from - count; --i) {
        if (items[i] == item) return i;
    }
    return -1;
}
template <class Array>
int lastIndexOf(int len, Array& array, const ItemOf<Array>& item, int from) {
    return from < len ? lastIndexOf(len, array, item, from, from + 1) : -1;
}
template <class Array>
int lastIndexOf(int len, Array& array, const ItemOf<Array>& item) {
    return len > 0 ? lastIndexOf(len, array, item, len - 1) : -1;
}

template <class Array>
bool contains(int len, Array& array, const ItemOf<Array>& item) {
    return indexOf(len, array, item) >= 0;
}

template <class Array>
int removeRange(int len, Array& array, int from, int count) {
    if (!counted::inBounds(len, array, from, count)) return -1;
    if (count == 0) return len;
    auto* items = presentValue(array);
    if (!items) return -1;
    std::move(items->begin() + from + count, items->begin() + len, items->begin() + from);
    counted::release(*items, len - count, len);
    return len - count;
}
template <class Array>
int removeRange(int len, Array& array, int from) {
    return removeRange(len, array, from, counted::rest(len, from));
}

template <class Array>
int removeAt(int len, Array& array, int pos) {
    return counted::inBounds(len, array, pos, 1) ? removeRange(len, counted::slots(array), pos, 1) : -1;
}

/// Removes the first equal item; -1 when there is none.
template <class Array>
int remove(int len, Array& array, const ItemOf<Array>& item) {
    return removeAt(len, array, indexOf(len, array, item));
}

template <class Array>
int removeAll(int len, Array& array, ItemOf<Array> item) {
    if (!counted::inBounds(len, array)) return -1;
    auto& items = counted::slots(array);
    const int kept = static_cast<int>(std::remove(items.begin(), items.begin() + len, item) - items.begin());
    counted::release(items, kept, len);
    return kept;
}

template <class Array>
int reverse(int len, Array& array, int from, int count) {
    if (!counted::inBounds(len, array, from, count)) return -1;
    const auto first = counted::slots(array).begin() + from;
    std::reverse(first, first + count);
    return len;
}
template <class Array>
int reverse(int len, Array& array, int from = 0) {
    return reverse(len, array, from, counted::rest(len, from));
}

/// A "less than" on two items.
template <class Less, class Array>
concept ItemOrder = std::predicate<Less, ItemOf<Array>, ItemOf<Array>>;

/// Ascending, and not stable.
template <class Array, ItemOrder<Array> Less = std::less<>>
int sort(int len, Array& array, int from, int count, Less comparer = {}) {
    if (!counted::inBounds(len, array, from, count)) return -1;
    const auto first = counted::slots(array).begin() + from;
    std::sort(first, first + count, comparer);
    return len;
}
template <class Array, ItemOrder<Array> Less = std::less<>>
int sort(int len, Array& array, int from, Less comparer = {}) {
    return sort(len, array, from, counted::rest(len, from), comparer);
}
template <class Array, ItemOrder<Array> Less = std::less<>>
int sort(int len, Array& array, Less comparer = {}) {
    return sort(len, array, 0, len, comparer);
}

/// The list's own items, not a copy: writes through it change the list.
template <class T>
std::span<T> internalArray(std::vector<T>& list) {
    return list;
}

}  // namespace velzar::GUtils
