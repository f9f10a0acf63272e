// A mesh that stands in the scene in this frame.
#pragma once

#include <algorithm>

#include "engine/renderers.hpp"
#include "platform/render/prepared_mesh.hpp"
#include "platform/render/view.hpp"

namespace velzar::render {

struct MeshInstance {
    const MeshRenderer* renderer;
    const PreparedMesh* mesh;
    OrientedBox box;

    /// Null when that part is not drawn.
    const Material* materialOf(std::size_t part) const {
        const auto& materials = renderer->materials;
        return materials.empty() ? nullptr : materials[std::min(part, materials.size() - 1)].get();
    }
};

/// Whether things of this material hide what is behind them.
inline bool isSolid(const Material& material) {
    return !material.background && (material.blend == Blend::opaque || material.blend == Blend::cutout);
}

/// Whether the texture is in any of its slots.
inline bool shows(const Material& material, const Texture& texture) {
    return std::ranges::any_of(material.textures, [&](const auto& slot) { return slot.second.get() == &texture; });
}

}  // namespace velzar::render
