/*
 * Resolves a dotted path to a typed place in the running scene, then reads it as text or sets it
 * from text. Place does the walking: it starts at the first active component of a type and takes
 * one name after another off the path, choosing by the kind of value it stands on. Values that are
 * no real fields, such as sizes and an object's pose, are copied into the Place, and a write
 * carries the pose back to the object. On top of the readings, holds compares a value with a
 * script's text, as numbers where both sides are numbers.
 */
#include "drive/field_path.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "drive/words.hpp"
#include "engine/scene.hpp"
#include "engine/type_of.hpp"

namespace velzar::drive {
namespace {

using Kind = TypeInfo::Kind;

/// What a scene object answers to when none of its components has the name.
struct ObjectProperties {
    std::string name;
    bool active = false;
    bool activeInHierarchy = false;
    Vec3 position;
    Vec3 rotation;
    Vec3 localPosition;
    Vec3 localRotation;
    Vec3 localScale;
    int childCount = 0;

    static ObjectProperties of(const SceneObject& object) {
        return {object.name,
                object.activeSelf(),
                object.activeInHierarchy(),
                object.position(),
                object.eulerAngles(),
                object.localPosition(),
                object.localEulerAngles(),
                object.localScale(),
                static_cast<int>(object.children().size())};
    }

    /// Only what differs, since the local and the world pose are two views of one thing.
    void applyTo(SceneObject& object) const {
        // The old state is read before anything is set. If a script writes position.x, the copied
        // localPosition is still the old one, and setting it as well would move the object back.
        const ObjectProperties before = of(object);
        object.name = name;
        object.setActive(active);
        if (position != before.position) object.setPosition(position);
        if (rotation != before.rotation) object.setEulerAngles(rotation);
        if (localPosition != before.localPosition) object.setLocalPosition(localPosition);
        if (localRotation != before.localRotation) object.setLocalEulerAngles(localRotation);
        object.setLocalScale(localScale);
    }

    VELZAR_FIELDS(ObjectProperties, (),
                  (name, active, activeInHierarchy, position, rotation, localPosition, localRotation, localScale,
                   childCount),
                  ())
};

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would not end.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// An entity that is no component is taken for a scene object without a check.
SceneObject& objectOf(Entity& entity) {
    auto* component = dynamic_cast<Component*>(&entity);
    return component ? component->object() : static_cast<SceneObject&>(entity);
}

/// The place that a path leads to. It has no value when the path runs into something empty.
class Place {
public:
    // The value can point into this very Place, so a Place must not be copied or moved once built.
    // Without an active component the root handle is empty, and the walk ends with no value at the
    // next name. Optionals are opened on the way, but a last one stays closed, so that a write can
    // empty or fill it.
    explicit Place(std::string_view path) {
        const std::string_view typeName = takeName(path);
        const ComponentClass* type = findComponentClass(typeName);
        if (!type) throw BadScript(fmt::format("there is no component type \"{}\"", typeName));
        root_ = AnyHandle(scene().findActive(type->includes));
        value_ = {&root_, &typeOf<Handle<Component>>()};
        while (value_ && !path.empty()) value_ = member(unwrapped(value_), path);
    }

    // An empty optional has no content and so gives the default reading, "null".
    Reading read() const {
        const Value value = unwrapped(value_);
        if (!value) return {};
        return {replaced(text(value), "\n", "\\n"), value.type->number(value.data), value.type};
    }

