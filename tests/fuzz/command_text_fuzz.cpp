// Any command text means the same to the controller whether it is interpreted or compiled, and leaves no NaN in the
// atmosphere.

#include <cstdlib>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// Holds copies of what commands can change, so two runs can be compared after their engines are
// gone.
struct Outcome {
    std::string notification;
    std::array<float, 6> numbers;
    Color fog;
    Color dust;
    int level;
    bool finished;

    // Compares member by member without tolerance, so both ways of running a text must reach
    // exactly the same floats.
    bool operator==(const Outcome&) const = default;
};

// Builds a fresh engine and controller for each run and readies them identically. Only the branch
// on compiled differs, and both branches pass the same numbers, player and text.
Outcome outcomeOf(std::string_view text, bool compiled) {
    const Engine engine;
    SceneObject& player = scene().create("Player");
    auto& game = player.addComponent<VEdevodovGameController>();
    // The notification needs a real Text component, since its text is read back at the end.
    game.messages.notification = player.addComponent<Text>();
    game.race.intro = false;
    game.initCommands();
    game.resetStage();

    if (compiled) {
        GUtilsScript::Script script;
        GUtilsScript::compile(text, game.trackCommands.commandsStatus.get(), script, true);
        game.performCompiledCommands(7, 100, &player, 7, text, script);
    } else {
        game.performCommands(7, 100, &player, 7, text);
    }
    return {game.messages.notification->text,
            {game.dayNight.dayNightOffset, game.fog.fogNearFactorMultiplier, game.fog.fogFarFactorMultiplier,
             game.dustSettings.tmp_dustParticleDensityMultiplier, game.dustSettings.tmp_dustParticlesLifeTimeMultiplier,
             game.timing.countdownValue},
            game.fog.fogColorValue,
            game.dustSettings.tmp_dustParticlesColor,
            game.race.level,
            game.race.finished};
}

}  // namespace
}  // namespace velzar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velzar;
    Log::redirect([](Log::Level, std::string_view) {});
    // The bytes are copied with their length, so zeros inside the input stay part of the text.
    const std::string text(data, data + size);
    // A NaN equals nothing, so it fails this too.
    if (outcomeOf(text, false) != outcomeOf(text, true)) std::abort();
    return 0;
}
