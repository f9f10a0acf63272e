/*
 * Runs script commands one after another over a condition and a current variable that live for one
 * call of `process`. `interpret` takes an entry apart and picks the step for its word. Steps that
 * select, read or write the variable end in `askClient`, which hands the registers to the client
 * by reference, and later commands work with what is left in them. A word from outside the
 * built-in set goes to the client whatever the condition is.
 */
#include "core/script_processor.hpp"

#include <fmt/core.h>

#include "core/logging.hpp"
#include "core/script_arguments.hpp"

namespace velzar::GUtilsScript {
namespace {

// Either the number or the text may match. A command without an integer carries the smallest int,
// so its text decides, as it does when the variable's number is NaN.
bool matches(const Variable& variable, const CommandText& command) {
    return std::abs(variable.num - static_cast<float>(command.argi)) < 0.00001f || variable.str == command.args;
}

}  // namespace

/// Outside a condition the value is true.
struct Processor::Condition {
    bool value = true;
    bool andMode = true;

    void combine(bool test) { value = andMode ? value && test : value || test; }
};

void Processor::process(const std::any& context, MaybeText commands) {
    if (commands) process(context, GUtils::split(*commands, ';'));
}

void Processor::process(const std::any& context, const GUtils::Texts& commands) {
    Condition condition;
    Variable variable;
    for (const std::string& entry : commands) {
        try {
            interpret(entry, condition, variable, context);
        } catch (...) {
            Log::error(fmt::format("Exception while processing command {}: {}", CommandText(entry).word,
                                   GUtils::errorText(std::current_exception())));
            // The failed command may have left the condition or the variable half changed, so the
            // rest of the list must not run on them.
            return;
        }
    }
}

void Processor::interpret(std::string_view entry, Condition& condition, Variable& variable, const std::any& context) {
    const CommandText command(entry);
    const std::string_view word = command.word;
    // Counted before the word is looked at, so unknown and skipped commands count too.
    if (inpipeline_stats_enabled) ++inpipeline_stats[fmt::format("cmd.{}", word)];

    if (word == "var") {
        performCommandsVarExist(command.args, variable, context);
    } else if (word == "if" || word == "and" || word == "or") {
        performCommandsVarExist(command.args, variable, context);
        // `if` starts from true in and-mode, so the first test decides alone. `and` and `or` keep
        // the value: in "if a;is 1;or b;is 2" a failed first test gives false || second.
        // Conditions do not nest; a new `if` replaces the old one.
        condition = {.value = word == "if" || condition.value, .andMode = word != "or"};
    } else if (word == "is") {
        condition.combine(matches(variable, command));
    } else if (word == "isnot") {
        condition.combine(!matches(variable, command));
    } else if (word == "else") {
        condition = {.value = !condition.value};
    } else if (word == "endif") {
        condition = {};
    } else if (word == "get") {
        if (condition.value) performCommandsVarGet(command.args, variable, context);
    } else if (word == "set") {
        if (condition.value) performCommandsVarSet(command.args, variable, context);
    } else if (!inpipeline_client->onCommandProcessorCommand(word, variable.str, variable.num, context) &&
               !inpipeline_client->onCommandCheck(word)) {
        Log::error(fmt::format("Unknown command '{}', command: {}", word, entry));
    }
}

void Processor::performCommandsVarExist(MaybeText input, Variable& variable, const std::any& context) {
    variable.name = input;
    askClient(false, false, variable, context);
}

void Processor::performCommandsVarGet(MaybeText input, Variable& variable, const std::any& context) {
    if (!GUtils::isBlank(input)) variable.name = input;
    askClient(true, false, variable, context);
}

void Processor::performCommandsVarSet(MaybeText input, Variable& variable, const std::any& context) {
    if (!GUtils::isBlank(input)) {
        variable.num = GUtils::parseFloatWithDot(input);
        variable.str = input;
    }
    // Reached with a blank input too: the registers then go out as they stand.
    askClient(false, true, variable, context);
}

void Processor::askClient(bool getvalue, bool setvalue, Variable& variable, const std::any& context) {
    if (inpipeline_client->onCommandProcessorVariable(getvalue, setvalue, variable, context)) return;
    // Logged, not thrown, so the list goes on after an unknown variable.
    GUtils::logError(
        fmt::format("performCommandsFor: variable {} is unknown or does not exist.", variable.name.value_or("")));
}

}  // namespace velzar::GUtilsScript
