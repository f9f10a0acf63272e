/*
 * Blends rotations and maps points to and from triangle coordinates, where toTriangle inverts the
 * mapping that fromTriangle evaluates.
 */
#include "core/interpolation.hpp"

namespace velzar::GUtils {

Quat lerpUnclamped(Quat a, Quat b, float t) {
    // A quaternion and its negative are the same rotation, so b is flipped when it lies in the
    // opposite half.
    const Quat nearB = dot(a, b) < 0 ? -b : b;
    return normalized(a * (1 - t) + nearB * t);
}

Vec3 toTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c, Vec3& n) {
    n = cross(b - a, c - a);
    const Mat4 axes(Vec4(b - a, 0), Vec4(c - a, 0), Vec4(n, 0), Vec4(0, 0, 0, 1));
    return multiplyVector(inverted(axes), point - a);
}

Vec3 fromTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 toB = b - a;
    const Vec3 toC = c - a;
    return a + toB * point.x + toC * point.y + cross(toB, toC) * point.z;
}

}  // namespace velzar::GUtils
