// glTF models, read into trees of meshes in our own axes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/material.hpp"
#include "engine/mesh.hpp"

namespace velzar {

class SceneObject;

struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<ModelNode> children;
};

struct Model {
    ModelNode root;  ///< Stands for the file: its children are the top-level nodes.

    /// A node comes before the descendants of its siblings.
    const ModelNode* find(std::string_view nodeName) const;
};

/// Gives the material that replaces a model's material of that name, or null.
using MaterialLookup = std::function<std::shared_ptr<Material>(const std::string& name)>;

/// Reads the bytes of a .glb file. Throws `DataError`, naming `path`.
Model readModel(const std::string& path, std::string_view bytes, const MaterialLookup& lookUp);

/// Gives the object the node's mesh and children, but not its name or pose.
void instantiate(const ModelNode& node, SceneObject& object);

}  // namespace velzar
