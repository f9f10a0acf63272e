/*
 * Looks words up in the list of known commands, and closes the registration of a command table by
 * comparing how many ids and handlers it holds.
 */
#include "road/command_words.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/script.hpp"

namespace velzar::TrackCommands {

// The empty word is in the list too, so an empty command counts as known.
bool isKnownCommand(std::string_view command) {
    return std::ranges::any_of(knownCommandsTypes, [&](const KnownCommand& known) { return known.word == command; });
}

int finishTable(GUtilsScript::Status& status) {
    GUtilsScript::finishInitStatus(status);
    Log::info(fmt::format("{}initCommands: status.commandIds.Count = {}, status.handlers.Length = {}",
                          GUtils::typeNamePref(status.instance), status.commandIds.size(), status.handlers.size()));
    return status.commandIds.size() == status.handlers.size() ? static_cast<int>(status.handlers.size()) : -1;
}

}  // namespace velzar::TrackCommands
