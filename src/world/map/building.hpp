// The steps that the generators and the joins share. Each passes over a missing grid and missing templates.
#pragma once

#include "world/map/plot.hpp"

namespace velzar::GUtilsMap::building {

/// Gathers the rectangle into the grid's bounds and sizes the grid anew, which erases its marks.
void coverRectangle(GUtilsScene::Grid* grid, Vec2 centre, Vec2 size);

/// A new path that both its ends list.
Path& link(Node& begin, Node& end);

void mark(const Node& node, GUtilsScene::Grid* grid);
void mark(const Path& path, GUtilsScene::Grid* grid);

/// Gives the element its visual, with name and label, and marks it.
void show(Node& node, GUtilsScene::Grid* grid);
void show(Path& path, GUtilsScene::Grid* grid);

}  // namespace velzar::GUtilsMap::building