    void write(const std::string& text) {
        if (!value_) throw BadScript("the path leads to nothing");
        if (isDerived()) throw BadScript("this value can only be read");
        if (value_.type->kind == Kind::optional && text == "null") {
            value_.type->reset(value_.data, 0);
            return;
        }
        // An empty optional has nothing to parse into, so it gets a content first.
        if (value_.type->kind == Kind::optional && !unwrapped(value_)) value_.type->reset(value_.data, 1);
        const Value value = unwrapped(value_);
        if (value.type->kind == Kind::reference) {
            writeReference(value, text);
        } else {
            value.type->parse(value.data, text);
        }
        // Set only when the path led to the object's own properties. What was written until here
        // is just the copy.
        if (object_) properties_.applyTo(*object_);
    }

private:
    // Of "a.b" it returns "a" and leaves "b". The last name has no dot behind it, so the length to
    // remove is capped at what is there.
    static std::string_view takeName(std::string_view& path) {
        const std::string_view name = path.substr(0, path.find('.'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        return name;
    }

    // Told by address, as these are copies held in the Place. A write to them would reach nothing
    // in the game.
    bool isDerived() const {
        return value_.data == &size_ || value_.data == &properties_.childCount ||
               value_.data == &properties_.activeInHierarchy;
    }

    static Value unwrapped(Value value) {
        return value && value.type->kind == Kind::optional ? value.type->content(value.data) : value;
    }

    static std::string text(Value value) {
        if (value.type->kind == Kind::list) return fmt::format("list of {}", value.type->size(value.data));
        if (value.type->kind != Kind::reference) return value.type->format(value.data);
        Entity* target = static_cast<AnyHandle*>(value.data)->entity();
        return target ? objectOf(*target).name : "null";
    }

    // The text names a scene object, and the reference's type picks the fitting target in it. An
    // object without such a target is an error and does not clear the reference. Only "null" does
    // that.
    static void writeReference(Value value, const std::string& path) {
        SceneObject* object = scene().find(path);
        const AnyHandle handle(object ? value.type->targetIn(*object) : nullptr);
        if (!handle && path != "null") throw BadScript(fmt::format("\"{}\" is no {}", path, value.type->name));
        *static_cast<AnyHandle*>(value.data) = handle;
    }

    /// Takes the member's name off `path`.
    Value member(Value owner, std::string_view& path) {
        if (!owner) return {};
        // Dictionaries and assets get the whole path: a key may span several names, and an asset
        // may pass the path on to its content. The others take exactly one name.
        switch (owner.type->kind) {
            case Kind::reference: return entityMember(static_cast<AnyHandle*>(owner.data)->entity(), takeName(path));
            case Kind::list: return listMember(owner, takeName(path));
            case Kind::asset: return assetMember(owner, path);
            case Kind::dictionary: return dictionaryMember(owner, path);
            default: return field(owner, takeName(path), owner.type->name);
        }
    }

    static Value field(Value owner, std::string_view name, std::string_view ownerName) {
        const Value found = owner.type->field(owner.data, name);
        if (!found) throw BadScript(fmt::format("{} has no field \"{}\"", ownerName, name));
        return found;
    }

    // An index past the end gives no value, so it reads as "null": of 3 elements, 2 is the last
    // and 3 is empty. A negative index or a word other than "size" throws, as it does not fit the
    // unsigned number.
    Value listMember(Value list, std::string_view name) {
        size_ = list.type->size(list.data);
        if (name == "size") return describe(size_);
        const auto index = Words::number<std::size_t>(name);
        return index < size_ ? list.type->element(list.data, index) : Value();
    }

    /// A key can hold dots, so the longest one that the path begins with is meant.
    Value dictionaryMember(Value dictionary, std::string_view& path) {
        const std::vector<std::string> keys = dictionary.type->keys(dictionary.data);
        // With the keys "a" and "a.b", the path "a.b.c" is tried whole, then as "a.b", which fits
        // and leaves "c". A key named "size" wins over the count. An unknown key gives no value
        // and does not throw.
        for (std::size_t end = path.size(); end != 0 && end != std::string_view::npos; end = path.rfind('.', end - 1)) {
            const std::string key(path.substr(0, end));
            if (std::ranges::count(keys, key) == 0) continue;
            path.remove_prefix(std::min(end + 1, path.size()));
            return dictionary.type->entry(dictionary.data, key);
        }
        size_ = keys.size();
        return takeName(path) == "size" ? describe(size_) : Value();
    }

    Value assetMember(Value asset, std::string_view& path) {
        // A loaded content answers in place of its asset. Without one, an empty asset ends the
        // walk, and any other is asked for its own fields.
        if (const Value content = asset.type->content(asset.data)) return member(content, path);
        return text(asset) == "null" ? Value() : field(asset, takeName(path), asset.type->name);
    }

    // The component itself is asked first, then all components of its object in their order, then
    // the object's properties. So a component's field called "name" hides the name of the object.
    // Only the last step throws for an unknown name.
    Value entityMember(Entity* entity, std::string_view name) {
        if (!entity) return {};
        auto* own = dynamic_cast<Component*>(entity);
        if (const Value found = own ? findField(*own, name) : Value()) return found;

        SceneObject& object = objectOf(*entity);
        for (const auto& component : object.components()) {
            if (const Value found = findField(*component, name)) return found;
        }
        object_ = &object;
        properties_ = ObjectProperties::of(object);
        return field(describe(properties_), name, own ? own->typeName() : object.name);
    }

    Value value_;
    // What `value_` points to when it is not a field.
    AnyHandle root_;
    // The count is copied here, so that the value has something to point to.
    std::uint64_t size_ = 0;
    ObjectProperties properties_;
    SceneObject* object_ = nullptr;
};

template <class T>
bool compare(const T& left, std::string_view comparison, const T& right) {
    if (comparison == "==") return left == right;
    if (comparison == "!=") return left != right;
    if (comparison == "<") return left < right;
    if (comparison == "<=") return left <= right;
    if (comparison == ">") return left > right;
    if (comparison == ">=") return left >= right;
    throw BadScript(fmt::format("\"{}\" is no comparison", comparison));
}

/// As the field would be printed if it had that value.
std::string normalForm(const Reading& field, std::string_view text) {
    try {
        // "null" stays as it is, because an empty value reads as that word whatever its type.
        return field.type && text != "null" ? field.type->normalForm(text) : std::string(text);
    } catch (const ValueError& error) {
        throw BadScript(error.what());
    }
}

}  // namespace

Reading readPath(std::string_view path) {
    return Place(path).read();
}

void writePath(std::string_view path, std::string_view text) {
    try {
        // Undoes what read does to line breaks, since a command has to fit on one line.
        Place(path).write(replaced(std::string(text), "\\n", "\n"));
    } catch (const std::runtime_error& error) {
        // A text that does not parse thus counts as a mistake in the script, and ends with its
        // exit status. A BadScript from the Place keeps its words.
        throw BadScript(error.what());
    }
}

bool holds(const Reading& actual, std::string_view comparison, std::string_view expected) {
    if (comparison == "contains") {
        if (expected.empty()) throw BadScript("every text contains the empty one");
        // An empty value has no type and contains nothing, not even "null".
        return actual.type && actual.text.find(expected) != std::string::npos;
    }

    std::optional<double> wanted = toNumber<double>(expected);
    // A float field holding 0.1 widens to a double slightly off 0.1, so == would fail against the
    // text read as a double. Reading the text as a float first gives both sides the same rounding.
    if (const auto single = toNumber<float>(expected); single && actual.type == &typeOf<float>()) wanted = single;
    if (actual.number && wanted) return compare(*actual.number, comparison, *wanted);
    // A reading of "null" becomes not-a-number here, which makes all four order comparisons false.
    // An expected text that is no number throws.
    if (comparison.starts_with('<') || comparison.starts_with('>')) {
        // Only numbers have an order, so this fails rather than pass by the alphabet.
        return compare(toNumber<double>(actual.text).value_or(notANumber), comparison, Words::number<double>(expected));
    }
    // A script cannot write the blanks at the ends of a text.
    return compare(std::string(trimmed(actual.text)), comparison, normalForm(actual, expected));
}

}  // namespace velzar::drive
