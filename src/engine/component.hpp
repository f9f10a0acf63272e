// The base of everything that can be attached to a scene object.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/fields.hpp"
#include "engine/handle.hpp"

namespace velzar {

class SceneObject;
class TypeInfo;
struct ComponentClass;

/// Made by `SceneObject::addComponent`. The steps run only while it is enabled and its object is active.
class Component : public Entity {
public:
    bool enabled = true;

    /// Not available in the constructor.
    SceneObject& object() const { return *object_; }
    bool isActiveAndEnabled() const;

    const ComponentClass& componentClass() const { return *class_; }
    /// The run-time type's name, without its namespace.
    const std::string& typeName() const;

    /// Once, before the first `onFrame`. Fields and references are in place by then.
    virtual void onCreate() {}
    virtual void onFrame() {}
    /// After every component's `onFrame`.
    virtual void onLateFrame() {}
    /// Just before the scene destroys it, active or not. Handles to it and its object still work.
    virtual void onDestroy() {}

    /// What it cannot work without and the scene does not give, a phrase each: "needs a camera for the title screen".
    /// The scene loader asks once every field is read, before any `onCreate`, and refuses a scene with any.
    virtual std::vector<std::string> missingFromScene() const { return {}; }
    /// Whether a scene that gives it does nothing unless one of them runs from the start. The scene loader refuses a
    /// scene in which each that it gives is in a template, on an inactive object or disabled.
    virtual bool neededRunning() const { return false; }
    /// Another component that it works through, and what for: "to draw" in "needs its cameraRenderer to draw".
    struct Reliance {
        const Component* component;
        std::string field;
        std::string purpose;
        /// What the game itself switches on when it is due, and so may start off.
        enum class Switched { nothing, component, object };
        Switched switched = Switched::nothing;
    };
    /// What must run from the start for it to work. The scene loader refuses a scene in which one does not, at the
    /// line that stops it.
    virtual std::vector<Reliance> reliesOn() const { return {}; }

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    std::uint32_t instanceIndex_ = 0;
    bool created_ = false;

    VELZAR_FIELDS(Component, (), (enabled), ())
};

/// What the scene knows about one type of component.
struct ComponentClass {
    ComponentClass(const std::type_info& type, std::unique_ptr<Component> (*factory)(), bool (*test)(const Component&),
                   bool stepped);

    std::string name;
    std::size_t index;  ///< Counts the classes from 0.
    std::unique_ptr<Component> (*make)();
    bool (*includes)(const Component&);  ///< Whether a component is of this type or derived from it.
    bool hasSteps;                       ///< Plain data costs nothing in a frame.
    const TypeInfo* fields = nullptr;    ///< Set by `registerComponents`; loading and cloning need it.
};

template <class T>
ComponentClass& componentClassOf() {
    using Inherited = void (Component::*)();
    constexpr bool plainData = requires {
        { &T::onCreate } -> std::same_as<Inherited>;
        { &T::onFrame } -> std::same_as<Inherited>;
        { &T::onLateFrame } -> std::same_as<Inherited>;
    };
    static ComponentClass theClass(
        typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }, !plainData);
    return theClass;
}

/// The component as a `T`, or null. Cheapest for a final `T`.
template <class T>
T* componentCast(Component& component) {
    if constexpr (std::is_final_v<T>) {
        return &component.componentClass() == &componentClassOf<T>() ? static_cast<T*>(&component) : nullptr;
    } else {
        return dynamic_cast<T*>(&component);
    }
}

/// "velzar::Outer::Inner" gives "Outer::Inner".
std::string readableTypeName(const std::type_info& type);

}  // namespace velzar
