/*
 * Looks up and changes cells by their number in the grid's array. Readers go through findCell and
 * never make a cell; writers go through writableCell, which makes one with props 0 and no text on
 * first use. The coordinate forms work out the number with index, and the props operations all end
 * in the setprops that takes a number.
 */
#include "world/grid/cells.hpp"

#include <algorithm>

#include "world/grid/geometry.hpp"

namespace velzar::GUtilsScene {

const Cell* findCell(const Grid& grid, int ii) {
    // at takes an unsigned place, so -1, which stands for a point that is not finite, becomes a
    // huge number and throws.
    return grid.cells.at(ii).get();
}

Cell& writableCell(Grid& grid, int ii) {
    std::unique_ptr<Cell>& cell = grid.cells.at(ii);
    if (!cell) cell = std::make_unique<Cell>();
    return *cell;
}

SceneObject* getinstance(const Grid& grid, int i, int j, int k, SceneObject* ifnotdefined) {
    const Cell* cell = findCell(grid, index(grid, i, j, k));
    // A written cell answers for itself even when it holds no instance: the result is then null,
    // not `ifnotdefined`.
    return cell ? cell->gameObject.get() : ifnotdefined;
}

int getprops(const Grid& grid, int i, int j, int k, int ifnotdefined) {
    const Cell* cell = findCell(grid, index(grid, i, j, k));
    return cell ? cell->props : ifnotdefined;
}

MaybeText gettext(const Grid& grid, int i, int j, int k, MaybeText ifnotdefined) {
    const Cell* cell = findCell(grid, index(grid, i, j, k));
    return cell ? MaybeText(cell->text) : ifnotdefined;
}

const SceneObjects* getinstances(const Grid& grid, int i, int j, int k, const SceneObjects* ifnotdefined) {
    const Cell* cell = findCell(grid, index(grid, i, j, k));
    return cell ? presentValue(cell->gameObjects) : ifnotdefined;
}

Grid& setinstance(Grid& grid, int i, int j, int k, SceneObject* instance) {
    // The cell is written first, so a bad cell number throws before the object changes its parent.
    writableCell(grid, index(grid, i, j, k)).gameObject = instance;
    if (instance && grid.provider && grid.gameObject) instance->setParent(grid.gameObject.get());
    return grid;
}

Grid& addinstance(Grid& grid, int i, int j, int k, SceneObject* object) {
    std::optional<SceneObjects>& further = writableCell(grid, index(grid, i, j, k)).gameObjects;
    if (!further) further.emplace();
    // Unlike setinstance, this leaves the object's parent as it is.
    further->emplace_back(object);
    return grid;
}

Grid& settext(Grid& grid, int i, int j, int k, MaybeText text) {
    writableCell(grid, index(grid, i, j, k)).text = text;
    return grid;
}

Grid& setprops(Grid& grid, int ii, int v) {
    writableCell(grid, ii).props = v;
    return grid;
}

Grid& setprops(Grid& grid, int i, int j, int k, int v) {
    return setprops(grid, index(grid, i, j, k), v);
}

Grid& setallprops(Grid& grid, int v) {
    for (int ii = 0; ii < std::ssize(grid.cells); ++ii) setprops(grid, ii, v);
    return grid;
}

Grid& ifmore_setprops(Grid& grid, int ii, int v) {
    // A fresh cell takes part with its props of 0: -3 leaves 0 there, and 5 gives 5.
    return setprops(grid, ii, std::max(writableCell(grid, ii).props, v));
}

Grid& ifless_setprops(Grid& grid, int ii, int v) {
    // On a fresh cell 5 leaves 0, and -3 gives -3.
    return setprops(grid, ii, std::min(writableCell(grid, ii).props, v));
}

Grid& andprops(Grid& grid, int ii, int v) {
    return setprops(grid, ii, writableCell(grid, ii).props & v);
}

Grid& orprops(Grid& grid, int ii, int v) {
    return setprops(grid, ii, writableCell(grid, ii).props | v);
}

Grid& xorprops(Grid& grid, int ii, int v) {
    return setprops(grid, ii, writableCell(grid, ii).props ^ v);
}

Grid& notprops(Grid& grid, int ii) {
    // A fresh cell goes from 0 to -1, which has all bits set.
    return setprops(grid, ii, ~writableCell(grid, ii).props);
}

}  // namespace velzar::GUtilsScene
