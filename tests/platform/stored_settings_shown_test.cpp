// What a start shows of a healthy settings file, in every state that it and its folder can be found in.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings_file.hpp"
#include "platform/settings_folder.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"
#include "support/time_limit.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

constexpr uid_t someoneElse = 65534;

/// What the file holds beside it: the side files of either journal mode.
enum class Beside {
    nothing,
    emptyLog,         ///< A log that holds no frame.
    logWithASave,     ///< The log holds a save that the file does not have yet, and its index is there.
    logWithoutIndex,  ///< The same log, without its index.
    emptyJournal,
    hotJournal,  ///< A save that was cut off, part written into the file, which its journal undoes.
};

enum class Access {
    writable,
    sharedLock,  ///< Another program's locks of each kind.
    reservedLock,
    pendingLock,
    exclusiveLock,
    anotherCopy,        ///< Another copy of the game holds the folder.
    folderOfAnother,    ///< Another user's folder, and the file may be read.
    readOnlyOfAnother,  ///< The same, with the file's mode 444.
    readOnlyFile,       ///< The player's own folder, with the file's mode 444.
    readOnlyMount,      ///< The folder mounted read-only.
};

struct Case {
    bool log;  ///< The file's journal mode: WAL, or a rollback journal.
    Beside beside;
    Access access;
};

std::string nameOf(const Case& shown) {
    static const char* const besides[] = {"Nothing",         "EmptyLog",     "LogWithASave",
                                          "LogWithoutIndex", "EmptyJournal", "HotJournal"};
    static const char* const accesses[] = {"Writable",      "SharedLock",   "ReservedLock",    "PendingLock",
                                           "ExclusiveLock", "AnotherCopy",  "FolderOfAnother", "ReadOnlyOfAnother",
                                           "ReadOnlyFile",  "ReadOnlyMount"};
    return std::string(shown.log ? "Wal" : "Journal") + besides[static_cast<int>(shown.beside)] +
           accesses[static_cast<int>(shown.access)];
}

void PrintTo(const Case& shown, std::ostream* stream) {
    *stream << nameOf(shown);
}

void run(sqlite3* database, const char* sql) {
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(database);
}

int exitStatusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A best time of 30 and the lights off, as the game stores them, and the side files that the case puts beside.
void makeFile(const fs::path& folder, const Case& shown) {
    {
        const auto store = openSettingsFile(folder);
        store->setFloat("best", 30);
        store->setFloat("menu.lights", 0);
        store->save();
    }
    const fs::path file = folder / "settings.db";
    if (!shown.log) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        run(other, "PRAGMA journal_mode = DELETE");
        sqlite3_close(other);
    }
    switch (shown.beside) {
        case Beside::nothing: break;
        case Beside::emptyLog: std::ofstream(file.string() + "-wal"); break;
        case Beside::emptyJournal: std::ofstream(file.string() + "-journal"); break;
        case Beside::logWithASave:
        case Beside::logWithoutIndex: {
            // A copy that stored a better time was ended before it wrote the log into the file.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                static std::shared_ptr<SettingsStore> ended = openSettingsFile(folder);
                ended->setFloat("best", 20);
                ended->save();
                _exit(0);
            }
            ASSERT_EQ(exitStatusOf(child), 0);
            ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
            if (shown.beside == Beside::logWithoutIndex) fs::remove(file.string() + "-shm");
            break;
        }
        case Beside::hotJournal: {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                sqlite3* cut = nullptr;
                sqlite3_open(file.c_str(), &cut);
                // A cache of few pages spills the save into the file before it is committed.
                sqlite3_exec(cut,
                             "PRAGMA cache_size = 2; BEGIN; UPDATE settings SET value = 25.0 WHERE key = 'best';"
                             "INSERT INTO settings VALUES ('ghost', zeroblob(200000))",
                             nullptr, nullptr, nullptr);
                _exit(0);
            }
            ASSERT_EQ(exitStatusOf(child), 0);
            ASSERT_GT(fs::file_size(file.string() + "-journal"), 0u);
            ASSERT_GT(fs::file_size(file), 200000u) << "the cut save did not reach the file";
            break;
        }
    }
}

