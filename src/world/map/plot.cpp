/*
 * Puts a map on a grid in two phases: it widens the grid's bounds around the nodes' map
 * coordinates, then marks cells from the positions of the nodes' visuals. The bounds carry the
 * result of the first phase to the second, which lays out cells only when the grid has none.
 * Preplotting several sectors passes one grid through the form for a single sector, while plotting
 * one sector goes through the form for several.
 */
#include "world/map/plot.hpp"

#include <fmt/core.h>

#include "core/dump.hpp"
#include "engine/log.hpp"
#include "world/scene_grid.hpp"

namespace velzar::GUtilsMap {
namespace {

using GUtilsScene::Grid;
using Objects = std::span<const Handle<SceneObject>>;

// Filters a copy, so the sector's own list keeps its null entries. A null sector gives an empty
// list.
std::vector<Node*> nodesOf(const Sector* sector) {
    std::vector<Node*> nodes = sector ? sector->nodes : std::vector<Node*>();
    std::erase(nodes, nullptr);
    return nodes;
}

SharedGrid newFlatGrid(float scale) {
    SharedGrid grid = GUtilsScene::grid(scale);
    grid->boundsmin.y = 0;
    grid->boundsmax.y = 0;
    GUtilsScene::clean(*grid);
    return grid;
}

void sizeFromBounds(const SharedGrid& grid, float scale) {
    Vec3 min = grid->boundsmin;
    Vec3 max = grid->boundsmax;
    for (int axis = 0; axis < 3; ++axis) {
        // An axis whose minimum still lies above its maximum has taken in no node, and shrinks to
        // 0.
        const bool neverGathered = min[axis] > max[axis];
        if (neverGathered) min[axis] = max[axis] = 0;
    }
    GUtilsScene::initCells(grid, min, max, Vec3(scale), 0, GUtilsScene::defaultCellLimit);
}

std::optional<Vec3> shownAt(const Node* node) {
    if (!node || !node->visual) return std::nullopt;
    return node->visual->object().position();
}

void markVisuals(const std::vector<Node*>& nodes, Grid& grid) {
    for (const Node* node : nodes) {
        for (const Path* path : node->paths) {
            if (!path) continue;
            const std::optional<Vec3> from = shownAt(path->begin);
            const std::optional<Vec3> to = shownAt(path->end);
            if (from && to) GUtilsScene::plotpath(&grid, *from, *to, pathProps, pathStepMultiplier);
        }
    }
    // The nodes get a loop of their own after the paths, so that their marks come last where both
    // fall on one cell.
    for (const Node* node : nodes) {
        if (const std::optional<Vec3> position = shownAt(node)) GUtilsScene::plotnode(&grid, *position, nodeProps);
    }
}

}  // namespace

SharedGrid preplot(Sector* sector, SharedGrid grid, float scale, float margin, SceneObject* /*root*/,
                   Objects /*objects*/) {
    if (!grid) grid = newFlatGrid(scale);
    GUtilsScene::dropCells(*grid);
    for (const Node* node : nodesOf(sector)) {
        // The map's y is the grid's z. A node at (10, 4) with a margin of 2 widens x to take in 8
        // to 12 and z to take in 2 to 6. Bounds that already reach further stay.
        grid->boundsmin.x = std::min(grid->boundsmin.x, node->x - margin);
        grid->boundsmax.x = std::max(grid->boundsmax.x, node->x + margin);
        grid->boundsmin.z = std::min(grid->boundsmin.z, node->y - margin);
        grid->boundsmax.z = std::max(grid->boundsmax.z, node->y + margin);
    }
    return grid;
}

SharedGrid preplot(std::span<Sector* const> sectors, SharedGrid grid, float scale, float margin, SceneObject* root,
                   Objects objects) {
    for (Sector* sector : sectors) grid = preplot(sector, grid, scale, margin, root, objects);
    return grid;
}

SharedGrid plot(Sector* sector, SharedGrid grid, float scale, float margin, SceneObject* root, Objects objects) {
    return plot(std::span(&sector, 1), std::move(grid), scale, margin, root, objects);
}

SharedGrid plot(std::span<Sector* const> sectors, SharedGrid grid, float scale, float margin, SceneObject* root,
                Objects objects) {
    if (sectors.empty()) return grid;
    for (const Sector* sector : sectors) {
        Log::info(fmt::format("grid = {}, nodes = {}", GUtils::textOf(grid), GUtils::dump(nodesOf(sector))));
    }
    if (!grid) grid = preplot(sectors, nullptr, scale, margin, root, objects);
    if (grid->cells.empty()) sizeFromBounds(grid, scale);
    // Done once ahead of the loop, since clearing inside it would wipe the marks of the sectors
    // before.
    GUtilsScene::setallprops(GUtilsScene::prepare(*grid), 0);
    for (const Sector* sector : sectors) {
        markVisuals(nodesOf(sector), *grid);
        GUtilsScene::plotdump(*grid);
    }
    return grid;
}

}  // namespace velzar::GUtilsMap
