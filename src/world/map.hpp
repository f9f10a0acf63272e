// `GUtilsMap`: planar graphs of nodes, paths and sectors, with their generators, visuals and route tables.
//
// The map point (x, y) is the scene position (x, 0, y).
#pragma once

#include "world/map/generators.hpp"
#include "world/map/helpers.hpp"
#include "world/map/joins.hpp"
#include "world/map/next_hop.hpp"
#include "world/map/plot.hpp"
#include "world/map/records.hpp"
#include "world/map/routes.hpp"
#include "world/map/state.hpp"
#include "world/map/visuals.hpp"
