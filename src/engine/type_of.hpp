// Builds the `TypeInfo` of a type from its `VELZAR_FIELDS`. Slow to compile: include it only where types are
// registered.
#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scalar_types.hpp"
#include "engine/scene_object.hpp"
#include "engine/statics.hpp"

namespace velzar {

// Declared ahead because `describe` and the builders below call it, while its definition needs
// those builders.
template <class T>
const TypeInfo& typeOf();

// The result points into `value`, so it must not outlive it.
template <class T>
Value describe(T& value) {
    return {&value, &typeOf<T>()};
}

namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// Indexing has to give the same type as dereferencing `begin()`. A vector passes; a map with
// string keys does not, since it takes no number as an index.
template <class T>
concept Indexed = requires(T list, std::size_t index) {
    { list[index] } -> std::same_as<decltype(*list.begin())>;
};

/// Gives the subclasses their value as a `T`.
template <class T>
class TypedInfo : public TypeInfo {
protected:
    using TypeInfo::TypeInfo;
    // Nothing checks the cast. The pointer must be to a `T` exactly, because a `void*` to some
    // other part of the object would be read as a `T` all the same.
    static T& as(void* value) { return *static_cast<T*>(value); }
    static const T& as(const void* value) { return *static_cast<const T*>(value); }
};

// For types that hold nothing to repoint: answering true makes `copyValue` stop here, without
// looking at any fields the type may have.
template <class T>
class CopiedWhole : public TypedInfo<T> {
public:
    bool assign(void* to, const void* from) const override {
        this->as(to) = this->as(from);
        return true;
    }

protected:
    using TypedInfo<T>::TypedInfo;
};

template <class T>
class ScalarInfo : public CopiedWhole<T> {
public:
    // Goes through a temporary value, so whatever `parse` accepts comes out the way `format`
    // writes it, and what it rejects throws from here.
    std::string normalForm(std::string_view text) const override {
        T value{};
        this->parse(&value, text);
        return this->format(&value);
    }

protected:
    explicit ScalarInfo(std::string typeName) : CopiedWhole<T>(TypeInfo::Kind::scalar, std::move(typeName)) {}
};

template <class E>
class EnumInfo final : public ScalarInfo<E> {
public:
    EnumInfo() : ScalarInfo<E>(readableTypeName(typeid(E))) {
        // An enum without a description still compiles, but its member list stays empty. Values
        // are widened to 64 bits so that one formatter and one parser serve enums of any
        // underlying type.
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([this](auto member) {
                members_.push_back({member.name, static_cast<std::int64_t>(member.value)});
            });
        }
    }
    std::string format(const void* value) const override {
        return formatEnum(members_, static_cast<std::int64_t>(this->as(value)));
    }
    void parse(void* value, std::string_view text) const override {
        this->as(value) = static_cast<E>(parseEnum(members_, this->name, text));
    }
    std::optional<double> number(const void* value) const override { return static_cast<double>(this->as(value)); }

private:
    std::vector<EnumMember> members_;
};

// Named after the type it points to. It leaves `assign` at its default of false, which is what
// sends a reference through `repoint` when it is copied.
template <class Target>
class ReferenceInfo final : public TypeInfo {
public:
    ReferenceInfo() : TypeInfo(Kind::reference, readableTypeName(typeid(Target))) {}
    Entity* targetIn(SceneObject& object) const override {
        if constexpr (std::same_as<Target, SceneObject>) {
            return &object;
        } else {
            // Null when the object has no such component.
            return object.getComponent<Target>();
        }
    }
};

