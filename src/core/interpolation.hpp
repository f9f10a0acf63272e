// Values between two others, signed powers, and coordinates along a line or in a triangle.
#pragma once

#include <cstdint>

#include "engine/maths.hpp"

namespace velzar::GUtils {

/// Exactly `a` at 0 and exactly `b` at 1.
constexpr float lerpUnclamped(float a, float b, float t) {
    return (1 - t) * a + t * b;
}
/// `t` is clamped to 0..1, and NaN counts as 0.
constexpr float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, t > 0 ? clamp01(t) : 0);
}

/// Both truncate toward zero.
constexpr int lerpi(int a, int b, float t) {
    return toInt(lerp(static_cast<float>(a), static_cast<float>(b), t));
}
constexpr std::uint8_t lerpb(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(lerpi(a, b, t));
}

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return lerpClamped(a, b, t);
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return lerpClamped(a, b, t);
}
inline Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

/// Linear, not spherical. Both go the short way round and give a unit rotation.
inline Quat lerp(Quat a, Quat b, float t) {
    return lerpRotation(a, b, t);
}
Quat lerpUnclamped(Quat a, Quat b, float t);

/// The power of the magnitude, with the sign of `v`.
inline float powWithNegative(float v, float p) {
    return v < 0 ? -std::pow(-v, p) : std::pow(v, p);
}

/// How far along `over` the point lies, in lengths of `over`. 0 for a zero `over`.
inline float project(Vec3 point, Vec3 over) {
    return ratioOrZero(dot(over, point), squaredLength(over));
}
/// 0 at `a` and 1 at `b`, not clamped.
inline float project(Vec3 point, Vec3 a, Vec3 b) {
    return project(point - a, b - a);
}

/// The (u, v, w) with point = a + u (b - a) + v (c - a) + w n. `n` is set to the cross product of the two edges.
Vec3 toTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c, Vec3& n);
Vec3 fromTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

}  // namespace velzar::GUtils