/// Another program's lock of that kind on the file, where SQLite would take it, until the end of the test.
class HeldLock {
public:
    HeldLock(const fs::path& file, Access access) {
        if (access == Access::pendingLock) {
            // SQLite takes this one only on the way to an exclusive lock, so it is taken by hand.
            descriptor_ = open(file.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_start = 0x40000000;
            lock.l_len = 1;
            EXPECT_EQ(fcntl(descriptor_, F_SETLK, &lock), 0);
            return;
        }
        const char* sql = access == Access::sharedLock      ? "BEGIN; SELECT count(*) FROM settings"
                          : access == Access::reservedLock  ? "BEGIN IMMEDIATE; UPDATE settings SET value = 25.0"
                          : access == Access::exclusiveLock ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                                                              "UPDATE settings SET value = 25.0"
                                                            : nullptr;
        if (!sql) return;
        sqlite3_open(file.c_str(), &database_);
        run(database_, sql);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock() {
        if (database_) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(database_);
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    sqlite3* database_ = nullptr;
    int descriptor_ = -1;
};

/// What the child reports.
enum Outcome { shownWhole = 0, bestNotShown = 10, settingNotShown = 11, cannotBeMade = 12, threw = 13, untrue = 14 };

/// In a child process, which may then be another user or have a mount of its own.
Outcome startAs(const fs::path& folder, Access access) {
    if (access == Access::folderOfAnother || access == Access::readOnlyOfAnother || access == Access::readOnlyFile) {
        if (setgid(someoneElse) != 0 || setuid(someoneElse) != 0) return cannotBeMade;
    }
    if (access == Access::readOnlyMount) {
        if (unshare(getuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return cannotBeMade;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            return cannotBeMade;
        }
    }
    int other = -1;
    if (access == Access::anotherCopy) {
        other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (flock(other, LOCK_EX) != 0) return cannotBeMade;
    }
    // What may not be written is named, with the system's reason; a lock is only waited for.
    const char* const reason = access == Access::readOnlyMount     ? "may not be written: Read-only file system"
                               : access >= Access::folderOfAnother ? "may not be written: Permission denied"
                                                                   : nullptr;
    const LogCapture log;
    try {
        const auto store = openSettingsFile(folder);
        if (store->getFloat("menu.lights") != 0) return settingNotShown;
        if (store->getFloat("best") != (fs::exists(folder / "expect20") ? 20 : 30)) return bestNotShown;
        if (log.errors.size() != (reason ? 1u : 0u) || (reason && !log.contains(reason)) ||
            log.contains("No such file")) {
            for (const std::string& line : log.lines) std::fprintf(stderr, "%s\n", line.c_str());
            return untrue;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return threw;
    }
    return shownWhole;
}

class StoredSettings : public testing::TestWithParam<Case> {};

TEST_P(StoredSettings, AreShownAtTheStartInEveryStateOfTheFileAndItsFolder) {
    const Case shown = GetParam();
    const bool asAnother = shown.access == Access::folderOfAnother || shown.access == Access::readOnlyOfAnother ||
                           shown.access == Access::readOnlyFile;
    if (asAnother && getuid() != 0) GTEST_SKIP() << "only the administrator can run the game as another user";
    const TemporaryFolder top;
    fs::permissions(top.path(), fs::perms::all);
    const fs::path folder = top.path() / "settings";
    fs::create_directory(folder);
    makeFile(folder, shown);
    if (HasFatalFailure()) return;
    const fs::path file = folder / "settings.db";
    // The log's save is what is stored, and the journal undoes the cut one.
    if (shown.beside == Beside::logWithASave || shown.beside == Beside::logWithoutIndex)
        std::ofstream(folder / "expect20");
    if (shown.access == Access::readOnlyOfAnother || shown.access == Access::readOnlyFile) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    if (shown.access == Access::readOnlyFile) {
        for (const auto& entry : fs::directory_iterator(folder))
            ASSERT_EQ(lchown(entry.path().c_str(), someoneElse, someoneElse), 0);
        ASSERT_EQ(chown(folder.c_str(), someoneElse, someoneElse), 0);
    }
    const HeldLock lock(file, shown.access);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(30);
        _exit(startAs(folder, shown.access));
    }
    const int outcome = exitStatusOf(child);
    if (outcome == cannotBeMade) GTEST_SKIP() << "this machine does not let a process mount a folder read-only";
    EXPECT_EQ(outcome, shownWhole) << (outcome == bestNotShown      ? "the stored best time was not shown"
                                       : outcome == settingNotShown ? "the stored setting was not shown"
                                       : outcome == untrue          ? "its line did not say what stops the saves"
                                                                    : "the start threw or was killed");
    EXPECT_FALSE(fs::exists(folder / "settings.db.damaged")) << "a healthy file was set aside";
}

constexpr Access accesses[] = {Access::writable,        Access::sharedLock,        Access::reservedLock,
                               Access::pendingLock,     Access::exclusiveLock,     Access::anotherCopy,
                               Access::folderOfAnother, Access::readOnlyOfAnother, Access::readOnlyFile,
                               Access::readOnlyMount};

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    const std::pair<bool, Beside> states[] = {
        {true, Beside::nothing},         {true, Beside::emptyLog}, {true, Beside::logWithASave},
        {true, Beside::logWithoutIndex}, {false, Beside::nothing}, {false, Beside::emptyJournal},
        {false, Beside::hotJournal},
    };
    for (const auto& [log, beside] : states) {
        for (const Access access : accesses) {
            // Another program that opens the file undoes the cut save before it locks it.
            const bool locked = access >= Access::sharedLock && access <= Access::exclusiveLock;
            if (beside == Beside::hotJournal && locked) continue;
            cases.push_back({log, beside, access});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryState, StoredSettings, testing::ValuesIn(everyCase()),
                         [](const testing::TestParamInfo<Case>& row) { return nameOf(row.param); });

/// Leaves what is beside the file as it found it.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(StoredSettings, WhatTheLogHoldsIsShownBesideAnIndexThatIsNotARegularFile) {
    for (const bool fifo : {true, false}) {
        const TemporaryFolder top;
        const fs::path folder = top.path() / "settings";
        fs::create_directory(folder);
        makeFile(folder, {true, Beside::logWithoutIndex, Access::writable});
        if (HasFatalFailure()) return;
        const fs::path index = folder / "settings.db-shm";
        if (fifo) {
            ASSERT_EQ(mkfifo(index.c_str(), 0600), 0);
        } else {
            fs::create_directory(index);
        }
        const std::vector<std::string> before = namesIn(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);
            const LogCapture log;
            const auto store = openSettingsFile(folder);
            const bool whole = store->getFloat("best") == 20 && store->getFloat("menu.lights") == 0;
            _exit(whole && log.contains(fifo ? "-shm is a FIFO" : "-shm is a folder") ? 0 : 1);
        }
        EXPECT_EQ(exitStatusOf(child), 0)
            << (fifo ? "a FIFO" : "a folder") << ": the log's save was not shown, or the index not named";
        EXPECT_EQ(namesIn(folder), before) << "something was made or removed beside a file that is left alone";
    }
}

TEST(StoredSettings, ACutSaveIsUndoneInTheSystemsTemporaryFolderWhereTheOneNamedCannotHoldIt) {
    if (getuid() != 0) GTEST_SKIP() << "only the administrator can run the game as another user";
    const TemporaryFolder top;
    fs::permissions(top.path(), fs::perms::all);
    std::ofstream(top.path() / "a file");
    fs::create_directory(top.path() / "not writable");
    const fs::path folder = top.path() / "settings";
    fs::create_directory(folder);
    makeFile(folder, {false, Beside::hotJournal, Access::folderOfAnother});
    if (HasFatalFailure()) return;
    for (const char* named : {"missing", "a file", "not writable"}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);
            setenv("TMPDIR", (top.path() / named).c_str(), 1);
            _exit(startAs(folder, Access::folderOfAnother));
        }
        EXPECT_EQ(exitStatusOf(child), shownWhole) << "TMPDIR " << named << ": the stored settings were not shown";
    }
    EXPECT_TRUE(fs::exists(folder / "settings.db-journal")) << "the file of another user was changed";
}

/// Names the temporary folder for this test, and puts back what was named before, also where an assertion ends it.
class TemporaryFolderNamed {
public:
    explicit TemporaryFolderNamed(const fs::path& folder) {
        const char* const named = std::getenv("TMPDIR");
        if (named) before_ = named;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    TemporaryFolderNamed(const TemporaryFolderNamed&) = delete;
    TemporaryFolderNamed& operator=(const TemporaryFolderNamed&) = delete;
    ~TemporaryFolderNamed() {
        if (before_) {
            setenv("TMPDIR", before_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> before_;
};

TEST(StoredSettings, ACopyLeftByACopyOfTheGameThatWasEndedIsRemovedByTheNextThatMakesOne) {
    const TemporaryFolder temporary;
    const TemporaryFolder settings;
    settings.write("settings.db", "what the file holds");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    exitStatusOf(child);
    const auto folder = [&](pid_t process, const char* rest) {
        return temporary.path() / ("velzar-settings-" + std::to_string(process) + rest);
    };
    // What an ended copy of the game left, and what it must not touch.
    const fs::path ended = folder(child, "-ended");
    const fs::path running = folder(getpid(), "-running");
    const fs::path inUse = folder(child, "-in-use");
    const fs::path ofAnother = folder(child, "-of-another");
    const fs::path link = folder(child, "-link");
    for (const fs::path& made : {ended, running, inUse, ofAnother}) {
        fs::create_directory(made);
        std::ofstream(made / "settings.db") << "a copy";
    }
    const bool administrator = getuid() == 0;
    if (administrator) {
        ASSERT_EQ(chown(ofAnother.c_str(), someoneElse, someoneElse), 0);
    }
    fs::create_directory_symlink(settings.path(), link);
    const int held = open(inUse.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const TemporaryFolderNamed named(temporary.path());
    fs::path made;
    {
        const PrivateCopy copy(settings.path() / "settings.db");
        made = copy.file().parent_path();
        EXPECT_EQ(made.parent_path(), temporary.path()) << "the copy was not made in the temporary folder named";
        EXPECT_FALSE(fs::exists(ended)) << "the copy of an ended copy of the game was left";
        EXPECT_TRUE(fs::exists(running / "settings.db")) << "the copy of a running copy of the game was removed";
        EXPECT_TRUE(fs::exists(inUse / "settings.db")) << "a copy in use was removed";
        if (administrator) {
            EXPECT_TRUE(fs::exists(ofAnother / "settings.db")) << "another user's copy was removed";
        }
        EXPECT_TRUE(fs::exists(settings.path() / "settings.db")) << "what a link leads to was removed";
        // Another copy of the game, which finds it in use.
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) {
            const PrivateCopy another(settings.path() / "settings.db");
            _exit(fs::exists(copy.file()) ? 0 : 1);
        }
        EXPECT_EQ(exitStatusOf(other), 0) << "another copy of the game removed a copy in use";
    }
    EXPECT_FALSE(fs::exists(made)) << "the copy was left";
    close(held);
}

// What a copy of the game or another program puts in the place of a file after the store looked at its kind.
TEST(StoredSettings, APrivateCopyIsMadeOnlyOfRegularFiles) {
    const TimeLimit limit(3);  // A copy of a device that never ends writes about a gigabyte a second.
    const TemporaryFolder temporary;
    const TemporaryFolderNamed named(temporary.path());
    for (const char* const swapped : {"settings.db", "settings.db-wal", "settings.db-journal"}) {
        const TemporaryFolder settings;
        settings.write("settings.db", "what the file holds");
        settings.write("settings.db-wal", "what its log holds");
        fs::remove(settings.path() / swapped);
        fs::create_symlink("/dev/zero", settings.path() / swapped);
        {
            const PrivateCopy copy(settings.path() / "settings.db");
            EXPECT_TRUE(copy.file().empty()) << swapped << " in the place of a device was copied";
        }
        const auto isACopy = [](const fs::directory_entry& entry) {
            return entry.path().filename().string().starts_with("velzar-settings-");
        };
        EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(temporary.path()), isACopy), 0)
            << swapped << ": a copy was left";
    }
}

}  // namespace
}  // namespace velzar
