// Making a grid and giving it cells: from counts, from bounds, or from bounds that are gathered point by point.
//
// Sizing destroys the instances of the former cells. It throws `std::length_error`, and leaves the grid as it was, when
// a count is not positive and finite or the cells could not be numbered in 32 bits.
#pragma once

#include "world/grid/records.hpp"

namespace velzar::GUtilsScene {

inline constexpr int defaultCellLimit = 65536;  ///< For each axis.

// Without cells yet
std::shared_ptr<Grid> grid(Vec3 scale);
std::shared_ptr<Grid> grid(float scale = 1);

std::shared_ptr<Grid> grid(Vec3 min, Vec3 max, Vec3 separation);
/// About the origin, and then moved by `delta`.
std::shared_ptr<Grid> grid(int width, int height, int depth, float scale = 1, Vec3 delta = {});
/// With the cell (centerx, centery, centerz) at the origin.
std::shared_ptr<Grid> grid(int width, int height, int depth, int centerx, int centery, int centerz, float scale);

/// The cells fill the box exactly: `separation` and `margin` only decide how many there are, from 1 to `limit` on each
/// axis. Makes a grid when given none.
std::shared_ptr<Grid> initCells(std::shared_ptr<Grid> grid, Vec3 min, Vec3 max, Vec3 separation, float margin,
                                int limit);
Grid& initCells(Grid& grid, int width, int height, int depth, float scale, Vec3 delta);
/// From the grid's own counts, unless it has cells.
Grid* initCells(Grid* grid);

/// A bound moves only when the point lies beyond it, and then to the point plus the grid's margin.
Grid* prexyz(Grid* grid, float x, float y, float z);
Grid* prexy(Grid* grid, Vec2 pos);
/// Covers the gathered bounds, if there are any, with cells of the grid's scale and props 0.
Grid* predone(Grid* grid);

}  // namespace velzar::GUtilsScene
