// What the frame costs that closes a stage in the shipped scene: it writes the run to the settings file as the new
// ghost, and reads the next stage's.

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/register_types.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "menus/track_start.hpp"
#include "platform/folders.hpp"
#include "platform/settings_file.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr int storedGhosts = 40;
constexpr int pointsInAStage = 460;  ///< The longest that the countdown allows.
constexpr float slowTime = 1e6f;
constexpr int framesToGreenLight = 420;

/// No two are alike, as the store would skip an unchanged value.
std::shared_ptr<Recording> ride(int seed) {
    auto points = std::make_shared<Recording>();
    for (int i = 0; i < pointsInAStage; ++i) {
        const float time = 0.1f * static_cast<float>(i);
        const float sway = std::sin(time + static_cast<float>(seed));
        points->push_back({time, {4 * sway, 0.01f, 57.3f * time}, {-sway, 7 * sway, -55 * sway}, 3});
    }
    return points;
}

/// Puts the rider at the end of a record run, with nothing of the store in memory.
void approachCheckpoint(VEdevodovGameController& game, int round) {
    game.stages.stage = 1 + round % (storedGhosts - 1);
    game.stages.currentStageRecording = ride(storedGhosts + round);
    game.setGhostTime(game.stages.stage, slowTime);
    settings().save();
    game.stages.ghostRecordings.clear();
    game.resetCommands();
    game.race.level = 1;
}

/// Target: 2 ms on average, and the longest within the 50 ms that any frame may take.
void frameThatStoresAGhost(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("velzar-stage-bench-" + std::to_string(getpid()));
    const Log::Sink sink = Log::redirect([](Log::Level, std::string_view) {});
    {
        registerAllTypes();
        Engine engine;
        useSettings(openSettingsFile(folder));
        engine.loadScene(defaultDataFolder());
        engine.step();
        VEdevodovGameController& game = *VEdevodovGameController::instance();
        startTrack(game, *game.tracksMenu.entryAt(0));
        for (int i = 0; i < framesToGreenLight; ++i) engine.step();
        for (int stage = 1; stage <= storedGhosts; ++stage) game.setGhostRecording(stage, ride(stage));

        int round = 0;
        std::chrono::steady_clock::duration longest{};
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            approachCheckpoint(game, round++);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            game.performCommands(1, 1, nullptr, 0, "checkpoint");
            engine.step();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
        }
        state.counters["longest_ms"] = std::chrono::duration<double, std::milli>(longest).count();
        if (game.getGhostTime(game.stages.stage - 1) >= slowTime || !game.ghost.stageRecoverList) {
            state.SkipWithError("no ghost was stored and loaded");
        }
    }
    Log::redirect(sink);
    std::filesystem::remove_all(folder);
}
BENCHMARK(frameThatStoresAGhost)->Iterations(400)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velzar
