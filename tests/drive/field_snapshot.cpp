/*
 * Flattens a described value into text leaves keyed by path, and compares two such texts as
 * numbers. readFields chooses by the kind of the value's type and calls itself for the parts of
 * records, lists, dictionaries and optionals, until it reaches a scalar, an asset, a reference or
 * null. The calls share the caller's map, which is never cleared here, so several values can be
 * gathered under different paths, and a path written twice keeps the later leaf.
 */
#include "field_snapshot.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include <fmt/core.h>

#include "core/strings.hpp"
#include "drive/words.hpp"
#include "engine/scene_object.hpp"

namespace velzar::drive {
namespace {

using Kind = TypeInfo::Kind;

bool isFloatingPoint(const TypeInfo& type) {
    // Matched by the name in the type's description: a floating-point type under another name
    // would not be marked as settling.
    static const std::set<std::string_view> names = {
        "number", "vector of 2", "vector of 3", "vector of 4", "colour", "rotation (pitch, yaw, roll)", "rectangle"};
    return names.contains(type.name);
}

std::string pathOf(const SceneObject& object) {
    // Siblings of the same name give the same path, so the text does not tell them apart.
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name : object.name;
}

/// A null reference, or a list or dictionary without entries.
bool isEmpty(Value value) {
    if (!value) return true;
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case Kind::reference: return static_cast<AnyHandle*>(value.data)->entity() == nullptr;
        case Kind::list: return type.size(value.data) == 0;
        case Kind::dictionary: return type.keys(value.data).empty();
        case Kind::optional: return isEmpty(type.content(value.data));
        // A record is never empty, even when all its fields are null.
        default: return false;
    }
}

/// Empty for a text that is not all numbers.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    for (const std::string_view part : GUtils::splitViews(text, ',')) {
        const std::optional<float> number = toNumber<float>(part);
        // One bad part drops the numbers before it too: "1,x" gives no numbers, not one.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void readFields(Value value, const std::string& path, Fields& fields) {
    if (!value) {
        fields[path] = {"null"};
        return;
    }
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case Kind::scalar: fields[path] = {type.format(value.data), isFloatingPoint(type)}; break;
        case Kind::asset: fields[path] = {type.format(value.data)}; break;
        case Kind::reference: {
            // The handle may hold a component or an object; a component stands for the object it
            // sits on. A null target passes through both casts as null, reads as "null" and gets
            // no ".active" leaf.
            const Entity* target = static_cast<AnyHandle*>(value.data)->entity();
            const auto* component = dynamic_cast<const Component*>(target);
            const auto* object = component ? &component->object() : dynamic_cast<const SceneObject*>(target);
            fields[path] = {object ? pathOf(*object) : "null"};
            if (object) fields[path + ".active"] = {object->activeSelf() ? "1" : "0", true};
            break;
        }
        case Kind::record:
            for (const Field& field : type.fields) {
                readFields(field.in(value.data), path + "." + std::string(field.name), fields);
            }
            break;
        case Kind::list:
            // The size counts the empty elements too, and the others keep their index: three
            // elements with only the last one full give ".size" 3 and leaves under ".2".
            fields[path + ".size"] = {std::to_string(type.size(value.data))};
            // The road has thousands of slots, most of them empty at any time. An empty element is left out, so that a
            // full one in the other game stands against none.
            for (std::size_t i = 0; i < type.size(value.data); ++i) {
                const Value element = type.element(value.data, i);
                if (!isEmpty(element)) readFields(element, fmt::format("{}.{}", path, i), fields);
            }
            break;
        case Kind::dictionary:
            fields[path + ".size"] = {std::to_string(type.keys(value.data).size())};
            for (const std::string& key : type.keys(value.data)) {
                readFields(type.entry(value.data, key), path + "." + key, fields);
            }
            break;
        // An optional adds no step to the path.
        case Kind::optional: readFields(type.content(value.data), path, fields); break;
    }
}

bool nearlyEqual(const std::string& a, const std::string& b) {
    const std::vector<float> left = numbersIn(a);
    const std::vector<float> right = numbersIn(b);
    // Equal lengths also keep the index within `right` below.
    if (left.empty() || left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // 2000 and 2001 have the scale 2001 and may differ by 2.001; 0 and 0.0005 have the scale 1
        // and may differ by 0.001.
        const float scale = std::max({1.0f, std::abs(left[i]), std::abs(right[i])});
        // The negated <= makes a difference that is NaN count as unequal, where a plain > would
        // let it pass.
        if (!(std::abs(left[i] - right[i]) <= 1e-3f * scale)) return false;
    }
    return true;
}

}  // namespace velzar::drive
