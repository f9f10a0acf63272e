// Reading and writing the cells of a grid. Writing makes a cell that was never written. A cell number outside the
// array, which is every number of a grid without cells, throws `std::out_of_range` and changes nothing.
#pragma once

#include "world/grid/records.hpp"

namespace velzar::GUtilsScene {

/// Null for a cell that was never written.
const Cell* findCell(const Grid& grid, int ii);
Cell& writableCell(Grid& grid, int ii);

// `ifnotdefined` answers for a cell that was never written.
SceneObject* getinstance(const Grid& grid, int i, int j, int k, SceneObject* ifnotdefined);
int getprops(const Grid& grid, int i, int j, int k, int ifnotdefined);
MaybeText gettext(const Grid& grid, int i, int j, int k, MaybeText ifnotdefined);
const SceneObjects* getinstances(const Grid& grid, int i, int j, int k, const SceneObjects* ifnotdefined);

/// The former instance is left in the scene. The new one goes under the root when the grid has a root and a provider.
Grid& setinstance(Grid& grid, int i, int j, int k, SceneObject* instance);
Grid& addinstance(Grid& grid, int i, int j, int k, SceneObject* object);
Grid& settext(Grid& grid, int i, int j, int k, MaybeText text);

Grid& setprops(Grid& grid, int ii, int v);
Grid& setprops(Grid& grid, int i, int j, int k, int v);
Grid& setallprops(Grid& grid, int v);
/// Keeps the larger value.
Grid& ifmore_setprops(Grid& grid, int ii, int v);
/// Keeps the smaller value.
Grid& ifless_setprops(Grid& grid, int ii, int v);
Grid& andprops(Grid& grid, int ii, int v);
Grid& orprops(Grid& grid, int ii, int v);
Grid& xorprops(Grid& grid, int ii, int v);
Grid& notprops(Grid& grid, int ii);

}  // namespace velzar::GUtilsScene
