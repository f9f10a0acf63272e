/*
 * Turns a rider's road-space position and rotation into a world pose, and works out its footprint.
 * The frame steps call `update`, which asks the area for the road's transform and then either
 * poses the object or parks it at `hidePosition`. The footprint is separate: the base rectangle is
 * kept beside a transformed one, and a flag decides which of them is in use.
 */
#include "race/actor.hpp"

#include "core/wraps.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

/// The box around a footprint that is centred on the rider and turned by the yaw.
Rect turnedFootprint(Rect base, float yaw) {
    // The box is the same after half a turn, and for an angle as for its mirror image, so 120
    // degrees becomes 60 and neither c nor s is negative. At 90 degrees a centred box of 1.5 by
    // 3.8 becomes 3.8 by 1.5.
    float angle = GUtils::wrapf(yaw * degreesToRadians, pi);
    if (angle > pi / 2) angle = pi - angle;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {base.x * c + base.y * s, base.y * c + base.x * s, base.width * c + base.height * s,
            base.height * c + base.width * s};
}

/// In (-pi, pi].
float signedRadians(float degrees) {
    const float angle = GUtils::wrapf(degrees * degreesToRadians, VEdevodovActor::PI2);
    return angle > pi ? angle - VEdevodovActor::PI2 : angle;
}

}  // namespace

std::optional<RoadTransform> roadTransformAt(const VEdevodov3DArea* road, Vec3 roadPosition) {
    RoadTransform found;
    if (!road || !road->calculateActorTransform(roadPosition, found.position, found.rotation, found.eulerRotation)) {
        return std::nullopt;
    }
    return found;
}

void GActor::onFrame() {
    Log::info("GActor");
}

void VEdevodovActor::onFrame() {
    if (autoUpdate) update();
}

void VEdevodovActor::onLateFrame() {
    if (autoLateUpdate) update();
}

void VEdevodovActor::update() {
    // A hidden rider keeps trying, because the road may be laid out under it while it stands still.
    if (isVisible && nearlyEqual(position, lastPosition) && nearlyEqual(rotation, lastRotation)) return;
    update(position, rotation);
    // Only this overload records the placement. After a direct call of the other one with a
    // different place, a visible rider stays there until its own position or rotation changes.
    lastPosition = position;
    lastRotation = rotation;
}

void VEdevodovActor::update(Vec3 roadPosition, Vec3 roadRotation) {
    const auto road = roadTransformAt(roadPosition);
    isVisible = road.has_value();
    if (!road) {
        hide();
        return;
    }
    object().setPose(road->position, road->rotation * fromEuler(roadRotation));
    areaEulerRotation = road->eulerRotation;
}

std::optional<RoadTransform> VEdevodovActor::roadTransformAt(Vec3 roadPosition) const {
    return velzar::roadTransformAt(getArea(), roadPosition);
}

void VEdevodovActor::hide() {
    object().setPosition(hidePosition);
}

VEdevodov3DArea* VEdevodovActor::getArea() const {
    return area.get();
}

VEdevodovActor& VEdevodovActor::setArea(VEdevodov3DArea* value) {
    return set(area, value);
}

VEdevodovActor& VEdevodovActor::resetWidthLengthSize() {
    return set(transformedWidthLengthSize, widthLengthSize).set(sameWidthLengthSize, true);
}

VEdevodovActor& VEdevodovActor::setWidthLengthSize(Rect transformed) {
    return set(transformedWidthLengthSize, transformed).set(sameWidthLengthSize, false);
}

VEdevodovActor& VEdevodovActor::setWidthLengthSize(Rect base, float yawangle) {
    return set(widthLengthSize, base).transformWidthLengthSize(yawangle);
}

VEdevodovActor& VEdevodovActor::setWidthLengthSize(Rect base, float yawangle, float rollangle) {
    return set(widthLengthSize, base).transformWidthLengthSize(yawangle, rollangle);
}

VEdevodovActor& VEdevodovActor::transformWidthLengthSize(float yawangle) {
    // It starts from the base footprint each time, so repeated calls do not add up their turns.
    return setWidthLengthSize(turnedFootprint(widthLengthSize, mustReplaceYaw ? replaceYaw : yawangle));
}

VEdevodovActor& VEdevodovActor::transformWidthLengthSize(float yawangle, float rollangle) {
    const float yaw = mustReplaceYaw ? replaceYaw : yawangle;
    const float heading = signedRadians(yaw);
    const float shift = leanShift(mustReplaceRoll ? replaceRoll : rollangle);

    Rect footprint = turnedFootprint(widthLengthSize, yaw);
    // The shift is square to the heading: at 0 degrees it all goes into x, at 90 all into y.
    footprint.x -= shift * std::cos(heading);
    footprint.y += shift * std::sin(heading);
    return setWidthLengthSize(footprint);
}

float VEdevodovActor::leanShift(float roll) const {
    // At the default width of 1.5, a roll of 30 degrees gives 1.5 * 1.5 * 0.5 = 1.125.
    return 1.5f * widthLengthSize.width * std::sin(signedRadians(roll));
}

}  // namespace velzar