template <class List>
class ListInfo final : public TypedInfo<List> {
public:
    ListInfo() : TypedInfo<List>(TypeInfo::Kind::list, "list") {}
    std::size_t size(const void* value) const override { return this->as(value).size(); }
    Value element(void* value, std::size_t index) const override { return describe(this->as(value)[index]); }
    bool reset(void* value, std::size_t count) const override {
        List& list = this->as(value);
        if constexpr (requires { list.resize(count); }) {
            // Clearing first makes every element a fresh one: resetting {5, 6} to three elements
            // gives {0, 0, 0}, where `resize` alone would give {5, 6, 0}.
            list.clear();
            list.resize(count);
        } else {
            // A list of fixed size can only have its elements put back to their defaults. With
            // four elements, a count of 3 is accepted and leaves four, while a count of 5 returns
            // false.
            list = List{};
        }
        return count <= size(value);
    }
};

template <class Map>
class DictionaryInfo final : public TypedInfo<Map> {
public:
    DictionaryInfo() : TypedInfo<Map>(TypeInfo::Kind::dictionary, "dictionary") {}
    // The keys are copied out, so a caller may add entries while it goes through them.
    std::vector<std::string> keys(const void* value) const override {
        std::vector<std::string> found;
        for (const auto& [key, mapped] : this->as(value)) found.push_back(key);
        return found;
    }
    // `operator[]` inserts a default value for a missing key, so even a lookup can change the map.
    // `copyValue` asks its source only for keys that it has just listed.
    Value entry(void* value, const std::string& key) const override { return describe(this->as(value)[key]); }
};

/// A `std::optional`, or a `shared_ptr`, whose content a clone shares.
template <class Holder, class Content>
class OptionalInfo final : public TypedInfo<Holder> {
    static constexpr bool shared = std::same_as<Holder, std::shared_ptr<Content>>;

public:
    OptionalInfo() : TypedInfo<Holder>(TypeInfo::Kind::optional, "optional") {}
    std::size_t size(const void* value) const override { return this->as(value) ? 1 : 0; }
    Value element(void* value, std::size_t /*index*/) const override { return content(value); }
    Value content(void* value) const override { return this->as(value) ? describe(*this->as(value)) : Value{}; }
    // A count above 1 returns false but still leaves one default element. For a `shared_ptr` that
    // element is a new object, so other holders of the old one keep it unchanged.
    bool reset(void* value, std::size_t count) const override {
        if (count == 0) {
            this->as(value).reset();
        } else if constexpr (shared) {
            this->as(value) = std::make_shared<Content>();
        } else {
            this->as(value).emplace();
        }
        return count <= 1;
    }
    // A `shared_ptr` is copied as a pointer. A `std::optional` answers false, so `copyValue`
    // resets the target and copies the content itself, which lets references inside it be
    // repointed.
    bool assign([[maybe_unused]] void* to, [[maybe_unused]] const void* from) const override {
        if constexpr (shared) this->as(to) = this->as(from);
        return shared;
    }
};

using Locator = std::function<void*(void*)>;

/// Adds the fields of a record that lies at `locate` within the owner.
void addFieldsAt(std::vector<Field>& fields, const TypeInfo& record, const Locator& locate, bool saved);

template <class T, class Member>
void addMember(std::vector<Field>& fields) {
    using Type = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
    // The member pointer is a constant of the type `Member`, so the lambda captures nothing and
    // converts to a plain function pointer.
    void* (*const locate)(void*) = [](void* owner) -> void* { return &(static_cast<T*>(owner)->*Member::pointer); };
    // Only public members are saved. The others can still be found by name, but `copyValue` passes
    // them over.
    constexpr bool saved = (Member::modifiers & boost::describe::mod_public) != 0;
    if constexpr (Record<Type> && requires { requires T::groupsFields; }) {
        // When the owner sets `groupsFields`, the parts of the member are listed under their own
        // names, without the member's. Two such members of one type would therefore clash, which
        // registration reports by throwing.
        addFieldsAt(fields, typeOf<Type>(), locate, saved);
    } else {
        // The address of `typeOf` is stored, not its result: calling it here for a type that
        // contains itself would re-enter the initialisation of a static that is still being built.
        fields.push_back({Member::name, &typeOf<Type>, locate, saved});
    }
}

