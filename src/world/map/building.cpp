/*
 * Turns records into what is seen: it sizes the grid, links nodes by paths, and gives both their
 * visuals and grid marks. The grid has to be covered before anything is marked, and a node needs
 * its final `i` before it is shown, since name and label are made from it.
 */
#include "world/map/building.hpp"

#include "world/grid/plotting.hpp"
#include "world/grid/sizing.hpp"
#include "world/map/visuals.hpp"

namespace velzar::GUtilsMap::building {

void coverRectangle(GUtilsScene::Grid* grid, Vec2 centre, Vec2 size) {
    GUtilsScene::prexy(grid, centre - size * 0.5f);
    GUtilsScene::prexy(grid, centre + size * 0.5f);
    GUtilsScene::predone(grid);
}

Path& link(Node& begin, Node& end) {
    // Both nodes keep the address of this record, so it must stay where it is while they list it.
    Path& path = records().paths.emplace_back(&begin, &end);
    begin.paths.push_back(&path);
    end.paths.push_back(&path);
    return path;
}

void mark(const Node& node, GUtilsScene::Grid* grid) {
    GUtilsScene::plotnode(grid, node.point(), nodeProps);
}

void mark(const Path& path, GUtilsScene::Grid* grid) {
    GUtilsScene::plotpath(grid, path.begin->point(), path.end->point(), pathProps, pathStepMultiplier);
}

void show(Node& node, GUtilsScene::Grid* grid) {
    node.visual = newNode(node.point());
    // Without a visual there is nothing to name, but the node is still marked.
    if (VisualNode* visual = node.visual.get()) {
        visual->object().name = std::to_string(node.i);
        changeText(*visual, visual->object().name);
    }
    mark(node, grid);
}

void show(Path& path, GUtilsScene::Grid* grid) {
    path.visual = newPath(path.begin->x, path.begin->y, path.end->x, path.end->y);
    autoname(&path);
    mark(path, grid);
}

}  // namespace velzar::GUtilsMap::building
