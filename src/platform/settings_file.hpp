// The settings file: the game's key-value store, kept in SQLite.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings.hpp"

namespace velzar {

/// Opens or makes `settings.db` in that folder, for `useSettings`. It never fails: a damaged file is set aside under
/// another name, and where nothing can be written one error is logged and the store goes on from memory. A save that
/// fails is made again later. One that finds the file locked by another program is reported only when it still cannot
/// be made as the store closes, after a longer wait.
std::shared_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& folder);

}  // namespace velzar
