// What the tracks menu shows of an entry, which may be missing, and how an entry's words are read.
#pragma once

#include "core/strings.hpp"
#include "race/state/tracks_menu.hpp"

namespace velzar {

inline std::string tracksMenuEntryToString(const TrackMenuEntry* entry) {
    return entry ? entry->name : "";
}
inline std::shared_ptr<Texture> tracksMenuEntryToImage(const TrackMenuEntry* entry) {
    return entry ? entry->image : nullptr;
}
inline std::shared_ptr<Texture> tracksMenuEntryToOverlay(const TrackMenuEntry* entry) {
    return entry ? entry->imageOverlay : nullptr;
}

inline GUtils::Texts commandWordsOf(const TrackMenuEntry* entry) {
    return entry ? GUtils::split(entry->commands, ',') : GUtils::Texts();
}

/// The menu will open at the current entry the next time.
void rememberCurrentEntry(TracksMenuState& tracks);

}  // namespace velzar
