// The controller's table of handlers, through which it runs what the road has compiled, and its run-once memory.
#include <fmt/core.h>

#include "commands/words.hpp"
#include "race/game_controller.hpp"
#include "road/command_words.hpp"

namespace velzar {
namespace {

using GUtilsScript::Command;
using namespace ControllerCommands;

// Turns the script's general call into one with the controller's own status. The cast is not
// checked, so these handlers belong only in a table whose status is a ControllerCommandStatus, as
// `initCommands` builds.
class cmd_handler : public GUtilsScript::Handler {
public:
    int handle(GUtilsScript::Status& status, const Command& cmd) final {
        run(static_cast<ControllerCommandStatus&>(status), cmd);
        return 0;
    }

private:
    virtual void run(ControllerCommandStatus& status, const Command& cmd) = 0;
};

class cmd_word final : public cmd_handler {
public:
    explicit cmd_word(const Meaning& meaning) : meaning_(meaning) {}

private:
    void run(ControllerCommandStatus& status, const Command& cmd) override {
        VEdevodovGameController* game = VEdevodovGameController::instance();
        // Without a game there is nothing for the word to act on, and it is passed over without a
        // report.
        if (!game) return;
        const Call call{*game, status, *command, cmd.args, cmd.argi};
        if (!wasPerformed(call)) perform(meaning_, call);
    }

    // Kept by reference, so the Meaning that `meaningOf` points to must outlive the handler.
    const Meaning& meaning_;
};

/// Stands in for the road's words, so that every word has the same id in both tables.
class cmd_dummy final : public cmd_handler {
    void run(ControllerCommandStatus& /*status*/, const Command& /*cmd*/) override {}
};

class cmd_unknown final : public cmd_handler {
    void run(ControllerCommandStatus& status, const Command& cmd) override {
        // The word that no handler matched arrives as the argument, and serves as both the word
        // and the full text of the report.
        const std::string word = cmd.args.value_or("");
        reportUnknown(status, word, word);
    }
};

class cmd_exception final : public cmd_handler {
    void run(ControllerCommandStatus& status, const Command& cmd) override {
        const std::string args = cmd.args.value_or("");
        // An id outside the list names no word, so the argument alone is reported. Otherwise the
        // text is put together again: `hour` with the argument `x` gives "hour x", and without one
        // just "hour".
        if (cmd.id < 0 || cmd.id >= std::ssize(TrackCommands::words)) {
            reportException(status, status.exception, args, args);
            return;
        }
        const std::string word(TrackCommands::words[cmd.id]);
        reportException(status, status.exception, word, cmd.args ? word + " " + args : word);
    }
};

std::shared_ptr<cmd_handler> handlerFor(std::string_view word) {
    if (const Meaning* meaning = meaningOf(word)) return std::make_shared<cmd_word>(*meaning);
    return std::make_shared<cmd_dummy>();
}

}  // namespace

int VEdevodovGameController::initCommands() {
    const auto status = std::make_shared<cmd_status>();
    GUtilsScript::initStatus(*status);
    controllerStatics().instance = this;
    status->instance = this;

    // The words go in by the order of `TrackCommands::words`, because `cmd_exception` uses a
    // command's id as an index into that list.
    for (const std::string_view word : TrackCommands::words) initCommand(*status, word, handlerFor(word));
    status->unknownHandler = std::make_shared<cmd_unknown>();
    status->exceptionHandler = std::make_shared<cmd_exception>();

    const int count = TrackCommands::finishTable(*status);
    // A negative count means that the table could not be finished; the controller then holds no
    // table at all, and the caller gets the count.
    trackCommands.commandsStatus = count < 0 ? nullptr : status;
    return count;
}

ControllerCommandStatus& VEdevodovGameController::initCommand(cmd_status& status, std::string_view command,
                                                              std::shared_ptr<GUtilsScript::Handler> handler) {
    GUtilsScript::init(status, command, std::move(handler));
    return status;
}

bool VEdevodovGameController::isKnownCommand(std::string_view command) {
    return TrackCommands::isKnownCommand(command);
}

// `len` and `slideIndex` take no part: the same word from the same source at the same z has one
// key, such as "oval/120/hour", whatever the slide.
std::string VEdevodovGameController::markGetKey(int z, int /*len*/, std::string_view sourcename, int /*slideIndex*/,
                                                std::string_view command) {
    return fmt::format("{}/{}/{}", sourcename, z, command);
}

bool VEdevodovGameController::markAsPerformed(int z, int len, std::string_view sourcename, int slideIndex,
                                              std::string_view command) {
    // Repeating a mark changes nothing, and the answer is true either way.
    trackCommands.executedCommands.insert(markGetKey(z, len, sourcename, slideIndex, command));
    return true;
}

bool VEdevodovGameController::resetCommands() {
    trackCommands.restart();
    return true;
}

bool VEdevodovGameController::onCommandProcessorCommand(std::string_view /*command*/, MaybeText /*arg_string*/,
                                                        float /*arg_numeric*/, const std::any& /*context*/) {
    return true;
}

bool VEdevodovGameController::onCommandProcessorVariable(bool /*getvalue*/, bool /*setvalue*/,
                                                         GUtilsScript::Variable& /*variable*/,
                                                         const std::any& /*context*/) {
    return true;
}

bool VEdevodovGameController::onCommandCheck(std::string_view command) {
    return isKnownCommand(command);
}

}  // namespace velzar
