// Marks the cells under nodes and along paths, and fills the marked cells with objects. A cell keeps the largest value
// that it was given, so the order of marking does not matter. What lies outside the grid is logged and passed over.
#pragma once

#include "world/grid/records.hpp"
#include "world/ground_plane.hpp"

namespace velzar::GUtilsScene {

Grid* plotnode(Grid* grid, Vec3 pos, int nodeprops);
inline Grid* plotnode(Grid* grid, Vec2 pos, int nodeprops) {
    return plotnode(grid, onGround(pos), nodeprops);
}

/// Takes 2 x `stepmultiplier` x the cell size samples for each cell of length, so very small cells leave gaps. `to`
/// itself is not sampled.
Grid* plotpath(Grid* grid, Vec3 from, Vec3 to, int pathprops, int stepmultiplier);
inline Grid* plotpath(Grid* grid, Vec2 from, Vec2 to, int pathprops, int stepmultiplier) {
    return plotpath(grid, onGround(from), onGround(to), pathprops, stepmultiplier);
}

/// Logs the instance counts and the props of every cell.
Grid& plotdump(Grid& grid);

/// Asks the provider for the instance of every cell.
Grid* plotdone(Grid* grid);

}  // namespace velzar::GUtilsScene
