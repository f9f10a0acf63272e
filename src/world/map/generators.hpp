// Random maps of one sector about (offsetx, offsety), with their visuals. One state of the random source gives one map.
// A grid, when there is one, is widened to the map, sized anew and marked.
#pragma once

#include <unordered_set>

#include "world/map/plot.hpp"

namespace velzar::GUtilsMap {

// The two nets have `width` columns and `height` rows. They throw `std::invalid_argument` for a negative count, or for
// more points than 32 bits can number.

/// Every point is linked to its four neighbours, and shifted by up to `noise` x `separation` either way.
Sector& generateNetMap(float offsetx, float offsety, int width, int height, float separation, float noise,
                       GUtilsScene::Grid* grid);

/// The largest connected part of a net whose links, and one diagonal in each square, break with the chance `pbroken`.
/// Points are shifted half as far as in a whole net. Null when no link holds.
Sector* generateBrokenNetMap(float offsetx, float offsety, int width, int height, float separation, float pbroken,
                             float noise, GUtilsScene::Grid* grid);

/// Up to `ammount` nodes scattered at least `mindist` apart. Each is linked, in twelve directions, to the nearest node
/// that it can reach without crossing an earlier link or grazing a third node, so the map may fall into pieces. The
/// time grows with the cube of `ammount`. `noise` has no effect.
Sector& generateChaosMap(float offsetx, float offsety, int ammount, float width, float height, float mindist,
                         float noise, GUtilsScene::Grid* grid);

// The steps of `generateBrokenNetMap`

using NodesByCell = OrderedMap<std::string, Node*>;  ///< By "column,row".

/// Links two cells, making a node at the given point for a cell that has none. `nodes` counts the link ends, and each
/// end's `i` becomes its count.
void generateBrokenNetMapPathWithoutVisual(NodesByCell& any, int i1, int j1, int i2, int j2, float x1, float y1,
                                           float x2, float y2, int& nodes);
/// Collects, depth first, what is connected to `node` and whose `i` is not in `already`.
void generateBrokenNetMapScan(std::vector<Node*>& list, std::unordered_set<int>& already, Node& node, int maxDepth);
/// Shows and marks the node and its paths, where they have no visual yet.
void generateBrokenNetMapPathVisual(Node& node, GUtilsScene::Grid* grid);

}  // namespace velzar::GUtilsMap
