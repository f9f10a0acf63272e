// Makes, places, names and destroys the scene objects that show a map. Positions are in world space.
#pragma once

#include <span>
#include <string_view>

#include "world/ground_plane.hpp"
#include "world/map/records.hpp"

namespace velzar::GUtilsMap {

/// An empty object under `mapParent`.
SceneObject& newInstance();
/// A copy of the template under `mapParent`.
SceneObject& newInstance(const SceneObject& prefab);
/// Null for a missing template.
template <std::derived_from<Visual> T>
T* newInstance(const T* prefab) {
    return prefab ? newInstance(prefab->object()).template getComponent<T>() : nullptr;
}

void destroyInstance(SceneObject* instance);
void destroyInstances(std::span<SceneObject* const> instances);
/// Those of the nodes' paths too.
void destroyVisualFromNodes(std::span<Node* const> nodes);
/// Destroys everything under `mapParent`. The records stay.
void clean();

// A new visual is null when there is no provider or no template of its kind.

VisualNode* newNode(Vec3 pos);
inline VisualNode* newNode(Vec2 pos) {
    return newNode(onGround(pos));
}
inline VisualNode* newNode(float x, float y) {
    return newNode(Vec2(x, y));
}
void placeNode(VisualNode& node, Vec3 pos);

VisualPath* newPath(Vec3 pos1, Vec3 pos2);
inline VisualPath* newPath(float x1, float y1, float x2, float y2) {
    return newPath(onGround({x1, y1}), onGround({x2, y2}));
}
/// Lays the bar face up and stretches it between the two.
void placePath(VisualPath& path, Vec3 pos1, Vec3 pos2);

/// At `pos2`.
VisualTransit* newTransit(Vec3 pos1, Vec3 pos2);
/// `percent` runs from 0 at `pos2` to 1 at `pos1`. The marker points to the end with the larger z.
void placeTransit(VisualTransit& transit, Vec3 pos1, Vec3 pos2, float percent);

/// Names the path's visual "end-begin", after its ends' visuals or else their numbers, and "path" without either.
Path* autoname(Path* instance);
/// Does nothing to a visual without a label.
void changeText(VisualWithText& element, std::string_view text);

}  // namespace velzar::GUtilsMap
