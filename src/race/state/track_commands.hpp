// The controller's interpreter of track commands: its table of words, and what it remembers between slides.
#pragma once

#include <set>

#include "core/script.hpp"

namespace velzar {

struct DesignDefinition;

/// The commands of one slide while they run. Conditions never reach beyond it.
struct CommandRun {
    int z = -1;    ///< The road position.
    int len = -1;  ///< Slides in a lap.
    Handle<SceneObject> source;
    int slideIndex = -1;  ///< `z`, wrapped into the lap.
    std::string commands;
    std::string sourcename;
    const DesignDefinition* definition = nullptr;  ///< Whose commands these are, for the place of their mistakes.

    std::optional<std::string> variable_name;
    int variable_int = -1;  ///< What conditions compare with, like the next.
    std::optional<std::string> variable_str;
    bool condition_active = false;
    bool condition_value = true;

    int executedCommandCount = 0;  ///< Checkpoints performed.

    VELZAR_FIELDS(CommandRun, (), (),
                  (z, len, source, slideIndex, commands, sourcename, variable_name, variable_int, variable_str,
                   condition_active, condition_value, executedCommandCount))
};

/// The table of words, with the run of compiled commands that is using it.
struct ControllerCommandStatus : GUtilsScript::Status, CommandRun {
    VELZAR_FIELDS(ControllerCommandStatus, (CommandRun), (), ())
};

struct TrackCommandState {
    std::shared_ptr<ControllerCommandStatus> commandsStatus;  ///< None when the table failed its check.
    std::set<std::string, std::less<>> executedCommands;      ///< Keys of the checkpoints passed in this race.

    /// What a restart puts back: every command may run once again. The status's count of checkpoints goes on.
    void restart() { executedCommands.clear(); }

    VELZAR_FIELDS(TrackCommandState, (), (), (commandsStatus))
};

}  // namespace velzar
