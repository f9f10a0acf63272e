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

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

SceneObject& objectOf(Entity& entity) {
    auto* component = dynamic_cast<Component*>(&entity);
    return component ? component->object() : static_cast<SceneObject&>(entity);
}

/// The place that a path leads to. It has no value when the path runs into something empty.
class Place {
public:
    explicit Place(std::string_view path) {
        const std::string_view typeName = takeName(path);
        const ComponentClass* type = findComponentClass(typeName);
        if (!type) throw BadScript(fmt::format("there is no component type \"{}\"", typeName));
        root_ = AnyHandle(scene().findActive(type->includes));
        value_ = {&root_, &typeOf<Handle<Component>>()};
        while (value_ && !path.empty()) value_ = member(unwrapped(value_), takeName(path));
    }

    Reading read() const {
        const Value value = unwrapped(value_);
        if (!value) return {};
        return {replaced(text(value), "\n", "\\n"), value.type->number(value.data), value.type == &typeOf<float>()};
    }

    void write(const std::string& text) {
        if (!value_) throw FailedCheck("the path runs into an empty reference");
        if (value_.type->kind == Kind::optional && !unwrapped(value_)) value_.type->reset(value_.data, 1);
        const Value value = unwrapped(value_);
        if (value.type->kind == Kind::reference) {
            writeReference(value, text);
        } else {
            value.type->parse(value.data, text);
        }
        if (object_) properties_.applyTo(*object_);
    }

private:
    static std::string_view takeName(std::string_view& path) {
        const std::string_view name = path.substr(0, path.find('.'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        return name;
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

    static void writeReference(Value value, const std::string& path) {
        SceneObject* object = scene().find(path);
        const AnyHandle handle(object ? value.type->targetIn(*object) : nullptr);
        if (!handle && path != "null") throw BadScript(fmt::format("\"{}\" is no {}", path, value.type->name));
        *static_cast<AnyHandle*>(value.data) = handle;
    }

    Value member(Value owner, std::string_view name) {
        if (!owner) return {};
        switch (owner.type->kind) {
            case Kind::reference: return entityMember(static_cast<AnyHandle*>(owner.data)->entity(), name);
            case Kind::list: return listMember(owner, name);
            case Kind::asset: return member(owner.type->content(owner.data), name);
            case Kind::dictionary:
                if (std::ranges::count(owner.type->keys(owner.data), name) == 0) return {};
                return owner.type->entry(owner.data, std::string(name));
            default: return field(owner, name, owner.type->name);
        }
    }

    static Value field(Value owner, std::string_view name, std::string_view ownerName) {
        const Value found = owner.type->field(owner.data, name);
        if (!found) throw BadScript(fmt::format("{} has no field \"{}\"", ownerName, name));
        return found;
    }

    Value listMember(Value list, std::string_view name) {
        listSize_ = list.type->size(list.data);
        if (name == "size") return describe(listSize_);
        const auto index = Words::number<std::size_t>(name);
        return index < listSize_ ? list.type->element(list.data, index) : Value();
    }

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
    std::uint64_t listSize_ = 0;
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

/// "1.0, 2,3" gives "1,2,3", as a vector is printed. Any other text stays as it is.
std::string canonical(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return std::string(text);
    std::string numbers;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::optional<float> number = toNumber<float>(trimmed(text.substr(start, end - start)));
        if (!number) return std::string(text);
        numbers += fmt::format("{}{}", start == 0 ? "" : ",", *number + 0.0f);  // Adding 0 turns -0 into 0.
        start = end + 1;
    }
    return numbers;
}

}  // namespace

Reading readPath(std::string_view path) {
    return Place(path).read();
}

void writePath(std::string_view path, std::string_view text) {
    try {
        Place(path).write(replaced(std::string(text), "\\n", "\n"));
    } catch (const ValueError& error) {
        throw BadScript(error.what());
    }
}

bool holds(const Reading& actual, std::string_view comparison, std::string_view expected) {
    if (comparison == "contains") return actual.text.find(expected) != std::string::npos;

    std::optional<double> wanted = toNumber<double>(expected);
    if (actual.isFloat) wanted = toNumber<float>(expected);
    if (actual.number && wanted) return compare(*actual.number, comparison, *wanted);
    if (comparison.starts_with('<') || comparison.starts_with('>')) {
        // Only numbers have an order, so this fails rather than pass by the alphabet.
        return compare(toNumber<double>(actual.text).value_or(notANumber), comparison, Words::number<double>(expected));
    }
    return compare(canonical(actual.text), comparison, canonical(expected));
}

}  // namespace velzar::drive
