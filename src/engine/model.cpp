/*
 * Finds nodes in a model's tree by name and turns a node's subtree into scene objects, recursing
 * through the children in both cases.
 */
#include "engine/model.hpp"

#include "engine/renderers.hpp"
#include "engine/scene.hpp"

namespace velzar {
namespace {

const ModelNode* findAmong(const std::vector<ModelNode>& nodes, std::string_view name) {
    for (const ModelNode& node : nodes) {
        if (node.name == name) return &node;
    }
    // Descends only after all siblings have failed, so a sibling wins over a node of the same name
    // deeper down.
    for (const ModelNode& node : nodes) {
        if (const ModelNode* found = findAmong(node.children, name)) return found;
    }
    return nullptr;
}

}  // namespace

const ModelNode* Model::find(std::string_view nodeName) const {
    // The root itself is never a match.
    return findAmong(root.children, nodeName);
}

void instantiate(const ModelNode& node, SceneObject& object) {
    if (node.mesh) {
        // Components that the object already has are reused and their mesh and materials replaced.
        object.getOrAddComponent<MeshFilter>().mesh = node.mesh;
        object.getOrAddComponent<MeshRenderer>().materials = node.materials;
    }
    for (const ModelNode& childNode : node.children) {
        SceneObject& child = scene().create(childNode.name, &object);
        child.setLocalPosition(childNode.position);
        child.setLocalRotation(childNode.rotation);
        child.setLocalScale(childNode.scale);
        instantiate(childNode, child);
    }
}

}  // namespace velzar
