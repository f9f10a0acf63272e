/*
 * Stores the viewer's place as decimals and measures squared distances from it, so limits can be
 * compared without a square root.
 */
#include "world/sector/camera.hpp"

#include "engine/scene_object.hpp"

namespace velzar::GUtilsSector {

void Camera::takePosition() {
    if (!camera) return;
    const Vec3 position = camera->object().position();
    x = Decimal(position.x);
    y = Decimal(position.y);
    z = Decimal(position.z);
}

float Camera::sqrDistanceTo(const Decimal& toX, const Decimal& toY, const Decimal& toZ) const {
    const float dx = (toX - x).toFloat();
    const float dy = (toY - y).toFloat();
    const float dz = (toZ - z).toFloat();
    return dy * dy + dx * dx + dz * dz;
}

Camera createCamera(velzar::Camera* camera) {
    Camera viewer;
    // Must come before takePosition, which leaves the coordinates alone when there is no camera.
    viewer.camera = camera;
    viewer.takePosition();
    return viewer;
}

}  // namespace velzar::GUtilsSector
