// Folders that tests read and write.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velzar {

/// The top of the source tree.
std::filesystem::path sourceFolder();

/// The bytes of a file below the top of the source tree, such as "data/sounds/engine.ogg".
std::string sourceBytes(const std::filesystem::path& file);

/// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Makes the folders on the way.
    void write(const std::filesystem::path& file, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace velzar
