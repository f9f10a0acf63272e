// The scene: it owns every object and runs their components' steps.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.hpp"
#include "engine/statics.hpp"

namespace velzar {

/// Steps run in the order in which the components were added: for a loaded scene the order of its files, a parent
/// before its children, and then clones. A component added during `onFrame` is created and stepped later in the same
/// frame. An exception out of a step is logged, and the frame goes on.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& create(std::string name, SceneObject* parent = nullptr);

    /// An object outside the scene's roots, which is never stepped or drawn. Its clones are ordinary objects.
    SceneObject& createTemplate(std::string name);

    /// A deep copy with the source's name, active flag and local pose. Saved fields are copied, and those that refer
    /// into the source's tree refer into the copy. Throws when a component's type is not registered.
    SceneObject& clone(const SceneObject& source, SceneObject* parent = nullptr);
    /// The same, as a root at the given pose.
    SceneObject& clone(const SceneObject& source, Vec3 position, Quat rotation);

    /// Takes effect at the end of the frame, or at once outside play mode. Harmless when repeated or given nothing.
    void destroy(SceneObject* object);
    void destroy(Component* component);

    std::span<SceneObject* const> roots() const { return roots_; }
    std::span<SceneObject* const> templates() const { return templates_; }
    /// Templates included.
    std::size_t objectCount() const { return objectCount_; }

    /// "Hud/Countdown": a root or a template, then the nearest descendant of each further name.
    SceneObject* find(std::string_view path) const;

    /// The first component of an active object, depth first, that passes the test.
    Component* findActive(bool (*test)(const Component&)) const;

    template <class T>
    T* findActive() const {
        return static_cast<T*>(findActive([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
    }

    /// Every component of exactly this class, active or not, in no particular order.
    std::span<Component* const> instancesOf(const ComponentClass& componentClass) const;

    /// Visits the enabled components of exactly this type on active objects. `visit` must not add or destroy any.
    template <class T, class Visit>
    void forEachActive(Visit&& visit) const {
        for (Component* component : instancesOf(componentClassOf<T>())) {
            if (component->enabled && component->object().activeInHierarchy()) visit(static_cast<T&>(*component));
        }
    }

    /// Puts the steps into the order of the tree, whatever the order in which the components were added.
    void orderStepsByTree();

    // The engine calls these, in this order.

    void runCreateSteps();
    void runFrameSteps();
    void runLateFrameSteps();
    void finishDestruction();

private:
    friend class SceneObject;

    struct Copy {
        const Entity* source;
        Entity* copy;
        bool isComponent;
    };

    std::vector<SceneObject*>& siblingsOf(const SceneObject& object);
    void unlink(const SceneObject& object);
    void adopt(Component& component);
    void release(Component& component);
    SceneObject& copyTree(const SceneObject& source, SceneObject* parent);
    void appendSteps(const SceneObject& object);
    static bool readyToStep(Handle<Component> handle);
    void destroyNow(Entity& entity);
    void announceDestruction(SceneObject& object);
    void deleteTree(SceneObject& object);

    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> templates_;
    std::size_t objectCount_ = 0;
    std::vector<std::vector<Component*>> instances_;  ///< By `ComponentClass::index`.
    std::vector<Handle<Component>> stepped_;
    std::vector<AnyHandle> doomed_;
    bool destroying_ = false;
    std::vector<Copy> copies_;  ///< Of the clone being made; kept for its storage.
};

inline Scene& scene() {
    return statics<Scene>();
}

/// Follows the names of "a/b/c" down from `start`, taking the nearest descendant of each.
SceneObject* findBelow(SceneObject& start, std::string_view path);

}  // namespace velzar
