/*
 * Finds described fields by name, copies values through their `TypeInfo` and keeps the table of
 * component classes by name. A class receives its fields at registration; until then `valueOf`,
 * and `findField` which relies on it, throw. `copyValue` walks a value recursively, and the
 * answers of its type decide how deep it goes.
 */
#include "engine/type_info.hpp"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/type_of.hpp"

namespace velzar {
namespace {

/// Types do not change while the program runs, so this is not among the statics that are reset.
std::map<std::string, const ComponentClass*, std::less<>>& registeredClasses() {
    static std::map<std::string, const ComponentClass*, std::less<>> classes;
    return classes;
}

void requireDistinctNames(const TypeInfo& type) {
    for (auto field = type.fields.begin(); field != type.fields.end(); ++field) {
        // The search covers only the fields before this one, so reaching `field` itself means that
        // the name is new.
        if (std::ranges::find(type.fields.begin(), field, field->name, &Field::name) != field) {
            throw std::logic_error(fmt::format("{} has two fields named \"{}\"", type.name, field->name));
        }
    }
}

}  // namespace

Value TypeInfo::field(void* owner, std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? Value() : found->in(owner);
}

void TypeInfo::parse(void* /*value*/, std::string_view text) const {
    throw ValueError(fmt::format("\"{}\" is no {}", text, name));
}

void copyValue(Value to, const void* from, const std::function<Entity*(Entity*)>& repoint) {
    const TypeInfo& type = *to.type;
    // Scalars and shared pointers end here. A reference answers false, so that it reaches
    // `repoint` below instead of keeping the source's target.
    if (type.assign(to.data, from)) return;
    // The accessors serve readers and writers alike; the source is only read.
    void* source = const_cast<void*>(from);

    if (type.kind == TypeInfo::Kind::reference) {
        *static_cast<AnyHandle*>(to.data) = AnyHandle(repoint(static_cast<const AnyHandle*>(from)->entity()));
        return;
    }
    for (const Field& field : type.fields) {
        if (field.saved) copyValue(field.in(to.data), field.locate(source), repoint);
    }
    // Harmless for a record: by default the size is 0 and there are no keys, so both loops are
    // skipped.
    const std::size_t count = type.size(from);
    type.reset(to.data, count);
    for (std::size_t i = 0; i < count; ++i) copyValue(type.element(to.data, i), type.element(source, i).data, repoint);
    for (const std::string& key : type.keys(from))
        copyValue(type.entry(to.data, key), type.entry(source, key).data, repoint);
}

Value valueOf(Component& component) {
    const TypeInfo* fields = component.componentClass().fields;
    if (!fields) throw std::logic_error("the component type " + component.typeName() + " is not registered");
    // The locators cast a `void*` straight to the registered type, so they need the address of the
    // whole object, which its `Component` part need not share.
    return {dynamic_cast<void*>(&component), fields};
}

Value findField(Component& component, std::string_view name) {
    const Value whole = valueOf(component);
    return whole.type->field(whole.data, name);
}

const ComponentClass* findComponentClass(std::string_view name) {
    const auto found = registeredClasses().find(name);
    return found == registeredClasses().end() ? nullptr : found->second;
}

void detail::registerComponentClass(ComponentClass& componentClass, const TypeInfo& fields) {
    // The names are checked before anything is stored, so a throw leaves the class unregistered.
    if (componentClass.fields) return;
    requireDistinctNames(fields);
    componentClass.fields = &fields;
    registeredClasses()[componentClass.name] = &componentClass;
}

void detail::addFieldsAt(std::vector<Field>& fields, const TypeInfo& record, const Locator& locate, bool saved) {
    for (const Field& field : record.fields) {
        // The outer locator runs first, to find the record within the owner; the inner one then
        // finds the field within that record. Both are captured by copy, so the field does not
        // depend on the arguments' lifetime.
        const auto locateField = [locate, inner = field.locate](void* owner) { return inner(locate(owner)); };
        fields.push_back({field.name, field.type, locateField, saved && field.saved});
    }
}

}  // namespace velzar
