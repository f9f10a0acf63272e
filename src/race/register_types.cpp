/*
 * Registers the input and road types first and then the race's own actors, cameras, controllers
 * and props, so a single call to `registerRaceTypes` covers all three groups.
 */
#include "race/register_types.hpp"

#include "engine/type_of.hpp"
#include "input/register_types.hpp"
#include "race/actor.hpp"
#include "race/chase_camera.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "race/props.hpp"
#include "road/area.hpp"
#include "road/register_types.hpp"

namespace velzar {

void registerRaceTypes() {
    registerInputTypes();
    registerRoadTypes();
    registerComponents<GActor, VEdevodovActor, VEdevodovActiveActor, GCamera, VEdevodovCamera, VEdevodovEnemyController,
                       VEdevodovGameController, VEdevodovActorController, PropEnemyWheel, PropLightController>();
}

}  // namespace velzar
