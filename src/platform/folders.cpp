/*
 * Works out the data and settings folders from the file system and the environment, with a
 * fallback where a lookup fails.
 */
#include "platform/folders.hpp"

#include <cstdlib>

namespace velzar {

namespace fs = std::filesystem;

fs::path defaultDataFolder() {
    std::error_code ignored;
    // On failure the path is empty and nothing is thrown.
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    const fs::path installed = (program.parent_path() / DATA_FOLDER_FROM_PROGRAM).lexically_normal();
    return fs::exists(installed / "scene", ignored) ? installed : fs::path(SOURCE_DATA_FOLDER);
}

fs::path defaultSettingsFolder() {
    // The XDG rules have a relative path count as unset.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "velzar";
    const char* home = std::getenv("HOME");
    // Without `HOME` the settings go below the working directory.
    return fs::path(home ? home : ".") / ".local/share/velzar";
}

}  // namespace velzar
