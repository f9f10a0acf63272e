/*
 * Calls the registration functions of engine, mesh, input, race and world in turn, so one call
 * covers them all.
 */
#include "app/register_types.hpp"

#include "engine/register_types.hpp"
#include "input/register_types.hpp"
#include "mesh/register_types.hpp"
#include "race/register_types.hpp"
#include "world/register_types.hpp"

namespace velzar {

void registerAllTypes() {
    registerEngineTypes();
    registerMeshTypes();
    registerInputTypes();
    registerRaceTypes();
    registerWorldTypes();
}

}  // namespace velzar
