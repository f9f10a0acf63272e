// Where the program's files are.
#pragma once

#include <filesystem>

namespace velzar {

/// The data beside an installed program, or else that of the sources from which it was built.
std::filesystem::path defaultDataFolder();

/// `$XDG_DATA_HOME/velzar`, or `~/.local/share/velzar`.
std::filesystem::path defaultSettingsFolder();

}  // namespace velzar
