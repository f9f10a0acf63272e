#include "platform/settings_folder.hpp"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velzar {

namespace fs = std::filesystem;

std::optional<FileIdentity> identityOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

std::string oddKindOf(const fs::path& path, bool folder) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "";
    const bool link = S_ISLNK(status.st_mode);
    if (link && stat(path.c_str(), &status) != 0) {
        // SQLite makes the file where such a link leads, or tries again later where that folder is not there yet.
        if (errno == ENOENT && !folder) return "";
        return errno == ELOOP ? "a loop of links" : "a link to nothing";
    }
    const mode_t type = status.st_mode & S_IFMT;
    if (type == (folder ? S_IFDIR : S_IFREG)) return "";
    const char* kind = type == S_IFDIR    ? "a folder"
                       : type == S_IFREG  ? "a file"
                       : type == S_IFIFO  ? "a FIFO"
                       : type == S_IFSOCK ? "a socket"
                       : type == S_IFCHR  ? "a character device"
                       : type == S_IFBLK  ? "a block device"
                                          : "of an unknown kind";
    return fmt::format("{}{}, not {}", link ? "a link to " : "", kind, folder ? "a folder" : "a regular file");
}

FolderLock::FolderLock(const fs::path& folder, bool whole, std::chrono::steady_clock::time_point until)
    : descriptor_(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) return;
    held_ = false;
    while (flock(descriptor_, (whole ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            held_ = errno != EWOULDBLOCK;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    held_ = true;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool renameUnlessTaken(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) {
        error.assign(errno, std::generic_category());
        return false;
    }
    // A file system without the flag: a hard link cannot replace either.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        error.assign(errno, std::generic_category());
        return false;
    }
    unlink(from.c_str());
    return true;
}

}  // namespace velzar
