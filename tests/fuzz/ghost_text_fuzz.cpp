// Any stored text is either dropped or gives a ghost that stays at finite places.

#include <cstdlib>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "engine/settings.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

// Called by the fuzzer with one input at a time; a failed check aborts, which the fuzzer reports
// together with that input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velzar;
    Log::redirect([](Log::Level, std::string_view) {});
    const Engine engine;
    // The text goes into the settings before the stage is reset and updated, so it is in place
    // whenever the stage looks for a recording.
    settings().setString("stage1.ghost.recording", std::string(data, data + size));

    auto& game = scene().create("Player").addComponent<VEdevodovGameController>();
    auto& ghost = scene().create("Ghost").addComponent<VEdevodovActor>();
    game.playerActor = game.object().addComponent<VEdevodovActor>();
    game.ghost.playerGhost = ghost;
    game.ghost.playerGhostBikeMaterial = std::make_shared<Material>();
    game.race.intro = false;
    game.resetStage();

    constexpr float frame = 0.05f;
    // Forty frames of 0.05 seconds, with the stage time running from 0 to 1.95. The ghost is
    // checked after each one, so a bad value is caught in the frame where it appears.
    for (int i = 0; i < 40; ++i) {
        game.updateStage(frame, frame * static_cast<float>(i));
        const bool sound = isFinite(ghost.position) && isFinite(ghost.rotation) &&
                           std::isfinite(game.ghost.playerGhostBikeMaterial->color().a);
        if (!sound) std::abort();
    }
    // The list is null if the text was dropped. Otherwise it is written out and read again, and
    // must keep its number of entries; their contents are not compared.
    if (const auto& loaded = game.ghost.stageRecoverList) {
        const std::string again = VEdevodovGameController::recording2str(*loaded);
        if (VEdevodovGameController::str2recording(again).size() != loaded->size()) std::abort();
    }
    return 0;
}