template <class T, class Base>
void addBase(std::vector<Field>& fields) {
    if constexpr (Record<Base>) {
        // The cast goes by way of `T`, because a base need not start at the same address as the
        // whole object. A base without described members adds nothing.
        void* (*const locate)(void*) = [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); };
        addFieldsAt(fields, typeOf<Base>(), locate, true);
    }
}

template <class T>
class RecordInfo final : public TypeInfo {
    template <template <class...> class List, class... Bases>
    void addBases(List<Bases...> /*bases*/) {
        (addBase<T, typename Bases::type>(fields), ...);
    }
    template <template <class...> class List, class... Members>
    void addMembers(List<Members...> /*members*/) {
        (addMember<T, Members>(fields), ...);
    }

public:
    RecordInfo() : TypeInfo(Kind::record, readableTypeName(typeid(T))) {
        // Bases come first, so inherited fields precede the type's own. They need this step
        // because `describe_members` leaves inherited members out unless asked for them.
        addBases(boost::describe::describe_bases<T, boost::describe::mod_any_access>());
        addMembers(boost::describe::describe_members<T, boost::describe::mod_any_access>());
    }
};

// The declared result of the overload that fits a type is its kind of `TypeInfo`.
template <class T>
ReferenceInfo<T> infoFor(Handle<T>*);
// A type that fits two of these constrained overloads equally well makes the call ambiguous, and
// the assertion in `typeOf` then fails for it.
template <Indexed T>
ListInfo<T> infoFor(T*);
template <class T>
OptionalInfo<std::optional<T>, T> infoFor(std::optional<T>*);
template <class T>
OptionalInfo<std::shared_ptr<T>, T> infoFor(std::shared_ptr<T>*);
template <class T>
    requires std::is_enum_v<T>
EnumInfo<T> infoFor(T*);
// Only string keys fit, since `keys` and `entry` pass them as strings.
template <class T>
    requires std::same_as<typename T::key_type, std::string>
DictionaryInfo<T> infoFor(T*);
template <Record T>
RecordInfo<T> infoFor(T*);

// The locators ignore their owner, as all components of the type share one state. Marking the
// fields unsaved keeps a clone from copying that state onto itself.
template <class... States>
void addStatics(std::vector<Field>& fields, StaticsOf<States...> /*states*/) {
    (addFieldsAt(
         fields, typeOf<States>(), [](void*) -> void* { return &statics<States>(); }, false),
     ...);
}

template <class T>
TypeInfo componentFields() {
    if constexpr (requires { typename T::StaticFields; }) {
        // Works on a copy, so the statics stay out of the shared `typeOf<T>()`, from which
        // subclasses take their inherited fields. Copying to a plain `TypeInfo` loses nothing,
        // because `RecordInfo` overrides no operation.
        TypeInfo type = typeOf<T>();
        addStatics(type.fields, typename T::StaticFields());
        return type;
    } else {
        return typeOf<T>();
    }
}

template <class T>
void registerComponent() {
    static_assert(Record<T>, "a registered component needs its own VELZAR_FIELDS");
    // Static because the component class keeps a pointer to it.
    static const TypeInfo fields = componentFields<T>();
    registerComponentClass(componentClassOf<T>(), fields);
}

}  // namespace detail

// Each type has one table, built on first use and kept at the same address, so pointers to it can
// be stored. Built-in types are tried first, so their own table wins even where an overload of
// `infoFor` would fit.
template <class T>
const TypeInfo& typeOf() {
    if constexpr (detail::BuiltInType<T>) {
        return detail::builtInType<T>();
    } else {
        static_assert(
            requires(T* value) { detail::infoFor(value); }, "VELZAR_FIELDS cannot list a member of this type");
        static const decltype(detail::infoFor(static_cast<T*>(nullptr))) info;
        return info;
    }
}

/// Makes the components known to scene files, cloning and the drive tool. Harmless when repeated.
template <class... Components>
void registerComponents() {
    (detail::registerComponent<Components>(), ...);
}

}  // namespace velzar
