/*
 * Turns positions into cell coordinates and those into numbers in the grid's array, with -1 for
 * input that is not finite.
 */
#include "world/grid/geometry.hpp"

#include <cstdint>

namespace velzar::GUtilsScene {

int index(const Grid& grid, int i, int j, int k) {
    using Wrapping = std::uint32_t;
    // Unsigned arithmetic wraps where int overflow would be undefined. With height 3 and depth 4,
    // (1, 2, 3) gives 3 + 4 * (2 + 1 * 3) = 23.
    return static_cast<int>(Wrapping(k) + Wrapping(grid.depth) * (Wrapping(j) + Wrapping(i) * Wrapping(grid.height)));
}

int indexFromIndices(const Grid& grid, Vec3 indices) {
    if (!isFinite(indices)) return -1;
    return index(grid, roundToInt(indices.x), roundToInt(indices.y), roundToInt(indices.z));
}

int indexFromPosition(const Grid& grid, Vec3 position) {
    // Tested here as well, since toIndices would turn a NaN into 0.
    return isFinite(position) ? indexFromIndices(grid, toIndices(grid, position)) : -1;
}

Vec3 toIndices(const Grid& grid, Vec3 position) {
    return withoutNaN((position - grid.zero) / grid.scale);
}

Vec3 withoutNaN(Vec3 v) {
    return glm::mix(v, Vec3(), glm::isnan(v));
}

}  // namespace velzar::GUtilsScene
