#include "commands/words.hpp"

#include <fmt/core.h>

#include "core/logging.hpp"
#include "race/game_controller.hpp"

namespace velzar::ControllerCommands {

const Meaning* meaningOf(std::string_view word) {
    static const Meanings meanings = [] {
        Meanings all;
        addConditionWords(all);
        addAtmosphereWords(all);
        addRaceWords(all);
        return all;
    }();
    const auto found = meanings.find(word);
    return found == meanings.end() ? nullptr : &found->second;
}

void perform(const Meaning& meaning, const Call& call) {
    if (!meaning.gated || call.isAllowed()) meaning.perform(call);
}

bool wasPerformed(const Call& call) {
    const CommandRun& run = call.run;
    return call.game.trackCommands.executedCommands.contains(
        VEdevodovGameController::markGetKey(run.z, run.len, run.sourcename, run.slideIndex, call.word));
}

void logChange(std::string_view change) {
    GUtils::log(std::string("\t").append(change));
}

// Commands run at every slide passed, so these lines stand for all the slides at which one command fails.

void reportUnknown(const CommandRun& run, std::string_view word, std::string_view wholeCommand) {
    if (VEdevodovGameController::isKnownCommand(word)) return;
    const auto line = [&](std::string_view z) {
        return fmt::format("Unknown command '{}', source:(name={}, z={}, designLine=-), whole command: {}", word,
                           run.sourcename, z, wholeCommand);
    };
    GUtils::logRepeating(
        GUtils::ERROR, [&] { return line(std::to_string(run.z)); }, line("?"));
}

void reportException(const std::exception_ptr& error, std::string_view word, std::string_view wholeCommand) {
    GUtils::logRepeating(GUtils::ERROR,
                         fmt::format("Exception {} while processing '{}', source:(), whole command: {}, exception: {}",
                                     GUtils::errorTypeName(error), word, wholeCommand, GUtils::errorText(error)));
}

}  // namespace velzar::ControllerCommands
