#include "commands/words.hpp"

#include <fmt/core.h>

#include "core/logging.hpp"
#include "race/game_controller.hpp"
#include "road/design_definition.hpp"

namespace velzar::ControllerCommands {
namespace {

struct ChangesOfARun {
    /// By setting, the last change of the run that is under way: what holds when the run ends.
    OrderedMap<std::string, std::string> lines;
};

}  // namespace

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
    const std::size_t as = change.find(" as ");
    const std::string line = std::string("\t").append(change);
    if (as == change.npos) {
        GUtils::logRepeating(GUtils::DEBUG, line);
    } else {
        // By the setting, "\t+set this.fogNearFactorMultiplier as ".
        statics<ChangesOfARun>().lines.put(line.substr(0, as + 5), line);
    }
}

void logChanges() {
    // Grouped by the setting: a definition can hold a thousand commands, each with a value of its own.
    OrderedMap<std::string, std::string>& lines = statics<ChangesOfARun>().lines;
    for (const auto& [setting, line] : lines) GUtils::logRepeating(GUtils::DEBUG, line, setting);
    lines = {};
}

// Commands run at every slide passed, so these lines stand for all the slides at which one command fails.

void reportMistake(const CommandRun& run, const std::function<std::string(std::string_view z)>& line) {
    velzar::reportMistake(run.definition, ".command", GUtils::ERROR, line("?"),
                          [&] { return line(std::to_string(run.z)); });
}

void reportArgument(const Call& call, std::string_view needs, std::string_view instead) {
    reportMistake(call.run, [&](std::string_view z) {
        return fmt::format("Command '{}' needs {}{}{}, source:(name={}, z={}, designLine=-)", call.word, needs,
                           call.args ? fmt::format(", not '{}'", *call.args) : "",
                           instead.empty() ? "" : fmt::format(", {}", instead), call.run.sourcename, z);
    });
}

void reportUnknown(const CommandRun& run, std::string_view word, std::string_view wholeCommand) {
    if (VEdevodovGameController::isKnownCommand(word)) return;
    reportMistake(run, [&](std::string_view z) {
        return fmt::format("Unknown command '{}', source:(name={}, z={}, designLine=-), whole command: {}", word,
                           run.sourcename, z, wholeCommand);
    });
}

void reportException(const CommandRun& run, const std::exception_ptr& error, std::string_view word,
                     std::string_view wholeCommand) {
    reportMistake(run, [&](std::string_view /*z*/) {
        return fmt::format("Exception {} while processing '{}', source:(), whole command: {}, exception: {}",
                           GUtils::errorTypeName(error), word, wholeCommand, GUtils::errorText(error));
    });
}

}  // namespace velzar::ControllerCommands
