// Vectors, rotations and matrices. Axes: x right, y up, z forward. Angles are degrees.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace velzar {

using Vec2 = glm::vec2;  ///< Starts as zero, like the two below. `==` is exact; see `nearlyEqual`.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as the identity. Its own constructor takes w first; see `quatXYZW`.
using Mat4 = glm::mat4;  ///< Starts as the identity.

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180.0f;
inline constexpr float radiansToDegrees = 180.0f / pi;
inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float largestFloat = std::numeric_limits<float>::max();
inline constexpr float lowestFloat = std::numeric_limits<float>::lowest();

inline constexpr Vec3 axisRight{1, 0, 0};
inline constexpr Vec3 axisUp{0, 1, 0};
inline constexpr Vec3 axisForward{0, 0, 1};

// Numbers

/// Truncates toward zero. NaN gives 0 and the rest saturates. The only way in which a float becomes an int.
constexpr int toInt(double value) {
    if (value != value) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
inline int floorToInt(float value) {
    return toInt(std::floor(value));
}
inline int ceilToInt(float value) {
    return toInt(std::ceil(value));
}
/// An exact half goes to the even neighbour.
inline int roundToInt(float value) {
    return toInt(std::nearbyint(value));
}

/// Unlike `std::clamp` it accepts an inverted range (`low` is tested first). NaN passes through.
template <class T>
constexpr T clampTo(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) {
    return clampTo(value, 0.0f, 1.0f);
}

/// `numerator / divisor`, or 0 when the divisor is 0.
constexpr float ratioOrZero(float numerator, float divisor) {
    return divisor == 0 ? 0 : numerator / divisor;
}

/// For numbers, vectors and colours. `t` is clamped to 0..1.
template <class T>
constexpr T lerpClamped(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

// Vectors

inline float squaredLength(Vec2 v) {
    return dot(v, v);
}
inline float squaredLength(Vec3 v) {
    return dot(v, v);
}

/// Equal within a squared distance of 1e-10: what "the same position" means throughout.
inline bool nearlyEqual(Vec2 a, Vec2 b) {
    return squaredLength(a - b) < 1e-10f;
}
inline bool nearlyEqual(Vec3 a, Vec3 b) {
    return squaredLength(a - b) < 1e-10f;
}

inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The unit vector, or zero for a vector shorter than 1e-5.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);

/// The part of `v` along `direction`; zero for a zero direction.
Vec3 project(Vec3 v, Vec3 direction);

// Rotations. `a * b` applies b first; `rotation * vector` turns the vector.

inline Quat quatXYZW(float x, float y, float z, float w) {
    return {w, x, y, z};
}

/// The unit rotation; the identity for an all-zero or non-finite one.
Quat normalized(Quat rotation);
Quat inverted(Quat rotation);

/// The two unit rotations differ by less than about 0.16 degrees.
bool nearlyEqual(Quat a, Quat b);
float angleBetween(Quat a, Quat b);

/// Applied about z, then x, then y. Positive yaw (y) turns right and positive pitch (x) dips the nose.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) {
    return fromEuler({x, y, z});
}

/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);

/// The identity for a zero axis.
Quat angleAxis(float degrees, Vec3 axis);

/// Turns +z to `forward`, with +y as near to `up` as it can be. The identity for a zero `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = axisUp);

/// The shortest arc from one direction to the other. The identity when either is zero.
Quat fromToRotation(Vec3 from, Vec3 to);

/// Both go the short way round, clamp `t` to 0..1 and give a unit rotation.
Quat lerpRotation(Quat from, Quat to, float t);
Quat slerpRotation(Quat from, Quat to, float t);

// Matrices

/// Scales, then rotates, then translates.
Mat4 composeMatrix(Vec3 translation, Quat rotation, Vec3 scale);
Mat4 inverted(const Mat4& matrix);
inline Vec3 multiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 multiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace velzar
