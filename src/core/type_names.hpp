// Short names of run-time types, with which log lines begin, and the plain text of any value.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "core/number_text.hpp"
#include "core/vector_text.hpp"

namespace velzar::GUtils {

/// Without namespace, enclosing class or template arguments.
std::string shortName(const std::type_info& type);

/// The run-time type of an object, or of what a pointer, handle or optional holds. Null for a missing one.
template <class T>
const std::type_info* type(const T& o) {
    if constexpr (std::same_as<T, std::nullopt_t> || std::is_null_pointer_v<T>) {
        return nullptr;
    } else if constexpr (Nullable<T>) {
        const auto* present = presentValue(o);
        return present ? type(*present) : nullptr;
    } else if constexpr (TextLike<T>) {
        return &typeid(std::string);
    } else {
        return &typeid(o);
    }
}

/// "null" for a missing object.
template <class T>
std::string typeName(const T& o) {
    const std::type_info* found = type(o);
    return found ? shortName(*found) : "null";
}

/// "TypeName: ", the start of a log line. Empty for a missing object.
template <class T>
std::string typeNamePref(const T& o) {
    const std::type_info* found = type(o);
    return found ? shortName(*found) + ": " : "";
}

/// A value's own text: a number's digits, a vector's `vectorText`, a class's `toString()`, "name (Type)" for what has a
/// name, and otherwise the name of its type. Empty for a missing value.
template <class T>
std::string textOf(const T& value) {
    if constexpr (std::same_as<T, std::nullopt_t> || std::is_null_pointer_v<T>) {
        return "";
    } else if constexpr (Nullable<T>) {
        const auto* present = presentValue(value);
        return present ? textOf(*present) : "";
    } else if constexpr (TextLike<T>) {
        return std::string(value);
    } else if constexpr (std::same_as<T, bool>) {
        return boolText(value);
    } else if constexpr (std::floating_point<T>) {
        return floatText(static_cast<float>(value));
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Quat>) {
        return vectorText(value);
    } else if constexpr (requires { value.toString(); }) {
        return value.toString();
    } else if constexpr (requires { value.object().name; }) {
        return value.object().name + " (" + typeName(value) + ")";
    } else if constexpr (requires { std::string(value.name); }) {
        return std::string(value.name) + " (" + typeName(value) + ")";
    } else {
        return typeName(value);
    }
}

/// The short name of a caught error's type: "out_of_range". "null" for no error.
std::string errorTypeName(const std::exception_ptr& error);
/// "out_of_range: its message". Empty for no error.
std::string errorText(const std::exception_ptr& error);

}  // namespace velzar::GUtils
