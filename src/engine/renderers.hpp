// Components that make an object visible in the world.
#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"
#include "engine/text_alignment.hpp"

namespace velzar {

class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;  ///< One for each submesh; the last serves any further ones.
    int sortingOrder = 0;                              ///< Among blended things, a higher one is drawn later.

    /// The first material, or null.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    void setMaterial(std::shared_ptr<Material> first) {
        if (materials.empty()) materials.emplace_back();
        materials.front() = std::move(first);
    }

    VELZAR_FIELDS(Renderer, (Component), (materials, sortingOrder), ())
};

class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    VELZAR_FIELDS(MeshFilter, (Component), (mesh), ())
};

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer final : public Renderer {
    VELZAR_FIELDS(MeshRenderer, (Renderer), (), ())
};

/// The solid meshes of its object and of all below it cast a shadow on the surface under the object's origin.
class ShadowCaster final : public Component {
public:
    Vec2 footprint{1.1f, 2.8f};  ///< The width and length of the soft patch under it, in metres.
    float footprintOffset = 0;   ///< How far ahead of the origin the middle of that patch lies.

    VELZAR_FIELDS(ShadowCaster, (Component), (footprint, footprintOffset), ())
};

/// A picture in its object's xy plane, seen from both sides; unlit and alpha-blended unless it has a material.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Texture> sprite;
    Color color = Colors::white;
    Vec2 size{1, 1};

    VELZAR_FIELDS(SpriteRenderer, (Renderer), (sprite, color, size), ())
};

/// Text in its object's xy plane, read from -z.
class TextMesh final : public Renderer {
public:
    std::string text;
    Color color = Colors::white;
    float characterSize = 1;                          ///< The height of a line, in metres.
    TextAlignment alignment = TextAlignment::center;  ///< Which point of the text lies at the origin.

    VELZAR_FIELDS(TextMesh, (Renderer), (text, color, characterSize, alignment), ())
};

}  // namespace velzar
