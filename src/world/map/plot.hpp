// Transfers a finished map onto a scene grid. Each operation makes a grid of that `scale` when given none, and returns
// the grid that it used. Missing sectors, nodes and paths are passed over. `root` and `objects` have no effect.
#pragma once

#include <memory>
#include <span>

#include "world/map/records.hpp"

namespace velzar::GUtilsScene {
struct Grid;
}

namespace velzar::GUtilsMap {

// The marks that maps leave in a grid. A node's outranks a path's.
inline constexpr int pathProps = 1;
inline constexpr int nodeProps = 2;
inline constexpr int pathStepMultiplier = 3;

using SharedGrid = std::shared_ptr<GUtilsScene::Grid>;

/// Drops the grid's cells and widens its bounds to `margin` beyond every node.
SharedGrid preplot(Sector* sector, SharedGrid grid, float scale, float margin, SceneObject* root = nullptr,
                   std::span<const Handle<SceneObject>> objects = {});
SharedGrid preplot(std::span<Sector* const> sectors, SharedGrid grid, float scale, float margin,
                   SceneObject* root = nullptr, std::span<const Handle<SceneObject>> objects = {});

/// Clears the marks and then marks the cells under the visuals; what has none is left out. A grid without cells is
/// sized from its bounds first, and only a new one is measured. `GUtilsScene::plotdone` makes the objects.
SharedGrid plot(Sector* sector, SharedGrid grid, float scale, float margin, SceneObject* root = nullptr,
                std::span<const Handle<SceneObject>> objects = {});
SharedGrid plot(std::span<Sector* const> sectors, SharedGrid grid, float scale, float margin,
                SceneObject* root = nullptr, std::span<const Handle<SceneObject>> objects = {});

}  // namespace velzar::GUtilsMap
