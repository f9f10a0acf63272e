// Small components and helpers around the road.
#pragma once

#include "engine/material.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

class VEdevodovAbstract : public Component {
    VELZAR_FIELDS(VEdevodovAbstract, (Component), (), ())
};

class VEdevodov3D : public VEdevodovAbstract {
    VELZAR_FIELDS(VEdevodov3D, (VEdevodovAbstract), (), ())
};

/// Marks an area's two auxiliary objects, so that they are removed with its slides.
class VEdevodov3DAreaTransform final : public Component {
    VELZAR_FIELDS(VEdevodov3DAreaTransform, (Component), (), ())
};

/// Alpha accessors. Only a material's alpha can be set, and none can be read.
namespace GQuery {

inline float alpha(const SceneObject* /*obj*/) {
    return 0;
}
inline SceneObject* alpha(SceneObject* obj, float /*value*/) {
    return obj;
}
inline float alpha(const Material* /*obj*/) {
    return 0;
}
inline Material* alpha(Material* obj, float value) {
    if (!obj) return obj;
    Color color = obj->color();
    color.a = value;
    obj->setColor(color);
    return obj;
}

}  // namespace GQuery
}  // namespace velzar
