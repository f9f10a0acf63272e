/*
 * Writes props into the cells under nodes and paths, then has the whole grid filled with
 * instances. Positions become cell coordinates in coordinatesOf, isInside decides whether they
 * count, and mark raises the props of the nearest cell. The grid needs its cells before marking,
 * since without them every point counts as outside; plotdone comes last, because it reads the
 * finished props.
 */
#include "world/grid/plotting.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/vector_text.hpp"
#include "engine/log.hpp"
#include "world/grid/cells.hpp"
#include "world/grid/geometry.hpp"
#include "world/grid/instances.hpp"

namespace velzar::GUtilsScene {
namespace {

/// As `toIndices`, but a position that is no number stays one instead of falling into the first layer.
Vec3 coordinatesOf(const Grid& grid, Vec3 position) {
    return glm::mix(toIndices(grid, position), position, glm::isnan(position));
}

/// Axis by axis: the cell number alone would take a point beyond y or z for a cell on the far side.
bool isInside(const Grid& grid, Vec3 coordinates) {
    const auto within = [](float coordinate, int count) {
        // Rounds as indexFromIndices does, so that test and cell number agree: with 4 cells, 3.4
        // is cell 3 and inside, 3.6 is cell 4 and outside.
        const int cell = roundToInt(coordinate);
        return cell >= 0 && cell < count;
    };
    // The counts outlive `clean`, so they alone do not show that there are cells.
    return !grid.cells.empty() && isFinite(coordinates) && within(coordinates.x, grid.width) &&
           within(coordinates.y, grid.height) && within(coordinates.z, grid.depth);
}

void mark(Grid& grid, Vec3 coordinates, int props) {
    // A fresh cell starts at 0, so negative props leave it at 0.
    if (isInside(grid, coordinates)) ifmore_setprops(grid, indexFromIndices(grid, coordinates), props);
}

void reportIfOutside(const Grid& grid, Vec3 coordinates, int props, std::string_view operation, std::string_view tag) {
    if (isInside(grid, coordinates)) return;
    Log::error(fmt::format("{}: node[{}] as {} ({},{},{}) out of valid range! [{}] {}x{}x{} [0..{})", operation,
                           indexFromIndices(grid, coordinates), props, roundToInt(coordinates.x),
                           roundToInt(coordinates.y), roundToInt(coordinates.z), tag, grid.width, grid.height,
                           grid.depth, grid.cells.size()));
}

/// 0 for a path that has no length or too many steps to count.
int stepCount(const Grid& grid, Vec3 span, int stepmultiplier) {
    const float largest = std::max({grid.scale.x, grid.scale.y, grid.scale.z});
    // With a scale of 1, a span of 3 cells and a multiplier of 2 this is (1 + 1) * 3 * 2 = 12
    // steps of a quarter cell.
    const double steps = std::ceil((largest + largest) * length(span) * static_cast<float>(stepmultiplier));
    // A NaN fails the comparison and gives 0, as does a span of no length.
    return steps >= 1 && steps <= std::numeric_limits<int>::max() ? toInt(steps) : 0;
}

}  // namespace

Grid* plotnode(Grid* grid, Vec3 pos, int nodeprops) {
    if (!grid) return nullptr;
    const Vec3 coordinates = coordinatesOf(*grid, pos);
    Log::info(fmt::format("plotnode: node {}[{}][{}] as {}", GUtils::vectorText(pos),
                          indexFromIndices(*grid, coordinates), GUtils::vectorText(coordinates), nodeprops));
    reportIfOutside(*grid, coordinates, nodeprops, "plotnode", "1");
    mark(*grid, coordinates, nodeprops);
    return grid;
}

Grid* plotpath(Grid* grid, Vec3 from, Vec3 to, int pathprops, int stepmultiplier) {
    if (!grid) return nullptr;
    Log::info(fmt::format("plotpath: node {}-{}", GUtils::vectorText(from), GUtils::vectorText(to)));
    const Vec3 first = coordinatesOf(*grid, from);
    const Vec3 last = coordinatesOf(*grid, to);
    // Only the ends are reported; mark drops samples between them that lie outside without a log
    // line, and the part inside is still marked.
    reportIfOutside(*grid, first, pathprops, "plotpath", "2a");
    reportIfOutside(*grid, last, pathprops, "plotpath", "2b");

    const int steps = stepCount(*grid, last - first, stepmultiplier);
    if (steps == 0) return grid;
    const Vec3 step = (last - first) / static_cast<float>(steps);
    Vec3 sample = first;
    // Starts on `first` and stops one step short of `last`: 12 steps from 0 to 3 end at 2.75,
    // which still rounds to cell 3.
    for (int taken = 0; taken < steps; ++taken, sample += step) mark(*grid, sample, pathprops);
    return grid;
}

Grid& plotdump(Grid& grid) {
    std::string marks;
    for (const std::unique_ptr<Cell>& cell : grid.cells) marks += cell ? fmt::format("{} ", cell->props) : "- ";
    Log::info(fmt::format("plotdump: {}, null count: {}, grid dump: {}", state().createinstancenonnullcount,
                          state().createinstancenullcount, marks));
    return grid;
}

Grid* plotdone(Grid* grid) {
    if (!grid) return nullptr;
    Log::info("plotdone...");
    // After `clean` the counts would still run the loops, and the first lookup would throw.
    if (grid->cells.empty()) return grid;
    for (int k = 0; k < grid->depth; ++k) {
        for (int j = 0; j < grid->height; ++j) {
            for (int i = 0; i < grid->width; ++i) createinstancefromprops(*grid, i, j, k);
        }
    }
    return grid;
}

}  // namespace velzar::GUtilsScene
