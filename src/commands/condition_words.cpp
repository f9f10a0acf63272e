// The words that decide which actions run. Conditions do not nest: all of them work on one pair of flags.
#include "commands/words.hpp"
#include "core/logging.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

void reportVariable(const CommandRun& run, std::string_view problem) {
    // `value_or` gives a copy, so the text is appended to that and the variable's name stays as it
    // was; a missing name reads as empty.
    const std::string line = "performCommandsFor: variable " + run.variable_name.value_or("").append(problem);
    ControllerCommands::reportMistake(run, [&](std::string_view /*z*/) { return line; });
}

}  // namespace

bool VEdevodovGameController::performCommandsVarProcess(bool /*get*/, bool /*set*/, CommandRun& /*run*/) {
    return false;
}

void VEdevodovGameController::performCommandsVarExist(MaybeText input, CommandRun& run) {
    // The name is kept even when the check fails, and a later `get` without an argument uses it.
    run.variable_name = input;
    if (!performCommandsVarProcess(false, false, run)) reportVariable(run, " is unknown or does not exist.");
}

void VEdevodovGameController::performCommandsVarGet(MaybeText input, CommandRun& run) {
    if (!GUtils::isBlank(input)) run.variable_name = input;
    if (!performCommandsVarProcess(true, false, run)) {
        reportVariable(run, " cannot be read, is unknown or does not exist.");
    }
}

void VEdevodovGameController::performCommandsVarSet(MaybeText /*input*/, CommandRun& run) {
    if (!performCommandsVarProcess(false, true, run)) {
        reportVariable(run, " cannot be writen, is unknown or does not exist.");
    }
}

namespace ControllerCommands {
namespace {

bool matches(const Call& call) {
    // Two arguments that are no integers would both hold `noInteger` and seem equal, so that value
    // is left to the comparison of texts, where two missing texts match too.
    const bool sameInteger = call.argi != GUtilsScript::noInteger && call.argi == call.run.variable_int;
    return sameInteger || call.args == MaybeText(call.run.variable_str);
}

/// When its argument's match is `onMatch`, the condition becomes `result`. Otherwise it stays as it was.
struct Test {
    const char* word;
    bool opens;
    bool onMatch;
    bool result;

    // An opening test never sets the condition to true itself; it counts on `endif` having done
    // so. After `value 3`, `if 5` does not match, which equals its `onMatch` of false, so the
    // condition becomes false; `or 3` then matches and makes it true again.
    void operator()(const Call& call) const {
        if (opens) call.run.condition_active = true;
        if (matches(call) == onMatch) call.run.condition_value = result;
    }
};

// clang-format off
constexpr std::array<Test, 6> tests{{
    // word    opens  onMatch result
    {"if",     true,  false,  false},
    {"ifnot",  true,  true,   false},
    {"and",    false, false,  false},
    {"andnot", false, true,   false},
    {"or",     false, true,   true},
    {"ornot",  false, false,  true},
}};
// clang-format on

}  // namespace

void addConditionWords(Meanings& meanings) {
    const auto add = [&](const char* word, Action action) { meanings[word] = {std::move(action), false}; };

    for (const Test& test : tests) add(test.word, test);
    add("value", [](const Call& call) {
        // Both forms are kept because `matches` tries the integer first and then the text.
        call.run.variable_int = call.argi;
        call.run.variable_str = call.args;
    });
    // Flips the outcome of all the tests so far, so a second `else` would turn it back.
    add("else", [](const Call& call) { call.run.condition_value = !call.run.condition_value; });
    add("endif", [](const Call& call) {
        call.run.condition_active = false;
        // Back to true, or the next `if` would start from the last one's outcome.
        call.run.condition_value = true;
    });

    add("var", [](const Call& call) { VEdevodovGameController::performCommandsVarExist(call.args, call.run); });
    add("get", [](const Call& call) { VEdevodovGameController::performCommandsVarGet(call.args, call.run); });
    add("set", [](const Call& call) { VEdevodovGameController::performCommandsVarSet(call.args, call.run); });
}

}  // namespace ControllerCommands
}  // namespace velzar
