// The settings file's folder as other programs share it: what kind of file is at a path and where a link leads, a lock
// among copies of the game, and setting a damaged file aside without replacing anything.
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

/// Those of them that hold saves: the log and the journal. The index of a log is shared memory among those that use
/// the file, and is made again from the log.
inline constexpr const char* logEndings[] = {"-wal", "-journal"};

/// Where a file is on the disk, whatever path leads to it.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

/// Nothing where there is no file at that path, or no file that a link there leads to.
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

/// The path made absolute from the current folder; as it is given where there is no current folder, which another
/// program may have removed.
std::filesystem::path absolutePath(const std::filesystem::path& path);

/// The path that links at that path lead to, the last of them perhaps to nothing yet; the path itself where it is no
/// link. SQLite keeps a database's side files beside that path, and so a damaged file is set aside there.
std::filesystem::path whereItLeads(const std::filesystem::path& file);

/// What is at that path, where it is not what the store can use: "" for a regular file (a folder where `folder`), a
/// link to one, a link to a file not yet made, or nothing. Opening a FIFO blocks, a device is not ours to write, and
/// SQLite cannot work in any other kind.
std::string oddKindOf(const std::filesystem::path& path, bool folder);

/// Anything at the file's path, its side files' or its folder's that is not a regular file or a folder, as the reason
/// that the store leaves the file alone; "" where all are what it can use.
std::string oddFilesAt(const std::filesystem::path& file);

/// A file that exists and may not be written, which is read and left as it is.
bool isReadOnly(const std::filesystem::path& file);

/// Whether this program may write the file and make files beside it, where a link to it leads.
bool mayWrite(const std::filesystem::path& file);

/// Why it may not, with the system's reason, naming what may not be written; "" where it may.
std::string whyNotWritable(const std::filesystem::path& file);

/// Why a file that is there cannot be read, where a link to it leads, with the system's reason: a folder on the way
/// that may not be searched, or the mode of the file, its log or its journal; "" where it can be, or where nothing is
/// there.
std::string whyNotReadable(const std::filesystem::path& file);

/// Why the folder is not there after an attempt to make it, with the system's reason; "" where it is there now.
std::string whyFolderIsNotThere(const std::filesystem::path& folder);

/// Opens as open(2) does, for SQLite to open the settings file and its side files with. The store looks at a path
/// before SQLite opens it, so what is put there meanwhile is checked on the descriptor: it never waits for a pipe's
/// writer, and it refuses a FIFO, a socket and a device to be written, with ENXIO.
int openUnlessOdd(const char* path, int flags, int mode);

/// A lock on the settings folder among copies of the game: shared while a copy opens or writes the file, whole while
/// one sets a damaged file aside, so that no copy opens, makes or writes the file or its side files while they are
/// moved. Where the file system has no such locks, the copies go on without it.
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

/// Where the file that takes the place of a damaged one at that path (as `whereItLeads` gives it) is made, whole and
/// synced, before the damaged one is moved: until then the damaged one stays where the next start finds it.
std::filesystem::path replacementOf(const std::filesystem::path& file);

/// Removes the file and its side files, where they are there.
void removeWithSideFiles(const std::filesystem::path& file);

/// Moves the damaged file and then its side files to a ".damaged" name numbered above all that are taken, and puts
/// its replacement in its place; then syncs the folder so that the new names outlast a power cut. Gives where the
/// damaged file went, or an empty path when it could not be moved, with the reason in `error`, and then the damaged
/// file stays where it is. Where it went, but a side file or the replacement could not follow, `error` says why: the
/// move is then unfinished, and the replacement stays where a later try ends it.
std::filesystem::path setAside(const std::filesystem::path& file, std::error_code& error);

/// A copy of a file and of the log or journal beside it, in a folder of its own that only this program uses and that
/// is removed with it, in the temporary folder that the environment names, or in /tmp where that one cannot hold it.
/// SQLite may replay the log there, or undo a save that was cut off, where the file's own folder may not be written
/// or another program holds the file. The copies that copies of the game ended before they removed them are removed
/// there first.
class PrivateCopy {
public:
    explicit PrivateCopy(const std::filesystem::path& file);
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy();

    /// Empty where the copy could not be made.
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    /// Held on the folder while it is in use.
    int lock_ = -1;
};

/// Whether a copy was ended after it moved a damaged file from there and before the replacement took its place.
bool setAsideIsUnfinished(const std::filesystem::path& file);

/// Ends such a move: the replacement holds what the damaged file held, and the side files left behind are its. Gives
/// where the damaged file went, or an empty path where none is there any more; where the move still cannot be ended,
/// `error` says why, and all stays as it was.
std::filesystem::path endUnfinishedSetAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace velzar
