// The settings file: the game's key-value store, kept in SQLite.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings.hpp"

namespace velzar {

/// Opens or makes `settings.db` in that folder, for `useSettings`. It never fails: a damaged file is set aside under
/// another name once the file that replaces it holds, durably, what the damaged one still held. A file that is
/// read-only, or that is not a regular file (nor are its side files and its folder what they should be), is read where
/// it can be and left alone, with one error, and the store goes on from memory. A file that cannot be opened, and a
/// save that fails, are tried again later, and the player is told when such a save has been made after all. Only a
/// lock held by another program is reported no sooner than when the store closes, after a longer wait, and only if the
/// save still cannot be made then.
std::shared_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& folder);

}  // namespace velzar
