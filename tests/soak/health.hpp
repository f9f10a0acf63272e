// What must hold however long the game runs: finite transforms, and nothing that piles up.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace velzar::soak {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a `Fault` that names the first object with a NaN or an infinity in its pose.
void checkTransforms();

/// How many objects, meshes, sound sources and kilobytes of heap there are, by those names.
using Census = std::map<std::string, std::size_t>;

Census takeCensus();

/// Compares each count with the greatest that the same place showed while the game was warming up.
class GrowthWatch {
public:
    /// Throws a `Fault` when a count has grown at most places. At a single one it can be the luck of the props.
    void record(const std::string& place, const Census& census, bool warmingUp);

private:
    std::map<std::string, Census> warm_;
    std::map<std::string, std::set<std::string>> grownAt_;  ///< For each count, by the latest look at each place.
};

}  // namespace velzar::soak
