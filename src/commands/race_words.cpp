// The words that speak to the player and run the race: messages, nitro, checkpoints and the goal.
#include <fmt/core.h>

#include "commands/words.hpp"
#include "core/clock.hpp"
#include "core/logging.hpp"
#include "engine/log.hpp"
#include "race/game_controller.hpp"

namespace velzar::ControllerCommands {
namespace {

constexpr float messageTime = 2;  ///< Seconds.
constexpr float messageAlpha = 0.5f;

std::string_view textArgument(const Call& call) {
    if (!call.args) reportArgument(call, "a text");
    return call.args.value_or("");
}

void notify(const Call& call) {
    logChange("+set notification as " + call.game.performNotification(textArgument(call), messageTime, messageAlpha));
}

void mux(const Call& call) {
    logChange("+set mux as " + call.game.performMuxNotification(textArgument(call), messageTime));
}

void credits(const Call& call) {
    logChange("+set credits as " + call.game.performCredits(textArgument(call), messageTime, messageAlpha));
}

void nitroff(const Call& call) {
    call.game.nitro.nitrOFF = true;
    logChange("+set nitro as OFF");
}

/// Rolling back over the start line wraps round to the last slides, but earns nothing that lies there.
bool isBehindTheStart(const Call& call) {
    return call.run.z < 0;
}

void checkpoint(const Call& call) {
    if (isBehindTheStart(call)) return;
    // Without a number it adds a lap's time, and so does one that is not whole.
    if (call.args && !GUtils::readInt(call.args)) reportArgument(call, "a whole number of seconds");
    VEdevodovGameController& game = call.game;
    const int seconds = call.argi < 0 ? game.timing.countdownValuePerLap : call.argi;
    game.extendPlay(seconds);

    const float now = GUtils::absoluteTime();
    const float stageTime = now - std::exchange(game.timing.lastStageBegin, now);
    const float best = game.nextStage(stageTime);
    if (!game.race.intro) {
        const std::string text = game.announceTimes(stageTime, best);
        // Its times change at every one, and a track can put one at every slide.
        GUtils::logRepeating(GUtils::DEBUG,
                             fmt::format("\tAdded {} seconds (from command: checkpoint) because of {}", seconds, text),
                             "\tAdded seconds (from command: checkpoint) because of");
    }

    CommandRun& run = call.run;
    game.markAsPerformed(run.z, run.len, run.sourcename, run.slideIndex, call.word);
    ++run.executedCommandCount;
}

void goal(const Call& call) {
    VEdevodovGameController& game = call.game;
    if (game.race.intro || isBehindTheStart(call)) return;
    const auto& ride = game.stages.currentRaceRecording;
    Log::info("COMPLETED: recorded gameplay: " + (ride ? VEdevodovGameController::recording2str(*ride) : ""));
    game.race.finished = true;
    game.race.finishedSpeed = game.drive.verticalFiltered;
    game.performMusicChange(game.music.trackFinishedMusicTrack, -1);
}

}  // namespace

void addRaceWords(Meanings& meanings) {
    meanings["notification"] = meanings["notify"] = {notify};
    meanings["mux"] = {mux};
    meanings["credits"] = {credits};
    meanings["nitroff"] = {nitroff};
    meanings["checkpoint"] = {checkpoint};
    meanings["goal"] = {.perform = goal, .gated = false};
}

}  // namespace velzar::ControllerCommands
