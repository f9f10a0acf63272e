// `GUtilsScene`: a three-dimensional grid of cells laid over the scene, whose marked cells become scene objects.
//
// Make a grid and register its templates, gather bounds and size it, plot nodes and paths, then call `plotdone`.
// An operation that changes a grid returns it. One that takes a pointer does nothing when given no grid.
#pragma once

#include "world/grid/cells.hpp"
#include "world/grid/geometry.hpp"
#include "world/grid/instances.hpp"
#include "world/grid/plotting.hpp"
#include "world/grid/records.hpp"
#include "world/grid/sizing.hpp"
#include "world/grid/triangles.hpp"
