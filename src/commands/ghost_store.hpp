// When a stage's new ghost may replace the stored one, decided again on what the settings file holds as it is saved,
// since another copy of the game may have stored a better one meanwhile.
#pragma once

#include "engine/settings.hpp"

namespace velzar {

/// For a new best time of that stage of the current track, with its ghost: no better time is stored.
SettingsStore::Guard isBetterThanStoredTime(int stage, float time);

/// For the unfinished run of that stage, which got `reach` slides far: no time is stored, and no ghost that got
/// farther.
SettingsStore::Guard isFartherThanStoredGhost(int stage, float reach);

}  // namespace velzar
