/*
 * Shows map records in the scene by cloning templates, and takes the clones away again. A new
 * visual starts as a template from the provider in the shared `state()`; its clone goes under
 * `mapParent`, and the matching place function then sets its pose. The place functions also serve
 * visuals that exist already, so moving one needs no new clone.
 */
#include "world/map/visuals.hpp"

#include <fmt/core.h>

#include "engine/scene.hpp"
#include "world/map/state.hpp"

namespace velzar::GUtilsMap {
namespace {

constexpr float barWidth = 0.25f;

SceneObject& underMapParent(SceneObject& instance) {
    if (SceneObject* parent = state().mapParent.get()) instance.setParent(parent);
    return instance;
}

template <class T>
T* fromProvider(T* (Provider::*getPrefab)()) {
    Provider* provider = state().provider.get();
    return provider ? newInstance((provider->*getPrefab)()) : nullptr;
}

template <class T>
void destroyVisual(WithVisual<T>& element) {
    // The record's handle is emptied before the object goes, so a path listed by two nodes is
    // destroyed once: the second visit finds null.
    if (const T* visual = std::exchange(element.visual, nullptr).get()) destroyInstance(&visual->object());
}

// Forward is straight down because the templates face -z: their front then looks up, and their y
// axis runs along `direction`.
Quat faceUpAlong(Vec3 direction) {
    return lookRotation(-axisUp, direction);
}

// Ends numbered 3 and 7 without visuals give "7-3". One missing visual sends both ends to their
// numbers, and a negative number counts as none.
std::string nameFromEnds(const Node* begin, const Node* end) {
    if (begin && end) {
        if (begin->visual && end->visual) return end->visual->object().name + "-" + begin->visual->object().name;
        if (begin->i >= 0 && end->i >= 0) return fmt::format("{}-{}", end->i, begin->i);
    }
    return "path";
}

}  // namespace

SceneObject& newInstance() {
    return underMapParent(scene().create(""));
}

SceneObject& newInstance(const SceneObject& prefab) {
    return underMapParent(scene().clone(prefab));
}

void destroyInstance(SceneObject* instance) {
    scene().destroy(instance);
}

void destroyInstances(std::span<SceneObject* const> instances) {
    // Outside play mode each goes at once, with its descendants, and may change the very list that was passed.
    const std::vector<Handle<SceneObject>> doomed(instances.begin(), instances.end());
    for (const Handle<SceneObject> instance : doomed) destroyInstance(instance.get());
}

void destroyVisualFromNodes(std::span<Node* const> nodes) {
    for (Node* node : nodes) {
        destroyVisual(*node);
        for (Path* path : node->paths) destroyVisual(*path);
    }
}

void clean() {
    if (const SceneObject* parent = state().mapParent.get()) destroyInstances(parent->children());
}

VisualNode* newNode(Vec3 pos) {
    VisualNode* node = fromProvider(&Provider::getNodePrefab);
    if (node) placeNode(*node, pos);
    return node;
}

void placeNode(VisualNode& node, Vec3 pos) {
    node.object().setPosition(pos);
}

VisualPath* newPath(Vec3 pos1, Vec3 pos2) {
    VisualPath* path = fromProvider(&Provider::getPathPrefab);
    if (path) placePath(*path, pos1, pos2);
    return path;
}

void placePath(VisualPath& path, Vec3 pos1, Vec3 pos2) {
    const Vec3 direction = pos1 - pos2;
    // The template is one unit long, so the distance serves as the y scale: ends at z 4 and z 0
    // give 4, centred at z 2.
    path.object().setLocalScale({barWidth, length(direction), 1});
    path.object().setPose((pos1 + pos2) * 0.5f, faceUpAlong(direction));
}

VisualTransit* newTransit(Vec3 pos1, Vec3 pos2) {
    VisualTransit* transit = fromProvider(&Provider::getTransitPrefab);
    if (transit) placeTransit(*transit, pos1, pos2, 0);
    return transit;
}

void placeTransit(VisualTransit& transit, Vec3 pos1, Vec3 pos2, float percent) {
    const Vec3 direction = pos1.z > pos2.z ? pos1 - pos2 : pos2 - pos1;
    // With z 8 at `pos1` and 0 at `pos2`, a `percent` of 0.25 gives z 2. Values outside 0..1 run
    // past the ends.
    transit.object().setPose(pos1 * percent + pos2 * (1 - percent), faceUpAlong(direction));
}

Path* autoname(Path* instance) {
    if (instance && instance->visual) instance->visual->object().name = nameFromEnds(instance->begin, instance->end);
    return instance;
}

void changeText(VisualWithText& element, std::string_view text) {
    if (TextMesh* label = element.text.get()) label->text = text;
}

}  // namespace velzar::GUtilsMap
