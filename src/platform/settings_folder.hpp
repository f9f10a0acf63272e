// The settings file's folder as other programs share it: what kind of file is at a path, a lock among copies of the
// game, and moving a file out of the way without replacing anything.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <sys/types.h>

namespace velzar {

/// The endings of the names of the files that SQLite keeps beside a database.
inline constexpr const char* sideFileEndings[] = {"-wal", "-shm", "-journal"};

/// Where a file is on the disk, whatever path leads to it.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

/// Nothing where there is no file at that path, or no file that a link there leads to.
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

/// What is at that path, where it is not what the store can use: "" for a regular file (a folder where `folder`), a
/// link to one, a link to a file not yet made, or nothing. Opening a FIFO blocks, a device is not ours to write, and
/// SQLite cannot work in any other kind.
std::string oddKindOf(const std::filesystem::path& path, bool folder);

/// A lock on the settings folder among copies of the game: shared while a copy opens the file, whole while one sets a
/// damaged file aside, so that none opens or makes the file or its side files while they are moved. Where the file
/// system has no such locks, the copies go on without it.
class FolderLock {
public:
    /// Tries until then. An empty path is the current folder, as for a file named without one.
    FolderLock(const std::filesystem::path& folder, bool whole, std::chrono::steady_clock::time_point until);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False only while another copy holds it.
    bool held() const { return held_; }

private:
    int descriptor_;
    bool held_ = true;
};

/// A rename that never replaces what is there; false when something is, or when it fails, with the reason in `error`.
bool renameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

}  // namespace velzar
