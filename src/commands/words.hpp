// What the words of the track command language mean to the game controller. Both of its interpreters come here.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "race/state/track_commands.hpp"

namespace velzar {

class VEdevodovGameController;

namespace ControllerCommands {

/// One command, about to be performed.
struct Call {
    VEdevodovGameController& game;
    CommandRun& run;
    std::string_view word;
    MaybeText args;
    int argi;  ///< Negative when `args` is no integer: `GUtilsScript::noInteger`, or the meaning's own value.

    /// False while a condition that does not hold is open.
    bool isAllowed() const { return !run.condition_active || run.condition_value; }
};

using Action = std::function<void(const Call&)>;

struct Meaning {
    Action perform;
    bool gated = true;                             ///< Conditions can hold it back.
    int missingInteger = GUtilsScript::noInteger;  ///< What the text run reads when the argument is no integer.
};

using Meanings = std::map<std::string, Meaning, std::less<>>;

void addConditionWords(Meanings& meanings);
void addAtmosphereWords(Meanings& meanings);
void addRaceWords(Meanings& meanings);

/// Null for a word that only the road performs, or nobody.
const Meaning* meaningOf(std::string_view word);

/// Performs the command, unless a condition holds it back.
void perform(const Meaning& meaning, const Call& call);
/// Whether this word, at this place, has been used up for the race.
bool wasPerformed(const Call& call);

/// The line with which an action tells what it has changed. One that sets a value, "+set this.fogNearFactorMultiplier
/// as 0.5", waits for the end of the run, which writes the last of each setting: a definition may set one several
/// times.
void logChange(std::string_view change);
/// Writes the last change of each setting that the run made. They come at every slide passed, so they go through the
/// repetition filter with the other changes of the same setting.
void logChanges();

/// Reports a mistake in the run's commands: once, with their place in the track, when they are a definition's.
/// `line(z)` gives the line for a position on the road.
void reportMistake(const CommandRun& run, const std::function<std::string(std::string_view z)>& line);
/// "Command 'hour' needs a number, not 'noon'", and then what is done instead when it is not plain.
void reportArgument(const Call& call, std::string_view needs, std::string_view instead = "");
/// Silent for a word that is known to be someone else's.
void reportUnknown(const CommandRun& run, std::string_view word, std::string_view wholeCommand);
void reportException(const CommandRun& run, const std::exception_ptr& error, std::string_view word,
                     std::string_view wholeCommand);

}  // namespace ControllerCommands
}  // namespace velzar
