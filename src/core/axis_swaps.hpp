// Every way to reorder and negate the components of a vector. The name spells the result, with "m" for minus:
// `toXmZY(v)` is (v.x, -v.z, v.y).
#pragma once

#include "engine/maths.hpp"

namespace velzar::GUtils {

// clang-format off
#define VELZAR_AXIS_SWAPS(A, B, C, a, b, c)                                    \
    constexpr Vec3 to##A##B##C(Vec3 v)          { return { v.a,  v.b,  v.c}; } \
    constexpr Vec3 to##m##A##B##C(Vec3 v)       { return {-v.a,  v.b,  v.c}; } \
    constexpr Vec3 to##A##m##B##C(Vec3 v)       { return { v.a, -v.b,  v.c}; } \
    constexpr Vec3 to##A##B##m##C(Vec3 v)       { return { v.a,  v.b, -v.c}; } \
    constexpr Vec3 to##A##m##B##m##C(Vec3 v)    { return { v.a, -v.b, -v.c}; } \
    constexpr Vec3 to##m##A##B##m##C(Vec3 v)    { return {-v.a,  v.b, -v.c}; } \
    constexpr Vec3 to##m##A##m##B##C(Vec3 v)    { return {-v.a, -v.b,  v.c}; } \
    constexpr Vec3 to##m##A##m##B##m##C(Vec3 v) { return {-v.a, -v.b, -v.c}; }

VELZAR_AXIS_SWAPS(X, Y, Z, x, y, z)
VELZAR_AXIS_SWAPS(X, Z, Y, x, z, y)
VELZAR_AXIS_SWAPS(Y, X, Z, y, x, z)
VELZAR_AXIS_SWAPS(Y, Z, X, y, z, x)
VELZAR_AXIS_SWAPS(Z, X, Y, z, x, y)
VELZAR_AXIS_SWAPS(Z, Y, X, z, y, x)

#undef VELZAR_AXIS_SWAPS
// clang-format on

}  // namespace velzar::GUtils
