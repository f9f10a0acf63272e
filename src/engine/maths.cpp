/*
 * Implements the vector, rotation and matrix helpers on top of glm, with a zero or identity result
 * where a plain formula would divide by zero. `lookRotation` falls back on `fromToRotation`, and
 * that on `angleAxis`. `fromEuler` and `toEuler` assume the same order of turns, so they must
 * change together.
 */
#include "engine/maths.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace velzar {
namespace {

template <class Vector>
Vector unitOrZero(Vector v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : Vector();
}

Vec3 anyPerpendicular(Vec3 unit) {
    // Crossing with a nearly parallel axis would give almost zero, so a steep vector is crossed
    // with forward instead of up.
    return normalized(cross(std::abs(unit.y) < 0.9f ? axisUp : axisForward, unit));
}

float toPositiveDegrees(double radians) {
    auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // Rounding noise must not turn a level angle into 359.99999.
    if (std::abs(degrees) < 1e-4f) return 0;
    // The angles come from `atan2`, within -180..180, so one added turn is enough: -90 becomes
    // 270.
    if (degrees < 0) degrees += 360;
    return degrees >= 360 ? 0 : degrees;
}

}  // namespace

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}
Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

Vec3 project(Vec3 v, Vec3 direction) {
    const float squared = squaredLength(direction);
    // Dividing by the squared length lets `direction` have any length: (3, 4, 0) along (2, 0, 0)
    // is 6 / 4 of it, (3, 0, 0).
    return squared > 0 ? direction * (dot(v, direction) / squared) : Vec3();
}

Quat normalized(Quat rotation) {
    const float size = std::sqrt(dot(rotation, rotation));
    return size > 0 && std::isfinite(size) ? rotation / size : Quat();
}

Quat inverted(Quat rotation) {
    // The conjugate is the inverse only of a unit rotation.
    return glm::conjugate(rotation);
}

bool nearlyEqual(Quat a, Quat b) {
    // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
    return std::abs(dot(a, b)) > 0.999999f;
}

float angleBetween(Quat a, Quat b) {
    const Quat between = inverted(a) * b;
    return 2 * std::atan2(length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * radiansToDegrees;
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 half = degrees * (degreesToRadians / 2);
    const Quat pitch = quatXYZW(std::sin(half.x), 0, 0, std::cos(half.x));
    const Quat yaw = quatXYZW(0, std::sin(half.y), 0, std::cos(half.y));
    const Quat roll = quatXYZW(0, 0, std::sin(half.z), std::cos(half.z));
    return yaw * pitch * roll;
}

Vec3 toEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(normalized(rotation))));
    const double levelPart = std::hypot(axes[2].x, axes[2].z);
    // Pitch stays within -90..90 because `levelPart` is never negative. Steeper turns come back as
    // other angles for the same rotation: (100, 0, 0) reads as about (80, 180, 180).
    const double pitch = std::atan2(-axes[2].y, levelPart);
    // Straight up or down, yaw and roll turn about one axis; the yaw takes it all.
    const bool vertical = levelPart < 1e-4;
    const double yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {toPositiveDegrees(pitch), toPositiveDegrees(yaw), toPositiveDegrees(roll)};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = normalized(cross(normalized(up), z));
    // With `up` zero or parallel to `forward` there is no sideways axis to build on.
    if (x == Vec3()) return fromToRotation(axisForward, z);
    return normalized(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    if (a == Vec3() || b == Vec3()) return {};
    const float cosine = dot(a, b);
    // For opposite directions both `1 + cosine` and the cross product vanish, so any perpendicular
    // axis serves for the half turn.
    if (cosine < -0.999999f) return angleAxis(180, anyPerpendicular(a));
    // Normalizing this sum halves the angle without trigonometry: at 90 degrees w is 1 beside a
    // unit axis, which becomes 0.707, the cosine of 45.
    return normalized(Quat(1 + cosine, cross(a, b)));
}

Quat lerpRotation(Quat from, Quat to, float t) {
    t = clamp01(t);
    // Negating `to` keeps its turn but brings it to the near side, so the blend takes the short
    // way.
    return normalized(from * (1 - t) + (dot(from, to) < 0 ? -to : to) * t);
}

Quat slerpRotation(Quat from, Quat to, float t) {
    return normalized(glm::slerp(normalized(from), normalized(to), clamp01(t)));
}

Mat4 composeMatrix(Vec3 translation, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns, not the rows, makes the scale act before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(translation, 1)};
}

Mat4 inverted(const Mat4& matrix) {
    return glm::determinant(matrix) == 0 ? Mat4(0) : glm::inverse(matrix);
}

}  // namespace velzar
