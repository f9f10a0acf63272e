// Triangles: single, or split into 4^sub smaller ones that lie flat, bend by the corners' normals or lie on a sphere.
//
// Every UV is (0, 0), and the appender's transform acts twice on every vertex. A `sub` below 0 counts as 0, and one
// above `largestSubdivision` throws `std::invalid_argument`.
#pragma once

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

inline constexpr int largestSubdivision = 14;  ///< The indices of one more could not be counted in an int.

using Displacements = std::span<const std::vector<float>>;

Appender& prepTriangle(Appender& appender, bool uvs);
Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, bool uvs);
AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, bool uvs, AppenderPtr appender);

/// Counts for any of the three subdivided shapes.
Appender& prepTriangle(Appender& appender, int sub, bool uvs);

/// Flat, in rows from `p1` to the opposite edge. It writes what `rendermask` lets it.
Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, int sub, bool uvs);
AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, int sub, bool uvs, AppenderPtr appender);

/// Bent by unit normals, and wound as (`p2`, `p1`, `p3`): against the flat one. It writes what `rendermask` lets it.
Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n1, Vec3 n2, Vec3 n3, int sub, bool uvs);
AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n1, Vec3 n2, Vec3 n3, int sub, bool uvs,
                          AppenderPtr appender);

/// Each point is pushed away from `center` to a blend of the corners' distances, and the centre is then moved to
/// `offset`. Neither `displacements` nor `rendermask` has any effect.
Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, int sub, Vec3 center, Vec3 offset,
                   Displacements displacements, bool uvs);
AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, int sub, Vec3 center, Vec3 offset, Displacements displacements,
                          bool uvs, AppenderPtr appender);

}  // namespace velzar::GUtilsMesh
