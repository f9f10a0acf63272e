// Finding components and roots in the scene tree. Each gives null when there is nothing to find or nowhere to start.
#pragma once

#include <vector>

#include "engine/scene.hpp"

namespace velzar::GUtils {

inline SceneObject* findTopParent(SceneObject* node) {
    return node ? &node->root() : nullptr;
}
inline SceneObject* recursive_findTopParent(SceneObject* node) {
    return findTopParent(node);
}

inline std::vector<SceneObject*> findTopParents() {
    return {scene().roots().begin(), scene().roots().end()};
}
/// The roots of the scene, and then those of the templates.
inline std::vector<SceneObject*> legacy_findTopParents() {
    std::vector<SceneObject*> roots = findTopParents();
    roots.insert(roots.end(), scene().templates().begin(), scene().templates().end());
    return roots;
}

/// Depth first from `node` itself, active or not.
template <class T>
T* recursive_findComponentOf(const SceneObject* node) {
    return node ? node->getComponentInTree<T>() : nullptr;
}

/// Searches the whole hierarchy that `node` is in.
template <class T>
T* findComponentOf(SceneObject* node = nullptr) {
    return recursive_findComponentOf<T>(findTopParent(node));
}

/// The first `T` on an active object. The engine searches parents before their children, so no ancestor has one.
template <class T>
T* findFirst() {
    return scene().findActive<T>();
}

}  // namespace velzar::GUtils
