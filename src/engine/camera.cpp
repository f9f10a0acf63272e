/*
 * Converts between world space, the view and pixels. The projection and the point conversions all
 * take their extent from `viewSizeAt`, so what is drawn and what is picked agree as long as they
 * keep sharing it. Pixel sizes come from the target texture or the screen at the time of the call.
 */
#include "engine/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene.hpp"
#include "engine/screen.hpp"

namespace velzar {

Vec2 Camera::pixelSize() const {
    return targetTexture ? Vec2(targetTexture->width, targetTexture->height) : screen().size();
}

float Camera::aspect() const {
    const Vec2 pixels = pixelSize();
    // A target without an area counts as square, which avoids a division by zero.
    return pixels.x > 0 && pixels.y > 0 ? pixels.x / pixels.y : 1;
}

Mat4 Camera::viewMatrix() const {
    const Mat4 unturn = composeMatrix(Vec3(), inverted(object().rotation()), Vec3(1));
    const Mat4 toOrigin = composeMatrix(-object().position(), Quat(), Vec3(1));
    // Applied from right to left: move the camera to the origin, undo its turn, then flip z, since
    // the camera looks along +z and eye space along -z.
    return composeMatrix(Vec3(), Quat(), {1, 1, -1}) * unturn * toOrigin;
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = viewSizeAt(nearClip) / 2.0f;
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::viewSizeAt(float distanceAhead) const {
    // With 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77. An
    // orthographic view has the same size at every distance.
    const float halfHeight =
        orthographic ? orthographicSize : distanceAhead * std::tan(fieldOfView * degreesToRadians / 2);
    return Vec2(aspect(), 1) * (2 * halfHeight);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object().inverseTransformDirection(point - object().position());
    const Vec2 view = viewSizeAt(local.z);
    return {0.5f + ratioOrZero(local.x, view.x), 0.5f + ratioOrZero(local.y, view.y), local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec3(pixelSize(), 1);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec2 pixels = pixelSize();
    // At a width of 800, x = 600 gives 0.75 - 0.5, a quarter of the view to the right of its
    // centre.
    const Vec2 fromCentre = Vec2(ratioOrZero(point.x, pixels.x), ratioOrZero(point.y, pixels.y)) - 0.5f;
    return object().position() + object().transformDirection({fromCentre * viewSizeAt(point.z), point.z});
}

Ray Camera::screenToRay(Vec2 pixel) const {
    const Vec3 origin = screenToWorld({pixel, nearClip});
    return {origin, normalized(screenToWorld({pixel, farClip}) - origin)};
}

Camera* mainCamera() {
    Camera* last = nullptr;
    scene().forEachActive<Camera>([&](Camera& camera) {
        // Among equal depths the first one visited stays.
        if (!last || camera.depth > last->depth) last = &camera;
    });
    return last;
}

}  // namespace velzar
