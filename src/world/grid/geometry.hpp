// Conversions between positions, cell coordinates and cell numbers.
#pragma once

#include "world/grid/records.hpp"

namespace velzar::GUtilsScene {

/// k runs fastest, then j. The coordinates are not tested, so (i, j, depth) is the same cell as (i, j + 1, 0).
int index(const Grid& grid, int i, int j, int k);
inline int _index(const Grid& grid, int i, int j, int k) {
    return index(grid, i, j, k);
}

/// The nearest cell, an exact half going to the even neighbour. -1 when a component is not finite.
int indexFromIndices(const Grid& grid, Vec3 indices);
int indexFromPosition(const Grid& grid, Vec3 position);

/// Unrounded cell coordinates. A NaN becomes 0, so an axis of zero scale has its one layer at `zero`.
Vec3 toIndices(const Grid& grid, Vec3 position);

inline Vec3 toPosition(const Grid& grid, Vec3 indices) {
    return grid.zero + grid.scale * indices;
}
inline Vec3 toPosition(const Grid& grid, float i, float j, float k) {
    return toPosition(grid, {i, j, k});
}

/// Each NaN component as 0.
Vec3 withoutNaN(Vec3 v);

}  // namespace velzar::GUtilsScene
