/*
 * Picks the face on which a tilted box settles, then turns the angle toward it by a limited step,
 * landing exactly on the target once a step would reach it.
 */
#include "core/crash_angle.hpp"

#include "core/constants.hpp"
#include "core/wraps.hpp"

namespace velzar::GUtils {
namespace {

constexpr float fallDegreesPerSecond = 360;

/// The lean beyond which the box topples to its side.
float tippingAngle(float width, float length, bool sideCrash) {
    // A box without width has no stable lean, so the slightest tilt topples it.
    if (width == 0) return 0;
    const float diagonal = std::atan2(length, width) * RADIANS_TO_DEGREES;
    return sideCrash ? diagonal : 90 - diagonal;
}

}  // namespace

float crashAngleInternal(float angle, float width, float length, bool sideCrash) {
    const float tipping = tippingAngle(width, length, sideCrash);
    const float lean = wrapa(angle);
    // Beyond a quarter turn the lean is measured from upside down. With a tipping angle of 45,
    // -120 is 60 away from -180 and settles at -90, while -150 is 30 away and settles at -180.
    if (lean < -90) return -180 - lean < -tipping ? -90 : -180;
    if (lean > 90) return 180 - lean > tipping ? 90 : 180;
    if (lean < -tipping) return -90;
    return lean > tipping ? 90 : 0;
}

float crashAngle(float angle, float width, float length, bool sideCrash, float deltaTime) {
    const float target = crashAngleInternal(angle, width, length, sideCrash);
    const float step = fallDegreesPerSecond * deltaTime;
    if (target - angle > step) return angle + step;
    if (target - angle < -step) return angle - step;
    return target;
}

}  // namespace velzar::GUtils
