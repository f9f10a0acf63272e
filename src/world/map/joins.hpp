// Joins two sectors that lie side by side, by paths between the nodes along their facing borders. A join adds only
// paths shorter than `maxdist`, with their visuals and marks, and does nothing when a sector is missing.
#pragma once

#include <array>

#include "world/map/plot.hpp"

namespace velzar::GUtilsMap {

/// `sector1` lies below `sector2`. The borders are `ytol` deep, and each node of the first takes the partner that is
/// nearest along x, within `xtol`.
void combineSectorsV(Sector* sector1, Sector* sector2, float maxdist, float xtol, float ytol, GUtilsScene::Grid* grid);
/// The same with the axes exchanged: `sector1` lies to the left.
void combineSectorsH(Sector* sector1, Sector* sector2, float maxdist, float xtol, float ytol, GUtilsScene::Grid* grid);

// Two demonstrations, which first reset the targets and clean the map's parent.

/// A lower and an upper scatter map.
std::array<Sector*, 2> generatecombinedv(float noise, GUtilsScene::Grid* grid);
/// A left and a right broken net. The slot of one that kept no link is null.
std::array<Sector*, 2> generatecombinedh(float noise, GUtilsScene::Grid* grid);

}  // namespace velzar::GUtilsMap
