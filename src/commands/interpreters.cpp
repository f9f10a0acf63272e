// The two ways to run the commands of a slide that the rider has reached: from their text, or compiled.
#include <fmt/core.h>

#include "commands/words.hpp"
#include "core/logging.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using namespace ControllerCommands;

// The source may be null; the run then keeps the default sourcename.
CommandRun beginRun(int z, int len, SceneObject* source, int slideIndex, std::string_view commands,
                    const DesignDefinition* definition) {
    CommandRun run;
    run.definition = definition;
    run.z = z;
    run.len = len;
    run.source = source;
    run.slideIndex = slideIndex;
    run.commands = commands;
    if (source) run.sourcename = source->name;
    return run;
}

void interpret(VEdevodovGameController& game, CommandRun& run, std::string_view written) {
    const GUtilsScript::CommandText command(written);
    Call call{game, run, command.word, command.args, command.argi};
    // An empty word, or a call that wasPerformed answers for, needs no lookup.
    if (call.word.empty() || wasPerformed(call)) return;

    // For every command at every slide passed: grouped by the word.
    const std::string type = GUtils::typeName(game);
    GUtils::logRepeating(
        GUtils::INFO,
        [&] {
            return fmt::format(
                "{} performCommands: z:{}, command_command:'{}', args:'{}', condition_active:{}, condition_value:{}",
                type, run.z, call.word, call.args.value_or(""), GUtils::boolText(run.condition_active),
                GUtils::boolText(run.condition_value));
        },
        fmt::format("{} performCommands: command_command:'{}'", type, call.word));
    const Meaning* meaning = meaningOf(call.word);
    if (!meaning) {
        reportUnknown(run, call.word, written);
        return;
    }
    // Each command has its own value for a missing number. A number written as noInteger itself
    // cannot be told from a missing one.
    if (call.argi == GUtilsScript::noInteger) call.argi = meaning->missingInteger;
    try {
        perform(*meaning, call);
    } catch (const std::exception&) {
        reportException(run, std::current_exception(), call.word, written);
    }
}

}  // namespace

int VEdevodovGameController::performCommands(int z, int len, SceneObject* source, int slideIndex,
                                             std::string_view commands, const DesignDefinition* definition) {
    CommandRun run = beginRun(z, len, source, slideIndex, commands, definition);
    // All commands of the text share one run, so a condition or count that one leaves in it is
    // seen by those after it.
    for (const std::string_view written : GUtils::splitViews(run.commands, ';')) interpret(*this, run, written);
    logChanges();
    return run.executedCommandCount;
}

int VEdevodovGameController::performCompiledCommands(int z, int len, SceneObject* source, int slideIndex,
                                                     std::string_view commands, GUtilsScript::Script compiledCommands,
                                                     const DesignDefinition* definition) {
    // Compiled commands work on this status, which outlasts the call. Without it nothing runs and
    // the count is 0.
    cmd_status* status = trackCommands.commandsStatus.get();
    if (!status) return 0;

    CommandRun run = beginRun(z, len, source, slideIndex, commands, definition);
    // The assignment below overwrites the whole CommandRun part, so the count must be carried over
    // first. It therefore goes on from earlier calls, while performCommands starts with a fresh
    // run.
    run.executedCommandCount = status->executedCommandCount;
    // Has to precede the move, which may empty run.sourcename.
    status->where = fmt::format("name={}, z={}, designLine=-", run.sourcename, z);
    // The cast limits the assignment to the CommandRun base; whatever cmd_status adds to it keeps
    // its value.
    static_cast<CommandRun&>(*status) = std::move(run);
    const int result = GUtilsScript::run(status, std::move(compiledCommands));
    logChanges();
    return result;
}

}  // namespace velzar
