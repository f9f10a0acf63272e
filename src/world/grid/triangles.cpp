/*
 * Converts between plane positions, coordinates on a lattice of equilateral triangles and running
 * numbers, each way with its way back. The grid functions add the grid's own zero and scale to the
 * skew. `subIndice` and `subPosition` share one numbering of the sub-triangles, so a change to one
 * needs the same change in the other.
 */
#include "world/grid/triangles.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "engine/log.hpp"
#include "world/grid/geometry.hpp"

namespace velzar::GUtilsScene {
namespace {

/// The places in the rows before `row`, wrapping at 32 bits.
std::uint32_t placesBefore(int row) {
    const auto wrapping = static_cast<std::uint32_t>(row);
    // Row 3 has 3 * 4 / 2 = 6 places before it. The product turns signed before it is halved, so
    // one past 2^31 halves as a negative number.
    return static_cast<std::uint32_t>(static_cast<int>(wrapping * (wrapping + 1)) / 2);
}

}  // namespace

void xy2ij(float x, float y, float& i, float& j) {
    i = x - TRIv * y;
    j = iTRIh * y;
}

void ij2xy(float i, float j, float& x, float& y) {
    y = TRIh * j;
    x = i + y * TRIv;
}

int tri_index(const Grid& /*grid*/, int i, int j) {
    return static_cast<int>(static_cast<std::uint32_t>(i) + placesBefore(j));
}

void tri_indexes(const Grid& /*grid*/, int index, int& i, int& j) {
    if (index < 0) throw std::invalid_argument("a place in a triangular arrangement cannot be negative");
    // The 64-bit product cannot overflow, and a float holds it exactly up to 2^24, hence the limit
    // of 2^21. Number 8 gives (sqrt(65) - 1) / 2 = 3.53, so row 3, and then i = 8 - 6 = 2.
    j = floorToInt((std::sqrt(static_cast<float>(1 + 8 * std::int64_t{index})) - 1) * 0.5f);
    i = static_cast<int>(index - std::int64_t{j} * (j + 1) / 2);
}

Vec3 triPosition(const Grid& grid, Vec3 indices, int /*subtri*/) {
    const Vec3 square = toPosition(grid, indices);
    return {square.x + square.z * TRIv, square.y, square.z * TRIh};
}

Vec3 triIndices(const Grid& grid, Vec3 position) {
    // k comes first, because the shift to take off x depends on it.
    const float k = (iTRIh * position.z - grid.zero.z) / grid.scale.z;
    const float i = (position.x - (grid.zero.z + k * grid.scale.z) * TRIv - grid.zero.x) / grid.scale.x;
    const float j = (position.y - grid.zero.y) / grid.scale.y;
    return withoutNaN({i, j, k});
}

int subIndice(Vec3 position) {
    float u = 0;
    float v = 0;
    xy2ij(position.x, position.z, u, v);
    Log::info(fmt::format("subIndice transformed: ({}, {})", GUtils::floatText(u), GUtils::floatText(v)));

    // Nothing is wrapped or clamped, so points outside the rhombus get a number too. Inside, (0.7,
    // 0.2) gives 1, (0.3, 0.3) gives 3 and (0.6, 0.6) gives 4.
    const float sum = u + v;
    if (sum < 0.5f) return 0;
    if (sum < 1) return u > 0.5f ? 1 : v > 0.5f ? 2 : 3;
    if (sum >= 1.5f) return 7;
    return u < 0.5f ? 6 : v < 0.5f ? 5 : 4;
}

Vec3 subPosition(int subtri) {
    // In multiples of (ABCx, ABCy).
    static constexpr std::array<Vec2, 8> centres{
        {{0.5f, 0.5f}, {1.5f, 0.5f}, {1, 2}, {1, 1}, {2, 2}, {2, 1}, {1.5f, 2.5f}, {2.5f, 2.5f}}};
    const Vec2& centre = centres[subtri >= 0 && subtri < std::ssize(centres) ? subtri : 0];
    return {ABCx * centre.x, 0, ABCy * centre.y};
}

}  // namespace velzar::GUtilsScene
