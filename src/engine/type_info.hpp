// Run-time access to the fields that `VELZAR_FIELDS` declares.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"

namespace velzar {

class TypeInfo;

/// A value of any described type. It does not own it.
struct Value {
    void* data = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return data != nullptr; }
};

struct Field {
    std::string_view name;
    const TypeInfo& (*type)();  ///< Late, since a struct can hold a list of itself.
    std::function<void*(void* owner)> locate;
    bool saved = true;

    Value in(void* owner) const { return {locate(owner), &type()}; }
};

/// A text that is no value of the type, or a name that is no field of it.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Each kind answers its own group of operations.
class TypeInfo {
public:
    enum class Kind { scalar, asset, reference, record, list, dictionary, optional };

    TypeInfo(Kind typeKind, std::string typeName) : kind(typeKind), name(std::move(typeName)) {}
    virtual ~TypeInfo() = default;

    Kind kind;
    std::string name;
    std::vector<Field> fields;  ///< Of a record, and of scalars with parts, such as a vector.

    /// No data when there is no such field.
    Value field(void* owner, std::string_view fieldName) const;

    // Scalars and assets. A vector reads "x,y,z" and an asset is its path.
    virtual std::string format(const void* /*value*/) const { return name; }
    /// Throws `ValueError`, or `DataError` for an asset.
    virtual void parse(void* value, std::string_view text) const;
    /// How a scalar with that value is formatted: "1.0, 2,3" gives "1,2,3". Throws `ValueError`.
    virtual std::string normalForm(std::string_view text) const { return std::string(text); }
    /// Nothing for a value that is no single number. Flags and enums are numbers too.
    virtual std::optional<double> number(const void* /*value*/) const { return std::nullopt; }

    /// Copies the value whole. False when it has to be copied part by part.
    virtual bool assign(void* /*to*/, const void* /*from*/) const { return false; }

    // References. The value is an `AnyHandle`.
    /// What a reference to that object points to: the object, or its first fitting component, or nothing.
    virtual Entity* targetIn(SceneObject& /*object*/) const { return nullptr; }

    // Lists, and optional values as lists of at most one.
    virtual std::size_t size(const void* /*value*/) const { return 0; }
    /// Leaves that many default elements. False when the type cannot have that size.
    virtual bool reset(void* /*value*/, std::size_t /*count*/) const { return false; }
    virtual Value element(void* /*value*/, std::size_t /*index*/) const { return {}; }

    // Dictionaries.
    virtual std::vector<std::string> keys(const void* /*value*/) const { return {}; }
    /// Adds the key when it is missing.
    virtual Value entry(void* /*value*/, const std::string& /*key*/) const { return {}; }

    // Optional values and assets.
    /// What it holds, or no data.
    virtual Value content(void* /*value*/) const { return {}; }
};

/// Copies the saved fields of one value to another of its type, passing every reference through `repoint`.
void copyValue(Value to, const void* from, const std::function<Entity*(Entity*)>& repoint);

/// The component with the table of its run-time type. Throws when that type is not registered.
Value valueOf(Component& component);

/// A field of a component by its flat name; no data when there is none.
Value findField(Component& component, std::string_view name);

/// Null for a type that is not registered.
const ComponentClass* findComponentClass(std::string_view name);

namespace detail {
void registerComponentClass(ComponentClass& componentClass, const TypeInfo& fields);
}

}  // namespace velzar
