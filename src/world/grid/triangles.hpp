// A lattice of equilateral triangles of side 1, whose point (i, j) lies at i * (1, 0) + j * (0.5, TRIh) in the plane.
// A name with a leading underscore means the same as the one without.
#pragma once

#include "core/grid.hpp"
#include "world/grid/records.hpp"

namespace velzar::GUtilsScene {

inline constexpr float TRIh = GUtilsGrid::TRIt;  ///< The height of a triangle.
inline constexpr float iTRIh = 1 / TRIh;
inline constexpr float TRIv = GUtilsGrid::TRIr;  ///< The shift along x for each unit of height.
inline constexpr float ABCx = 0.5f;              ///< The centre of the triangle at the origin.
inline constexpr float ABCy = ABCx * TRIv;

void xy2ij(float x, float y, float& i, float& j);
void ij2xy(float i, float j, float& x, float& y);
inline constexpr auto& _xy2ij = xy2ij;
inline constexpr auto& _ij2xy = ij2xy;

/// Numbers a triangular arrangement whose row j holds the places i = 0..j.
int tri_index(const Grid& grid, int i, int j);
/// The way back, exact below 2^21. Throws `std::invalid_argument` for a negative number.
void tri_indexes(const Grid& grid, int index, int& i, int& j);
inline constexpr auto& _tri_index = tri_index;
inline constexpr auto& _tri_indexes = tri_indexes;

/// The lattice lies in the grid's xz plane, and y is a plain axis. `subtri` has no effect.
Vec3 triPosition(const Grid& grid, Vec3 indices, int subtri);
inline Vec3 triPosition(const Grid& grid, float i, float j, float k, int subtri) {
    return triPosition(grid, {i, j, k}, subtri);
}

/// The inverse of `triPosition`. A NaN becomes 0.
Vec3 triIndices(const Grid& grid, Vec3 position);
inline Vec3 triIndices(const Grid& grid, Vec3 position, int& subtri) {
    subtri = 0;
    return triIndices(grid, position);
}

/// Which of the eight sub-triangles of the unit rhombus holds the position's x and z: 0 to 3 quarter the lower
/// triangle and 4 to 7 the upper one, 3 and 4 being their middles. Logs the lattice coordinates.
int subIndice(Vec3 position);
/// The centre of a sub-triangle; that of number 0 for an unknown one.
Vec3 subPosition(int subtri);

}  // namespace velzar::GUtilsScene
