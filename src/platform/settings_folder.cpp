#include "platform/settings_folder.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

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

fs::path absolutePath(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

fs::path whereItLeads(const fs::path& file) {
    fs::path path = file;
    // As many links as the system follows before it calls them a loop.
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
        // Its folder as the system names it, for the player's messages; the last part may lead nowhere yet.
        std::error_code unresolved;
        const fs::path folder = fs::weakly_canonical(path.parent_path(), unresolved);
        if (!unresolved) path = folder / path.filename();
    }
    return path;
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

std::string oddFilesAt(const fs::path& file) {
    const fs::path folder = absolutePath(file).parent_path();
    if (std::string kind = oddKindOf(folder, true); !kind.empty()) return folder.string() + " is " + kind;
    std::string kind = oddKindOf(file, false);
    if (!kind.empty()) return "it is " + kind;
    const fs::path real = whereItLeads(file);
    for (const char* ending : sideFileEndings) {
        const fs::path side = real.string() + ending;
        if (kind = oddKindOf(side, false); !kind.empty()) return side.string() + " is " + kind;
    }
    return "";
}

bool isReadOnly(const fs::path& file) {
    const fs::path absolute = absolutePath(file);
    return access(absolute.c_str(), F_OK) == 0 && access(absolute.c_str(), W_OK) != 0;
}

bool mayWrite(const fs::path& file) {
    return whyNotWritable(file).empty();
}

std::string whyNotWritable(const fs::path& file) {
    // SQLite makes the side files beside what a link leads to.
    const fs::path real = absolutePath(whereItLeads(file));
    const std::string where = real == absolutePath(file) ? "it" : real.string() + ", where it leads,";
    if (access(real.c_str(), F_OK) == 0 && access(real.c_str(), W_OK) != 0) {
        return fmt::format("{} may not be written: {}", where, std::strerror(errno));
    }
    if (access(real.parent_path().c_str(), W_OK) != 0) {
        return fmt::format("{} may not be written: {}", real.parent_path().string(), std::strerror(errno));
    }
    return "";
}

std::string whyNotReadable(const fs::path& file) {
    const fs::path real = absolutePath(whereItLeads(file));
    const std::string where = real == absolutePath(file) ? "it" : real.string() + ", where it leads,";
    if (access(real.c_str(), F_OK) != 0) {
        return errno == ENOENT ? "" : fmt::format("{} cannot be reached: {}", where, std::strerror(errno));
    }
    if (access(real.c_str(), R_OK) != 0) return fmt::format("{} may not be read: {}", where, std::strerror(errno));
    for (const char* ending : logEndings) {
        const fs::path side = real.string() + ending;
        if (access(side.c_str(), F_OK) == 0 && access(side.c_str(), R_OK) != 0) {
            return fmt::format("{} may not be read: {}", side.string(), std::strerror(errno));
        }
    }
    return "";
}

std::string whyFolderIsNotThere(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // A folder above that may not be searched hides whether it is there.
    if (error && error != std::errc::no_such_file_or_directory) {
        return fmt::format("its folder cannot be reached: {}", error.message());
    }
    if (fs::is_directory(status) || fs::create_directories(folder, error) || !error) return "";
    return fmt::format("its folder cannot be made: {}", error.message());
}

int openUnlessOdd(const char* path, int flags, int mode) {
    const int descriptor = open(path, flags | O_NONBLOCK, static_cast<mode_t>(mode));
    if (descriptor < 0) return descriptor;
    struct stat status {};
    const bool writes = (flags & O_ACCMODE) != O_RDONLY;
    if (fstat(descriptor, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) ||
        (writes && (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)))) {
        close(descriptor);
        errno = ENXIO;
        return -1;
    }
    if ((flags & O_NONBLOCK) == 0) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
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
    if (unlink(from.c_str()) != 0) {
        // Under both names it would be taken for moved, and still be found where it was.
        error.assign(errno, std::generic_category());
        unlink(to.c_str());
        return false;
    }
    return true;
}

namespace {

bool taken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path withEnding(const fs::path& file, const char* ending) {
    return file.string() + ending;
}

/// The name that a damaged file is given: settings.db.damaged, .damaged2 and so on.
fs::path asideName(const fs::path& file, int number) {
    return file.string() + ".damaged" + (number > 1 ? std::to_string(number) : "");
}

constexpr int asideNames = 1000;

/// Without it a rename may be lost to a power cut, while the file that it named is not. One that is lost leaves the
/// damaged file where the next start sets it aside again, or the replacement where it ends the move.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// The highest number that a ".damaged" name at that path, or one of its side files, has; 0 for none.
int highestAsideNumber(const fs::path& file) {
    int highest = 0;
    for (int number = 1; number < asideNames; ++number) {
        const fs::path aside = asideName(file, number);
        if (taken(aside) || std::ranges::any_of(sideFileEndings,
                                                [&](const char* ending) { return taken(withEnding(aside, ending)); })) {
            highest = number;
        }
    }
    return highest;
}

/// Moves the side files left at the file's name to where the damaged file went and, where `removeRest`, removes those
/// that cannot go there: the replacement holds what they held. One left beside the replacement would be taken for its
/// own, and SQLite would replay a stale log or journal into it, so only then is the replacement given the name. Gives
/// why not, and then all stays where a later try finds it and ends the move.
std::error_code putReplacementInPlace(const fs::path& file, const fs::path& aside, bool removeRest) {
    std::error_code error;
    for (const char* ending : sideFileEndings) {
        const fs::path side = withEnding(file, ending);
        if (!taken(side)) continue;
        std::error_code failed;
        if (!aside.empty() && renameUnlessTaken(side, withEnding(aside, ending), failed)) continue;
        if (removeRest && !failed && fs::remove(side, failed)) continue;
        if (!error) error = failed ? failed : std::make_error_code(std::errc::file_exists);
    }
    if (error) return error;
    // Nothing but this copy, which holds the folder, makes the file now; another program that did keeps it.
    renameUnlessTaken(replacementOf(file), file, error);
    return error;
}

/// For the one failure of a move that no call gives.
const std::error_category& settingsFolderCategory() {
    static const struct : std::error_category {
        const char* name() const noexcept override { return "settings folder"; }
        std::string message(int /*condition*/) const override {
            return fmt::format("every name from .damaged to .damaged{} is taken", asideNames - 1);
        }
    } category;
    return category;
}

}  // namespace

