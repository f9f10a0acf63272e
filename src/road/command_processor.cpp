// Compiles the definitions' commands, and runs them while props are placed.

#include <fmt/core.h>

#include "road/area.hpp"
#include "road/command_handlers.hpp"
#include "road/command_words.hpp"

namespace velzar {
namespace {

// Runs one command from its text, and does by itself what the special handlers do for compiled
// commands: counting, reporting unknown words and reporting exceptions.
void performText(RoadCommands::cmd_status& run, std::string_view whole) {
    const GUtilsScript::CommandText text(whole);
    RoadCommands::countCommand(run, text.word);
    const auto handler = RoadCommands::makeHandler(text.word);
    if (!handler) {
        RoadCommands::reportUnknown(GUtils::typeNamePref(run.area()), run, text.word, whole);
        return;
    }
    // Caught per command, so that the remaining commands of the cell still run after one has
    // failed.
    try {
        handler->handle(run, {.argi = text.argi, .args = std::optional<std::string>(text.args)});
    } catch (const std::exception&) {
        RoadCommands::reportException(GUtils::typeNamePref(run.area()), run, text.word, whole,
                                      std::current_exception());
    }
}

}  // namespace

int VEdevodov3DArea::compile() {
    if (!commandsStatus) initCommands();
    if (!commandsStatus) Log::info("VEdevodov3DArea.compile: compiler status: NOT INITIALIZED!");

    int compiled = 0;
    if (attributeMap && enableCompiler) {
        for (const auto& [character, attr] : *attributeMap) {
            // What is already compiled is left alone, so a repeated call handles only new
            // attributes, and the count returned covers this call alone.
            if (attr->compiledCommand) continue;
            compiled += GUtilsScript::compile(attr->command, commandsStatus.get(), attr->compiledCommand, true);
        }
    }
    Log::info(fmt::format("VEdevodov3DArea.compile: processed {} instructions.", compiled));
    return trackStatics().lastCompiledCount = compiled;
}

int VEdevodov3DArea::initCommands() {
    const auto status = std::make_shared<cmd_status>();
    GUtilsScript::initStatus(*status);
    instance() = this;
    status->instance = this;
    // The order matters, since the special handlers use a command's id as an index into `words`.
    // Words that the road does not perform get a dummy, which keeps their place in the table and
    // makes them do nothing.
    for (const std::string_view word : TrackCommands::words) {
        const auto handler = RoadCommands::makeHandler(word);
        initCommand(*status, word, handler ? handler : RoadCommands::makeDummyHandler());
    }
    RoadCommands::addSpecialHandlers(*status);

    const int count = TrackCommands::finishTable(*status);
    // If the table could not be finished, the status stays null, and compiled commands then leave
    // their cells untouched.
    commandsStatus = count >= 0 ? status : nullptr;
    return count;
}

RoadCommands::cmd_status& VEdevodov3DArea::initCommand(cmd_status& status, std::string_view command,
                                                       std::shared_ptr<GUtilsScript::Handler> handler) {
    GUtilsScript::init(status, command, std::move(handler));
    return status;
}

// The cell is both input and result: commands such as `repeat` and `cancel` change its props. Its
// `attr` must not be null.
void VEdevodov3DArea::performCommandsFor(PropContext& cell) {
    if (cell.attr->compiledCommand) {
        performCompiledCommandsForImpl(cell);
    } else {
        performCommandsForImpl(cell);
    }
}

void VEdevodov3DArea::performCompiledCommandsForImpl(PropContext& cell) {
    if (!commandsStatus) return;
    // There is one status for the area, so a run must end before the next begins; a nested one
    // would overwrite the cell and its condition.
    cmd_status& run = *commandsStatus;
    run.begin(std::move(cell));
    GUtilsScript::run(&run, run.attr->compiledCommand);
    // Hands the props back. Until this line the caller's cell is in a moved-from state, which is
    // why `run.attr` is used above.
    cell = std::move(static_cast<PropContext&>(run));
}

void VEdevodov3DArea::performCommandsForImpl(PropContext& cell) {
    cmd_status run;
    run.instance = this;
    run.begin(std::move(cell));
    // The views point into the attribute's command text, which must not change while the loop
    // runs.
    for (const std::string_view whole : GUtils::splitViews(run.attr->command, ';')) {
        // Checked here too, because `performText` counts a word before `handle` could skip it.
        if (!run.stopped) performText(run, whole);
    }
    cell = std::move(static_cast<PropContext&>(run));
}

bool VEdevodov3DArea::onCommandProcessorCommand(std::string_view /*command*/, MaybeText /*arg_string*/,
                                                float /*arg_numeric*/, const std::any& /*context*/) {
    return true;
}

bool VEdevodov3DArea::onCommandProcessorVariable(bool /*getvalue*/, bool /*setvalue*/,
                                                 GUtilsScript::Variable& /*variable*/, const std::any& /*context*/) {
    return true;
}

bool VEdevodov3DArea::onCommandCheck(std::string_view command) {
    return TrackCommands::isKnownCommand(command);
}

}  // namespace velzar
