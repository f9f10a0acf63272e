/*
 * Passes each example component as a template argument to one registration call; a new component
 * joins that list.
 */
#include "examples/register_types.hpp"

#include "engine/type_of.hpp"
#include "examples/map/island_map.hpp"
#include "examples/menus/race_planner.hpp"
#include "examples/planet/planet_tour.hpp"

namespace velzar {

void registerExampleTypes() {
    registerComponents<IslandMap, RacePlanner, PlanetTour>();
}

}  // namespace velzar