fs::path replacementOf(const fs::path& file) {
    return file.string() + ".new";
}

void removeWithSideFiles(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const char* ending : sideFileEndings) fs::remove(withEnding(file, ending), ignored);
}

fs::path setAside(const fs::path& file, std::error_code& error) {
    // Above every name in use, so that the highest is always the damaged file that was moved last; once the highest
    // name is taken, the first that is free.
    const int highest = highestAsideNumber(file);
    for (int number = highest + 1 < asideNames ? highest + 1 : 1; number < asideNames; ++number) {
        const fs::path aside = asideName(file, number);
        if (std::ranges::any_of(sideFileEndings,
                                [&](const char* ending) { return taken(withEnding(aside, ending)); })) {
            continue;
        }
        if (!renameUnlessTaken(file, aside, error)) {
            if (error) return {};
            continue;
        }
        error = putReplacementInPlace(file, aside, false);
        syncFolder(file.parent_path());
        return aside;
    }
    error.assign(1, settingsFolderCategory());
    return {};
}

bool setAsideIsUnfinished(const fs::path& file) {
    return !taken(file) && taken(replacementOf(file));
}

fs::path endUnfinishedSetAside(const fs::path& file, std::error_code& error) {
    if (!setAsideIsUnfinished(file)) return {};
    // The side files left behind belong to the damaged file that was moved last, before them.
    const int newest = highestAsideNumber(file);
    const fs::path aside = newest > 0 ? asideName(file, newest) : fs::path();
    error = putReplacementInPlace(file, aside, true);
    syncFolder(file.parent_path());
    return aside;
}

namespace {

/// Through descriptors that are checked as SQLite's are, so that a pipe put at the path is not waited for.
bool copyFile(const fs::path& from, const fs::path& to) {
    const int source = openUnlessOdd(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (source < 0) return false;
    // Looked at on the descriptor that is read: a device put in the file's place after its kind was looked at, such
    // as one that never ends, would fill the temporary folder.
    struct stat status {};
    if (fstat(source, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(source);
        return false;
    }
    const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool copied = target >= 0;
    char block[65536];
    while (copied) {
        const ssize_t read = ::read(source, block, sizeof block);
        if (read == 0) break;
        if (read < 0) {
            copied = errno == EINTR;
            continue;
        }
        for (ssize_t written = 0; copied && written < read;) {
            const ssize_t wrote = ::write(target, block + written, static_cast<size_t>(read - written));
            if (wrote > 0) {
                written += wrote;
            } else {
                copied = wrote < 0 && errno == EINTR;
            }
        }
    }
    close(source);
    if (target >= 0 && close(target) != 0) copied = false;
    return copied;
}

constexpr std::string_view copyPrefix = "velzar-settings-";

/// Whether the copy of the game whose number a copy's folder is named with still runs.
bool isRunning(std::string_view folderName) {
    folderName.remove_prefix(copyPrefix.size());
    pid_t process = 0;
    const auto [end, failed] = std::from_chars(folderName.data(), folderName.data() + folderName.size(), process);
    if (failed != std::errc() || end == folderName.data() || process <= 0) return true;
    return kill(process, 0) == 0 || errno != ESRCH;
}

/// Removes the copies there of this user's copies of the game that were ended before they could: a copy that is still
/// in use keeps its folder locked, and the copy of the game that made it runs.
void removeAbandonedCopies(const fs::path& temporary) {
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(copyPrefix)) continue;
        const int descriptor = open(entry->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_uid == geteuid() &&
            flock(descriptor, LOCK_EX | LOCK_NB) == 0 && !isRunning(name)) {
            std::error_code ignored;
            fs::remove_all(entry->path(), ignored);
        }
        close(descriptor);
    }
}

}  // namespace

PrivateCopy::PrivateCopy(const fs::path& file) {
    std::error_code unusable;
    const fs::path named = fs::temp_directory_path(unusable);
    // The system's own where the folder named for this program is not there, may not be written or is full.
    std::vector<fs::path> temporaries{unusable ? fs::path("/tmp") : named};
    if (temporaries.front() != "/tmp") temporaries.emplace_back("/tmp");
    for (const fs::path& temporary : temporaries) {
        removeAbandonedCopies(temporary);
        std::string folder = (temporary / fmt::format("{}{}-XXXXXX", copyPrefix, getpid())).string();
        if (!mkdtemp(folder.data())) continue;
        lock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Where the lock cannot be had, the folder is still kept by the number in its name, which is this program's.
        if (lock_ >= 0) flock(lock_, LOCK_EX);
        const fs::path copy = fs::path(folder) / file.filename();
        const bool copied =
            copyFile(file, copy) && std::ranges::all_of(logEndings, [&](const char* ending) {
                return !taken(withEnding(file, ending)) || copyFile(withEnding(file, ending), withEnding(copy, ending));
            });
        if (copied) {
            folder_ = folder;
            file_ = copy;
            return;
        }
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        if (lock_ >= 0) close(lock_);
        lock_ = -1;
    }
}

PrivateCopy::~PrivateCopy() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    if (lock_ >= 0) close(lock_);
}

}  // namespace velzar
