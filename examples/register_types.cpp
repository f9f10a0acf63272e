#include "examples/register_types.hpp"

#include "engine/type_of.hpp"
#include "examples/map/island_map.hpp"
#include "examples/planet/planet_tour.hpp"

namespace velzar {

void registerExampleTypes() {
    registerComponents<IslandMap, PlanetTour>();
}

}  // namespace velzar
