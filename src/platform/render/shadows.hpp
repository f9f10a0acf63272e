// The shadows of `ShadowCaster`s, laid flat on the surface under each. Unlike a shadow map this costs nothing for the
// pixels that lie in the sun.
#pragma once

#include <span>

#include "engine/lighting.hpp"
#include "platform/render/mesh_instance.hpp"

namespace velzar::render {

class Shadows {
public:
    /// `softDisc` is white, and fades out from its centre.
    explicit Shadows(Texture& softDisc);

    void add(DrawList& list, const View& view, const Light* sun, std::span<const MeshInstance> meshes) const;

    Brush patchBrush() const { return {.material = &material_, .texture = &softDisc_}; }
    Brush silhouetteBrush() const { return {.material = &material_, .oncePerPixel = true}; }

private:
    struct Projection {
        Plane ground;
        Vec3 toSun;
        Color32 color;
    };

    void addSilhouette(DrawList& list, const SceneObject& object, const Projection& projection) const;

    Material material_;
    Texture& softDisc_;
};

}  // namespace velzar::render
