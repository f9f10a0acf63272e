// Fills the route tables ahead of time, by distance-vector passes over one sector at a time.
//
// A route costs the sum of the squared lengths of its paths, so several short paths beat one long one. Entries are only
// added or lowered, and of equal routes the first one found stays. Each pass returns how many costs it wrote, and `log`
// makes it describe them. A path with a missing end throws `std::invalid_argument`.
#pragma once

#include <span>

#include "world/map/records.hpp"

namespace velzar::GUtilsMap {

float calculateSectorDistance(const Node& source, const Node& target);

/// Enters the direct route along `path`, whose far end is `target`. `sector` is for the log only.
int calculateInitialSectorDistancesFromTo(const Sector& sector, Node& source, Node& target, Path& path, bool log);
/// That for every path of every node. `limit` is for the log only.
int calculateInitialSectorDistances(Sector& sector, int limit, bool log);

/// Extends the routes that are known at `target` by `path`.
int calculateIncrementalSectorDistancesFromTo(const Sector& sector, Node& source, Node& target, Path& path, bool log);
/// That for every path of every node.
int calculateIncrementalSectorDistances(Sector& sector, bool log);

/// The initial pass, then incremental ones until one writes nothing, `limit` of them have run or more than `addedlimit`
/// costs are written. A bound of 0 or less is none.
int calculateSectorDistances(Sector& sector, int limit, int addedlimit, bool log);
int calculateSectorDistances(Sector& sector, bool log);

/// That for each sector, passing over missing ones. It stops after `sectorlimit` + 1 sectors or more than `addedlimit`
/// costs, and the next call resumes there. Routes across sectors need further rounds, until a whole one writes nothing.
/// `ENABLE_LOG` takes the place of `log`.
int calculateSectorDistances(std::span<Sector* const> sectors, int sectorlimit, int limit, int addedlimit, bool log);
int calculateSectorDistances(std::span<Sector* const> sectors, bool log);

/// Resets the provider, and makes the passes start from the beginning. The tables stay.
void resetTargets();

}  // namespace velzar::GUtilsMap
