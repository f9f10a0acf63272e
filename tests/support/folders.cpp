/*
 * Finds files below the source tree, and keeps a scratch folder on disk for as long as its object
 * lives.
 */
#include "support/folders.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/assets.hpp"

namespace velzar {

std::filesystem::path sourceFolder() {
    return SOURCE_FOLDER;
}

std::string sourceBytes(const std::filesystem::path& file) {
    return assets().readFile((sourceFolder() / file).string());
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velzar-test-XXXXXX";
    // Replaces the six X in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps `remove_all` from throwing on a file system error, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::filesystem::path& file, std::string_view contents) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << contents;
}

}  // namespace velzar
