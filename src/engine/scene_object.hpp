// A named node of the scene: a transform, ordered children and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/maths.hpp"

namespace velzar {

/// Which pose survives a change of parent.
enum class Keep { worldPose, localPose };

/// Made, cloned and destroyed through `scene()`.
class SceneObject final : public Entity {
public:
    std::string name;
    int layer = 0;  ///< 0..31: the bit of a camera's culling mask that shows it.

    // Activity

    bool activeSelf() const { return activeSelf_; }
    /// It and all its ancestors are active, and it is no part of a template.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Hierarchy

    SceneObject* parent() const { return parent_; }
    SceneObject& root();
    const SceneObject& root() const;
    /// Copy it before changing the children while walking them.
    std::span<SceneObject* const> children() const { return children_; }
    /// Becomes the last child, or a root for null. Throws when `newParent` is the object or one of its descendants.
    void setParent(SceneObject* newParent, Keep keep = Keep::worldPose);
    /// True for the object itself too.
    bool isWithin(const SceneObject& ancestor) const;
    /// The first direct child of that name.
    SceneObject* findChild(std::string_view childName) const;
    /// The descendant of that name that is the fewest levels down.
    SceneObject* findDescendant(std::string_view descendantName) const;

    // Local pose

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 value);
    /// Normalises it; all zeros give the identity.
    void setLocalRotation(Quat value);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 value);

    // World pose

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// Exact unless a scaled ancestor shears it.
    Vec3 worldScale() const;
    void setPosition(Vec3 value);
    void setRotation(Quat value);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPose(Vec3 worldPosition, Quat worldRotation);

    Vec3 right() const { return rotation() * axisRight; }
    Vec3 up() const { return rotation() * axisUp; }
    Vec3 forward() const { return rotation() * axisForward; }

    const Mat4& localToWorld() const {
        if (worldStale_) updateWorld();
        return localToWorld_;
    }
    Vec3 transformPoint(Vec3 point) const { return multiplyPoint(localToWorld(), point); }
    /// Rotates and scales.
    Vec3 transformVector(Vec3 vector) const { return multiplyVector(localToWorld(), vector); }
    /// Only rotates.
    Vec3 transformDirection(Vec3 direction) const { return rotation() * direction; }
    Vec3 inverseTransformPoint(Vec3 point) const;
    Vec3 inverseTransformDirection(Vec3 direction) const { return inverted(rotation()) * direction; }

    // Components

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    Component& addComponent(const ComponentClass& componentClass);

    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(componentClassOf<T>()));
    }

    /// The first component that is a `T` or derives from it; null without one.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_) {
            if (T* found = componentCast<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    T& getOrAddComponent() {
        T* found = getComponent<T>();
        return found ? *found : addComponent<T>();
    }

    /// Depth first from the object itself, active or not.
    template <class T>
    T* getComponentInTree() const {
        if (T* found = getComponent<T>()) return found;
        for (const SceneObject* child : children_) {
            if (T* found = child->getComponentInTree<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    void refreshActivity();
    void invalidateWorld();
    void updateWorld() const;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    mutable bool worldStale_ = true;  ///< When set, it is set on all descendants too.

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Quat worldRotation_;
    mutable Mat4 localToWorld_;
};

/// For optional scene references: does nothing when there is no object.
inline void setActive(Handle<SceneObject> object, bool active) {
    if (SceneObject* present = object.get()) present->setActive(active);
}

/// Switches the component's whole object, when there is a component.
template <std::derived_from<Component> T>
void setActive(Handle<T> component, bool active) {
    if (T* present = component.get()) present->object().setActive(active);
}

/// The `T` on an optional scene reference; null when either is missing.
template <class T>
T* componentOf(Handle<SceneObject> object) {
    const SceneObject* present = object.get();
    return present ? present->getComponent<T>() : nullptr;
}

}  // namespace velzar
