// What a frame of the game's logic costs in the shipped scene, the road's streaming included.

#include <benchmark/benchmark.h>

#include "app/register_types.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "menus/track_start.hpp"
#include "platform/folders.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr int rivalCount = 12;
constexpr int framesToGreenLight = 600;

/// Keeps the player in the middle at top speed, and the rivals strung out ahead, so that nobody crashes.
void holdFormation(VEdevodovGameController& game, const std::vector<VEdevodovActor*>& rivals) {
    game.drive.verticalFiltered = game.drive.verticalMultiplier;
    game.motion.horizontalAngle = 0;
    game.playerActor->position.x = 0;
    game.timing.countdownValue = game.timing.initialCountdownValue;
    float z = game.getPosition().z;
    for (VEdevodovActor* rival : rivals) rival->position.z = z += 6;
}

/// Target: 0.15 ms.
void frameWithTwelveRivalsAtTopSpeed(benchmark::State& state) {
    const Log::Sink sink = Log::redirect([](Log::Level, std::string_view) {});
    registerAllTypes();
    Engine engine;
    engine.loadScene(defaultDataFolder());
    engine.step();
    VEdevodovGameController& game = *VEdevodovGameController::instance();
    VEdevodovEnemyController& enemies = *VEdevodovEnemyController::getInstance();

    startTrack(game, *game.tracksMenu.entryAt(0));
    for (int i = 0; i < framesToGreenLight; ++i) {
        engine.step();
        holdFormation(game, VEdevodovEnemyController::getEnemyActors());
    }
    enemies.spawnProbability = 0;
    for (int i = enemies.spawnedEnemies; i < rivalCount; ++i) enemies.spawnEnemy(i % std::ssize(enemies.enemies), true);

    for ([[maybe_unused]] auto iteration : state) {
        holdFormation(game, VEdevodovEnemyController::getEnemyActors());
        engine.step();
    }
    state.counters["rivals"] = enemies.spawnedEnemies;
    state.counters["slides"] = game.getPosition().z;
    if (game.race.finished || game.crash.crashed) state.SkipWithError("the ride did not last");
    Log::redirect(sink);
}
// A fixed count, so that every run rides the same stretch.
BENCHMARK(frameWithTwelveRivalsAtTopSpeed)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velzar
