/*
 * Gives a grid its cells, either from counts or bounds passed in, or from points gathered
 * beforehand. In the last case prexyz and prexy widen the bounds, and predone then covers them
 * with cells of props 0. Each way of making cells checks its numbers in Counts and goes through
 * replaceCells, which destroys the former cells and their instances, so sizing comes before
 * plotting.
 */
#include "world/grid/sizing.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/ext/vector_double3.hpp>

#include "core/vector_text.hpp"
#include "engine/log.hpp"
#include "world/grid/cells.hpp"
#include "world/grid/instances.hpp"

namespace velzar::GUtilsScene {
namespace {

/// Numbers of cells that are known to be usable.
struct Counts {
    explicit Counts(glm::dvec3 wanted) : width(toInt(wanted.x)), height(toInt(wanted.y)), depth(toInt(wanted.z)) {
        const bool positive = wanted.x >= 1 && wanted.y >= 1 && wanted.z >= 1;
        // Multiplied as doubles, since ints could overflow before the test: 2000 x 2000 x 2000 is
        // 8e9 and is refused. A NaN is refused because it fails `>= 1`.
        if (!positive || wanted.x * wanted.y * wanted.z > std::numeric_limits<int>::max()) {
            throw std::length_error(fmt::format("a grid cannot have {}x{}x{} cells", wanted.x, wanted.y, wanted.z));
        }
    }

    int total() const { return width * height * depth; }

    int width;
    int height;
    int depth;
};

void replaceCells(Grid& grid, Counts counts, std::string_view remark = "") {
    // Allocated before the old cells are dropped, so a failure here leaves the grid as it was.
    std::vector<std::unique_ptr<Cell>> cells(counts.total());
    Log::info(fmt::format("new grid cells {}x{}x{}{}", counts.width, counts.height, counts.depth, remark));
    dropCells(grid);
    grid.cells = std::move(cells);
    grid.width = counts.width;
    grid.height = counts.height;
    grid.depth = counts.depth;
}

/// A count that is not finite is passed on, to be refused.
double cellsToCover(float extent, float separation, int limit) {
    // The small addend makes an exact fit one cell more: 10 / 2.5 gives 5. For larger quotients
    // float rounding swallows it, so 32 / 1 stays 32.
    const double count = std::ceil(extent / separation + 0.000001f);
    if (!std::isfinite(count)) return count;
    return count <= 0 ? 1 : std::min<double>(count, limit);
}

}  // namespace

std::shared_ptr<Grid> grid(Vec3 scale) {
    auto made = std::make_shared<Grid>();
    made->scale = scale;
    return made;
}

std::shared_ptr<Grid> grid(float scale) {
    return grid(Vec3(scale));
}

std::shared_ptr<Grid> grid(Vec3 min, Vec3 max, Vec3 separation) {
    return initCells(nullptr, min, max, separation, 0, defaultCellLimit);
}

std::shared_ptr<Grid> grid(int width, int height, int depth, float scale, Vec3 delta) {
    auto made = grid();
    initCells(*made, width, height, depth, scale, delta);
    return made;
}

std::shared_ptr<Grid> grid(int width, int height, int depth, int centerx, int centery, int centerz, float scale) {
    // The half sizes cancel against those in initCells, which leaves the center cell at the
    // origin. Width 4, scale 2 and centerx 1 give a delta of 2 and a `zero` of -2, so cell 1 lies
    // at 0.
    const Vec3 delta = Vec3(width, height, depth) * 0.5f * scale - Vec3(centerx, centery, centerz) * scale;
    return grid(width, height, depth, scale, delta);
}

std::shared_ptr<Grid> initCells(std::shared_ptr<Grid> grid, Vec3 min, Vec3 max, Vec3 separation, float margin,
                                int limit) {
    glm::dvec3 wanted;
    for (int axis = 0; axis < 3; ++axis) {
        wanted[axis] = cellsToCover(max[axis] - min[axis] + margin, separation[axis], limit);
    }
    if (!grid) grid = std::make_shared<Grid>();
    replaceCells(*grid, Counts(wanted),
                 fmt::format(" from bounds {}-{} with separation {}", GUtils::vectorText(min), GUtils::vectorText(max),
                             GUtils::vectorText(separation)));
    // Divides by the final counts, so the cell size can differ from `separation`: 0 to 10 with 2.5
    // and no margin makes 5 cells of size 2.
    grid->scale = (max - min) / Vec3(wanted);
    grid->zero = min;
    return grid;
}

Grid& initCells(Grid& grid, int width, int height, int depth, float scale, Vec3 delta) {
    replaceCells(grid, Counts({width, height, depth}));
    grid.scale = Vec3(scale);
    grid.zero = -Vec3(width, height, depth) * 0.5f * scale + delta;
    return grid;
}

Grid* initCells(Grid* grid) {
    // Remakes the cells after `clean` from the counts that stayed. A grid never sized has counts
    // of -1 and makes Counts throw.
    if (grid && grid->cells.empty()) replaceCells(*grid, Counts({grid->width, grid->height, grid->depth}));
    return grid;
}

Grid* prexyz(Grid* grid, float x, float y, float z) {
    if (!grid || grid->boundslocked) return grid;
    const Vec3 point(x, y, z);
    for (int axis = 0; axis < 3; ++axis) {
        // Two separate tests, because the first point has to set both ends. The margin is added
        // only when a point passes the present bound: with a margin of 1, 0 gives -1 to 1, 0.5
        // changes nothing and 1.5 moves the end to 2.5.
        if (grid->boundsmax[axis] < point[axis]) grid->boundsmax[axis] = point[axis] + grid->margins[axis];
        if (point[axis] < grid->boundsmin[axis]) grid->boundsmin[axis] = point[axis] - grid->margins[axis];
    }
    return grid;
}

Grid* prexy(Grid* grid, Vec2 pos) {
    return prexyz(grid, pos.x, 0, pos.y);
}

Grid* predone(Grid* grid) {
    const bool gathered = grid && grid->boundsmax.x > lowestFloat;
    if (!gathered || grid->boundslocked) return grid;

    // One more than the whole steps, so that a span of whole steps has cells at both ends: -1 to 1
    // with scale 1 gives 3 cells, at -1, 0 and 1.
    const Counts counts(glm::dvec3(glm::floor((grid->boundsmax - grid->boundsmin) / grid->scale)) + 1.0);
    Log::info(fmt::format(
        "Grid GUtilsScene.predone bounds {}-{} creating {} cells with width = {} x height = {} x depth = {}",
        GUtils::vectorText(grid->boundsmin), GUtils::vectorText(grid->boundsmax), counts.total(), counts.width,
        counts.height, counts.depth));
    replaceCells(*grid, counts);
    grid->zero = grid->boundsmin;
    return &setallprops(*grid, 0);
}

}  // namespace velzar::GUtilsScene
