// One way to look at a value that may be missing, whether it is an optional, a pointer or a handle.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

namespace velzar {

/// A text parameter that may be missing. Literals, strings, optional strings and `std::nullopt` all convert to it.
using MaybeText = std::optional<std::string_view>;

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;

template <class T>
concept OptionalLike = std::same_as<T, std::optional<typename T::value_type>>;

/// A smart pointer or a handle.
template <class T>
concept PointerLike = requires(const T& value) { requires std::is_pointer_v<decltype(value.get())>; };

template <class T>
concept Nullable = OptionalLike<T> || PointerLike<T> || (std::is_pointer_v<T> && !TextLike<T>);

/// The address of what `value` holds, or null when it is missing. A plain value holds itself.
template <class T>
auto* presentValue(T& value) {
    using Plain = std::remove_const_t<T>;
    if constexpr (OptionalLike<Plain>) {
        return value ? std::addressof(*value) : nullptr;
    } else if constexpr (PointerLike<Plain>) {
        return value.get();
    } else if constexpr (Nullable<Plain>) {
        return value;
    } else {
        return std::addressof(value);
    }
}

/// The type of what a `T` holds.
template <class T>
using PresentType = std::remove_cvref_t<decltype(*presentValue(std::declval<std::remove_reference_t<T>&>()))>;

}  // namespace velzar
