/*
 * Copies a whole entry by assignment, then moves the saved command text back.
 */
#include "road/track_entry.hpp"

namespace velzar {

bool TrackMenuEntry::copyFrom(const TrackMenuEntry* entry) {
    if (!entry) return false;
    std::string ownCommands = commands;
    *this = *entry;
    commands = std::move(ownCommands);
    return true;
}

}  // namespace velzar
