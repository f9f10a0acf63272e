// What a camera sees, in the forms that culling and the shaders need.
#pragma once

#include <array>

#include "engine/camera.hpp"

namespace velzar::render {

/// A box in the world: its centre, and the vector from there to a face along each of its axes.
struct OrientedBox {
    Vec3 centre;
    std::array<Vec3, 3> halfAxes;

    static OrientedBox of(const Mat4& localToWorld, Vec3 localCentre, Vec3 halfSize);

    float diagonal() const {
        return 2 * std::sqrt(squaredLength(halfAxes[0]) + squaredLength(halfAxes[1]) + squaredLength(halfAxes[2]));
    }

    /// How far it extends from its centre along a unit direction.
    float reachAlong(Vec3 direction) const {
        return std::abs(dot(halfAxes[0], direction)) + std::abs(dot(halfAxes[1], direction)) +
               std::abs(dot(halfAxes[2], direction));
    }
};

struct View {
    View(const Camera& camera, float targetHeight);

    bool shows(const SceneObject& object) const;
    /// False when the box lies wholly beside the view or behind it, or is not finite.
    bool mayContain(const OrientedBox& box) const;
    /// How much of the view's height something of that size spans. Infinite at the eye, and without perspective.
    float shareOf(float size, float depth) const {
        return depth * heightPerMetre > 0 ? size / (depth * heightPerMetre) : infinity;
    }
    float depthOf(Vec3 point) const { return dot(point - position, forward); }

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec4 viewpoint;  ///< The position, or for an orthographic camera the direction towards it.
    Mat4 toClip;
    float nearClip;
    float farClip;
    int cullingMask;
    float heightPerMetre;  ///< The height of the view a metre ahead; 0 for an orthographic camera.
    float pixelsHigh;
    std::array<Plane, 5> sides;
};

/// The `Frame` block of shaders/common.glsl.
struct FrameUniforms {
    Mat4 toClip;
    Mat4 toSpot;
    Vec4 eye;
    Vec4 fogPlane;
    Vec4 fogColor;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 toFill;
    Vec4 fillColor;
    Vec4 spotColor;
    Vec4 target;

    bool hasSpotLight() const { return spotColor.w > 0; }
};

/// For drawing in pixels from the bottom left of a target of that size.
FrameUniforms flatUniforms(Vec2 targetSize);

}  // namespace velzar::render
