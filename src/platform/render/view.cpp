/*
 * Derives once per camera what culling and shading then ask for object after object: axes, clip
 * matrix and bounding planes. The planes face inwards and have unit normals, which mayContain()
 * relies on.
 */
#include "platform/render/view.hpp"

#include <algorithm>

#include "engine/scene_object.hpp"
#include "engine/time.hpp"

namespace velzar::render {
namespace {

// The matrix is indexed by column first, so a row has to be picked out of all four.
Vec4 rowOf(const Mat4& matrix, int row) {
    return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

Plane planeFrom(Vec4 coefficients) {
    const Vec4 unit = coefficients / length(Vec3(coefficients));
    return {Vec3(unit), unit.w};
}

}  // namespace

OrientedBox OrientedBox::of(const Mat4& localToWorld, Vec3 localCentre, Vec3 halfSize) {
    return {
        multiplyPoint(localToWorld, localCentre),
        {Vec3(localToWorld[0]) * halfSize.x, Vec3(localToWorld[1]) * halfSize.y, Vec3(localToWorld[2]) * halfSize.z}};
}

View::View(const Camera& camera, float targetHeight)
    : position(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      viewpoint(camera.orthographic ? Vec4(-forward, 0) : Vec4(position, 1)),
      toClip(camera.projectionMatrix() * camera.viewMatrix()),
      nearClip(camera.nearClip),
      farClip(camera.farClip),
      cullingMask(camera.cullingMask),
      heightPerMetre(camera.orthographic ? 0 : camera.viewSizeAt(1).y),
      pixelsHigh(targetHeight) {
    const Vec4 x = rowOf(toClip, 0);
    const Vec4 y = rowOf(toClip, 1);
    const Vec4 w = rowOf(toClip, 3);
    // A point is inside when -w <= x <= w and likewise for y, which gives four planes. The first
    // drops what lies behind the eye; there is none for the far clip.
    sides = {Plane::through(position, forward), planeFrom(w + x), planeFrom(w - x), planeFrom(w + y), planeFrom(w - y)};
}

bool View::shows(const SceneObject& object) const {
    return (static_cast<unsigned>(cullingMask) >> (object.layer & 31) & 1) != 0;
}

bool View::mayContain(const OrientedBox& box) const {
    // A box near a corner may pass though it is outside, but one that is in view is not lost.
    return std::ranges::all_of(
        sides, [&](const Plane& side) { return side.signedDistance(box.centre) + box.reachAlong(side.normal) >= 0; });
}

FrameUniforms flatUniforms(Vec2 targetSize) {
    FrameUniforms uniforms;
    // Maps 0 to -1 and the full size to 1: in a width of 800, pixel 400 lands on 0.
    uniforms.toClip = composeMatrix({-1, -1, 0}, {}, {2.0f / targetSize, 1});
    uniforms.target = {targetSize, Time::time(), 0};
    return uniforms;
}

}  // namespace velzar::render
