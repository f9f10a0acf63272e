/*
 * Tests the settings store against real files, locks and processes. A test mostly opens a store in
 * a temporary folder, changes and saves values, and then opens another store on the same folder to
 * see what reached the disk. The replaced system calls for moving files and two SQLite file
 * systems stand beneath the store, to make a call fail, to count syncs or to end the process at a
 * chosen step. These hooks keep their state in statics, as callbacks from C need, so they serve
 * one user at a time. Tests that change the user, the mounts or the life of a process do so in a
 * forked child, which answers with its exit status.
 */
#include "platform/settings_file.hpp"

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/maths.hpp"
#include "engine/time.hpp"
#include "platform/settings_folder.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

/// A call of the system that is made to fail, for the file names that it is given; the others are made.
struct FailingCall {
    // Compared with the last part of the path alone, so the call is matched in whatever folder the
    // file lies.
    std::string from;  ///< The name of the file that is renamed, or removed.
    std::string to;    ///< The name that it is given; empty for a removal.
    // Put into errno without asking the system, except where this is EROFS and a remount is named:
    // then the folder is changed and the real call is left to fail by itself.
    int error;         ///< EROFS is the system's own: the folder is mounted read-only just before.
    // The folder to remount. The table of rows holds a mere mark here, which the child replaces
    // with the path of its temporary folder before it arms the call. Empty means that nothing is
    // mounted.
    std::string remount;
    bool renameCannotRefuseToReplace = false;  ///< As on file systems without that flag, where every rename fails.
    // Lets the child tell a row that passed from one whose call never came: it exits with 8 when
    // this is still 0 after the store was opened.
    int made = 0;                              ///< How many times it was called.
};

// Empty in the test process, so that every call goes through to the system. A forked child fills
// in its own copy after its setup, which leaves the parent's untouched.
static std::optional<FailingCall> failingCall;

namespace {

// RTLD_NEXT looks for the name behind the object that asks, and so finds the system's function. A
// plain call by that name would come back to the replacement in this file and never end.
template <typename Call>
Call realCall(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// Decides for the three replaced calls whether this one is to fail, and leaves errno set when it
// does. A null `to` stands for a removal and matches an empty name in the row: {"settings.db", ""}
// fails the unlink of settings.db, but not a rename of it to settings.db.damaged.
bool fails(const char* from, const char* to) {
    // Names that differ return before the count, so `made` tells how often the wanted call came
    // and not how many files were moved.
    if (!failingCall || std::filesystem::path(from).filename() != failingCall->from ||
        (to ? std::filesystem::path(to).filename().string() : std::string()) != failingCall->to) {
        return false;
    }
    ++failingCall->made;
    // A mount that succeeds gives false here, and the caller goes on to the real call, which now
    // meets a read-only folder. If the mount is refused, true is returned with the errno of mount,
    // and the call fails with that.
    if (failingCall->error == EROFS && !failingCall->remount.empty()) {
        const char* folder = failingCall->remount.c_str();
        return mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0;
    }
    errno = failingCall->error;
    return true;
}

}  // namespace

// What the store calls to move files, in front of the system's.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    // Looked up at the first call and kept for the later ones.
    static const auto real = realCall<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    // This refusal comes before the names are compared and so is not counted in `made`. With
    // {"settings.db", "settings.db.damaged", EIO} the rename with flags gets EINVAL here, and the
    // link that is tried in its place is the call that gets EIO.
    if (failingCall && failingCall->renameCannotRefuseToReplace && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    if (fails(from, to)) return -1;
    return real(fromFolder, from, toFolder, to, flags);
}

// Matters where a rename cannot refuse to replace: a move is then a link to the new name and an
// unlink of the old. A row that names both files fails the first half, and a row with an empty
// `to` the second, when the file already has both names.
extern "C" int link(const char* from, const char* to) noexcept {
    static const auto real = realCall<int (*)(const char*, const char*)>("link");
    if (fails(from, to)) return -1;
    return real(from, to);
}

// Passes null for the new name, which is what tells a removal from a link in fails().
extern "C" int unlink(const char* file) noexcept {
    static const auto real = realCall<int (*)(const char*)>("unlink");
    if (fails(file, nullptr)) return -1;
    return real(file);
}

namespace velzar {
namespace {

namespace fs = std::filesystem;

// Gives the bytes of that one file, and an empty string where it cannot be opened. What still lies
// in a -wal file beside a database is not among them, so a comparison of whole files needs the
// stores to be closed first.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A value long enough to spread over several database pages, so that a save cut short would show.
// Neighbouring rounds differ in the letter: round 1 gives 'b' and round 2 'c', while rounds 0 and
// 26 both give 'a'.
std::string ghostOf(int round) {
    return std::string(30000, static_cast<char>('a' + round % 26));
}

// Puts the same round into three keys and saves them together, the long value between two numbers.
// storedRound() reads the three back, and any mixture of two rounds fails there.
void saveRound(SettingsStore& store, int round) {
    store.setInt("first", round);
    store.setString("ghost", ghostOf(round));
    store.setInt("last", round);
    store.save();
}

/// Another program's hold on the file, through SQLite itself.
class OtherProgram {
public:
    // Makes the file if it is not there. The busy timeout lets a statement wait up to five seconds
    // for a lock of the store's instead of failing at once, which would make the tests depend on
    // timing.
    explicit OtherProgram(const fs::path& folder) {
        sqlite3_open((folder / "settings.db").c_str(), &database_);
        sqlite3_busy_timeout(database_, 5000);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // Closing ends an open transaction with a rollback and lets go of the locks, so the tests that
    // keep this in a pointer commit before they reset it.
    ~OtherProgram() { sqlite3_close(database_); }

    // An ASSERT leaves the function that it stands in, here run() alone. The failure is recorded,
    // but the calling test goes on with its next line.
    void run(const char* sql) { ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // Gives the first column of the first row, or -1 when there is none. The statement is
    // finalized here, since sqlite3_close refuses a connection that still has one.
    int integer(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* database_ = nullptr;
};

/// The engine's clock moves on by that long, and the store is given its chance to make a save that failed.
void playFor(SettingsStore& store, float seconds) {
    // Goes in small steps, as frames do, so that the store is asked again and again while its
    // clock moves on. Three seconds are about thirty calls, and no real time is waited for beyond
    // what a retry itself takes.
    for (float played = 0; played < seconds; played += 0.1f) {
        Time::advance(0.1f);
        store.retryFailedSave();
    }
}

/// The number of the round that the folder holds, which has to be there whole.
int storedRound(const fs::path& folder) {
    // A store of its own sees what is on the disk and not what another store still has in memory.
    // Without a saved round the value is -1, and the comparison with the missing "last" fails, so
    // an empty folder does not pass unnoticed.
    const auto store = openSettingsFile(folder);
    const int round = store->getInt("first").value_or(-1);
    EXPECT_EQ(store->getInt("last"), round);
    // Compared within EXPECT_TRUE because a failing EXPECT_EQ would print both strings of 30000
    // characters.
    EXPECT_TRUE(store->getString("ghost") == ghostOf(round));
    return round;
}

/// Lower wins, as with best times.
SettingsStore::Guard isLowerThanStored(float best) {
    // Holds its own copy of the time, because a save that has to wait calls the guard again later,
    // when the caller's variable may be gone. A best of 22 passes against a stored 25 and fails
    // against a stored 20. An equal time fails too, and a file without a best counts as infinity,
    // so any finite time passes.
    return [best](const SettingsView& stored) { return best < stored.getFloat("best").value_or(infinity); };
}

/// Byte 18 of the header names the oldest format that may write the file. One later than the library knows leaves the
/// file readable and passing its check, but never written.
void forbidWrites(const fs::path& file) {
    // Opened for reading as well as writing, which keeps the contents. A stream opened for writing
    // alone would empty the file first.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(18);
    stream.put(3);
}

/// Renames a key in the index alone, keeping its order. The file still reads and passes a quick check, but a value that
/// is deleted or replaced through the index lives on beside the new one.
void damageIndex(const fs::path& file) {
    std::size_t root = 0;
    std::size_t pageSize = 0;
    {
        // The reader is closed at the end of this block, before the bytes are read and written
        // back behind SQLite's back.
        OtherProgram reader(file.parent_path());
        root = reader.integer("SELECT rootpage FROM sqlite_master WHERE type = 'index'");
        pageSize = reader.integer("PRAGMA page_size");
    }
    std::string contents = contentsOf(file);
    // Pages are counted from 1, so page `root` begins at (root - 1) * pageSize. With root 3 and
    // pages of 4096 bytes the search starts at byte 8192, and the key has to be found before byte
    // 12288.
    const std::size_t key = contents.find("last", (root - 1) * pageSize);
    // A place beyond this page would belong to something other than the index root, and changing
    // it would be another kind of damage. A key that is not found gives npos, which fails here as
    // well.
    ASSERT_LT(key, root * pageSize);
    // "last" becomes "lasu". It is the greatest of the keys that the test saves, "first", "ghost"
    // and "kept" being the others, and stays so, which is why the order of the index still holds.
    contents[key + 3] = 'u';
    std::ofstream(file, std::ios::binary) << contents;
}

/// Another program saves at the moment when a store that opens the file has just read what it holds.
class SaveAsTheFileIsRead {
public:
    // The folder and the statement are put in place before SQLite is told of the callback, which
    // reads them. From then on each connection that is opened in this process, the store's among
    // them, passes through watch().
    SaveAsTheFileIsRead(const fs::path& folder, const char* sql) {
        folder_ = folder;
        sql_ = sql;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch));
    }
    SaveAsTheFileIsRead(const SaveAsTheFileIsRead&) = delete;
    SaveAsTheFileIsRead& operator=(const SaveAsTheFileIsRead&) = delete;
    // Connections opened later are no longer traced. One that was opened meanwhile keeps its
    // trace, which does nothing once the statement has been run.
    ~SaveAsTheFileIsRead() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watch)); }

    // The statement is emptied as it is run, so null means that the moment came. The test asserts
    // this, for otherwise it would pass without the other save ever being made.
    bool saved() const { return sql_ == nullptr; }

private:
    static int watch(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*api*/) {
        // The profile event comes when a statement has finished, so the store has its rows already
        // and the other program's save falls just after them.
        sqlite3_trace_v2(database, SQLITE_TRACE_PROFILE, finished, nullptr);
        return SQLITE_OK;
    }

    static int finished(unsigned /*event*/, void* /*context*/, void* statement, void* /*duration*/) {
        // The beginning of the text is how the store's reading query is recognised. If that query
        // is worded otherwise, nothing is saved here and saved() stays false.
        if (sql_ && std::string_view(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).starts_with("SELECT key")) {
            // The exchange empties sql_ before run() starts, because the new connection is traced
            // as well and its statement ends in this same function. The save is therefore made
            // once.
            OtherProgram(folder_).run(std::exchange(sql_, nullptr));
        }
        return 0;
    }

    static inline fs::path folder_;
    static inline const char* sql_ = nullptr;
};

/// Counts the syncs of the files that SQLite writes, by the ending of their names, in front of the file system that it
/// uses.
class Syncs {
public:
    // Copies the default file system, changes how it opens files, and makes the copy the default.
    // A connection takes its file system when it is opened, so this object has to be made before
    // the store. It then also outlives the store, whose files are closed through the tables kept
    // here.
    Syncs() {
        real_ = sqlite3_vfs_find(nullptr);
        counting_ = *real_;
        counting_.zName = "counting-syncs";
        counting_.xOpen = open;
        sqlite3_vfs_register(&counting_, 1);
    }
    Syncs(const Syncs&) = delete;
    Syncs& operator=(const Syncs&) = delete;
    // The real file system is the default again before the copy is taken out. files_ is cleared
    // because its keys are addresses, which may later belong to other files.
    ~Syncs() {
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&counting_);
        files_.clear();
    }

    /// Of the files whose names end so.
    int count(std::string_view ending) const { return sum(ending, &Counts::syncs); }
    /// Writes to those files since their last sync, which a power cut may take.
    int unsynced(std::string_view ending) const { return sum(ending, &Counts::unsynced); }

private:
    struct Counts {
        int syncs = 0;
        int unsynced = 0;
    };

    // Adds up one counter, chosen by the pointer to member, over the names with that ending. The
    // ending is matched exactly: "settings.db.new" does not take in "settings.db.new-journal", so
    // a test that wants both asks twice. Files that were never synced or written add nothing.
    int sum(std::string_view ending, int Counts::*counted) const {
        int total = 0;
        for (const auto& [name, counts] : counts_) {
            if (name.ends_with(ending)) total += counts.*counted;
        }
        return total;
    }

    static int open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        // The real file system gets itself as the first argument and not the copy. It fills in
        // `file` with its own methods, even where the same address was used for a wrapped file
        // before, so a wrapper is never wrapped again.
        const int result = real_->xOpen(real_, name, file, flags, outFlags);
        // A file without methods was not opened, and one without a name is a temporary one that
        // could not be counted by name. Both are left as the real file system made them.
        if (result != SQLITE_OK || !file->pMethods || !name) return result;
        // Files of different kinds have methods of their own.
        files_[file] = {fs::path(name).filename().string(), file->pMethods};
        // One changed table is made for each distinct table of methods, at the first file that
        // uses it. All methods but the two replaced below stay the real ones and work on the same
        // handle.
        auto [wrapped, added] = wrapped_.try_emplace(file->pMethods, *file->pMethods);
        if (added) {
            // Without captures, as SQLite takes a plain function pointer. The handle is what leads
            // to the file's name and its real methods in files_. The sync is counted before it is
            // made, whatever it returns.
            wrapped->second.xSync = [](sqlite3_file* opened, int syncFlags) {
                const auto& [fileName, methods] = files_.at(opened);
                ++counts_[fileName].syncs;
                counts_[fileName].unsynced = 0;
                return methods->xSync(opened, syncFlags);
            };
            wrapped->second.xWrite = [](sqlite3_file* opened, const void* data, int size, sqlite3_int64 offset) {
                const auto& [fileName, methods] = files_.at(opened);
                ++counts_[fileName].unsynced;
                return methods->xWrite(opened, data, size, offset);
            };
        }
        // From here on SQLite calls the changed table. The real one was put into files_ above, as
        // this assignment takes it out of the handle.
        file->pMethods = &wrapped->second;
        return result;
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs counting_{};
    // An entry stays when its file is closed, and is overwritten when SQLite opens another file at
    // the same address.
    static inline std::map<sqlite3_file*, std::pair<std::string, const sqlite3_io_methods*>> files_;
    // Open files point into the values of this map. That holds because a std::map leaves its
    // elements where they are when others are added.
    static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> wrapped_;
    static inline std::map<std::string, Counts> counts_;
};

/// Ends this process at the chosen one of the writes, syncs, truncations, opens and deletions that SQLite makes, and so
/// at each step of the work on the disk in turn.
class EndAtStep {
public:
    // Steps are counted from 1. A number greater than the steps that the work takes never ends the
    // process, and by this the calling loop sees that it has tried them all.
    explicit EndAtStep(int step) {
        step_ = step;
        real_ = sqlite3_vfs_find(nullptr);
        ending_ = *real_;
        ending_.zName = "ending-at-a-step";
        ending_.xOpen = open;
        // Deletions count as steps because removing the journal is what completes a transaction in
        // SQLite's rollback mode, so the state just before it is one of its own.
        ending_.xDelete = [](sqlite3_vfs* /*vfs*/, const char* name, int syncFolder) {
            takeStep();
            return real_->xDelete(real_, name, syncFolder);
        };
        sqlite3_vfs_register(&ending_, 1);
    }
    EndAtStep(const EndAtStep&) = delete;
    EndAtStep& operator=(const EndAtStep&) = delete;
    ~EndAtStep() {
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&ending_);
    }

private:
    // Called before the real work, so step n ends the process with n - 1 steps made. SIGKILL
    // cannot be caught and no destructor runs, but what was already written stays with the system:
    // this is a killed program and not a power cut.
    static void takeStep() {
        if (--step_ == 0) kill(getpid(), SIGKILL);
    }

    static int open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        takeStep();
        const int result = real_->xOpen(real_, name, file, flags, outFlags);
        // Files without a name are wrapped here as well, because their writes are steps too.
        if (result != SQLITE_OK || !file->pMethods) return result;
        // Files of different kinds have methods of their own.
        realOf_[file] = file->pMethods;
        // As in the counting file system, one changed table serves the files of one kind, and
        // realOf_ leads from the handle to the real methods.
        auto [wrapped, added] = wrapped_.try_emplace(file->pMethods, *file->pMethods);
        if (added) {
            wrapped->second.xWrite = [](sqlite3_file* opened, const void* data, int size, sqlite3_int64 offset) {
                takeStep();
                return realOf_.at(opened)->xWrite(opened, data, size, offset);
            };
            wrapped->second.xSync = [](sqlite3_file* opened, int syncFlags) {
                takeStep();
                return realOf_.at(opened)->xSync(opened, syncFlags);
            };
            wrapped->second.xTruncate = [](sqlite3_file* opened, sqlite3_int64 size) {
                takeStep();
                return realOf_.at(opened)->xTruncate(opened, size);
            };
        }
        file->pMethods = &wrapped->second;
        return result;
    }

    static inline int step_ = 0;
    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs ending_{};
    static inline std::map<sqlite3_file*, const sqlite3_io_methods*> realOf_;
    static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> wrapped_;
};

/// Waits for the child process to end on its own, and gives its exit status, or -1 when a signal ended it.
int exitStatusOf(pid_t child) {
    // If waitpid fails, the status stays -1, which does not read as a normal exit, so the answer
    // is -1 again. A child ended by its alarm gives the same value, and so the tests can tell it
    // from one that chose its status.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes with one store, lets it close, and reads with another. The folder does not exist yet, two
// levels deep, and its name has spaces and a question mark, which would begin the parameters if
// the path were put into a URI as it is.
TEST(SettingsFile, SavedValuesComeBackExactlyAndWithTheirTypes) {
    const TemporaryFolder top;
    const fs::path folder = top.path() / "not yet?" / "made";
    // Values that a detour through text or a comparison by value could spoil: the smallest float
    // above zero, a negative zero, infinity and a value that is not a number.
    const float floats[] = {0.15f, largestFloat, 3, -0.0f, 1e-45f, infinity, notANumber};
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 27 characters, the zero and one byte that is not valid UTF-8 make 29.
    const std::string awkward("'); DROP TABLE settings; --\0\xff", 29);
    {
        const auto store = openSettingsFile(folder);
        for (std::size_t i = 0; i < std::size(floats); ++i) store->setFloat(std::to_string(i), floats[i]);
        store->setInt("int", -7);
        store->setString("empty", "");
        store->setString("digits", "12");
        store->setString(awkward, awkward);
        store->setInt("deleted", 1);
        store->save();
        // Deleted after a first save, so that the second one has to take a row out of the file and
        // not merely leave it unwritten.
        store->deleteKey("deleted");
        store->save();
    }
    const auto store = openSettingsFile(folder);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The bits are compared because a NaN is not equal to itself, while -0.0 equals 0.0 and
        // would hide a lost sign.
        EXPECT_EQ(std::bit_cast<unsigned>(store->getFloat(std::to_string(i)).value()),
                  std::bit_cast<unsigned>(floats[i]));
    }
    EXPECT_EQ(store->getInt("int"), -7);
    EXPECT_EQ(store->getString("empty"), "");
    EXPECT_EQ(store->getString("digits"), "12");
    EXPECT_EQ(store->getString(awkward), awkward);
    // Each type keeps to itself: the text "12" is no int, the float 3 under the key "2" is no int
    // although it is whole, and the int -7 is no float.
    EXPECT_FALSE(store->getInt("digits") || store->getInt("2") || store->getFloat("int") || store->hasKey("deleted"));
}

TEST(SettingsFile, ADamagedFileIsSetAsideUnchanged) {
    const TemporaryFolder folder;
    saveRound(*openSettingsFile(folder.path()), 1);
    const std::string whole = contentsOf(folder.path() / "settings.db");
    // Both rounds use the same folder, so the second damaged file finds the first name taken and
    // gets the next one. One file is no database at all, the other is cut in half.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(5000, 'x'), "settings.db.damaged"},
        {whole.substr(0, whole.size() / 2), "settings.db.damaged2"},
    };
    for (const auto& [damaged, aside] : cases) {
        folder.write("settings.db", damaged);
        const LogCapture log;
        {
            const auto store = openSettingsFile(folder.path());
            EXPECT_FALSE(store->hasKey("first"));
            saveRound(*store, 2);
        }
        EXPECT_TRUE(log.contains(aside));
        EXPECT_EQ(storedRound(folder.path()), 2);
    }
    // Looked at after both rounds, which shows that setting the second file aside left the first
    // as it was.
    for (const auto& [damaged, aside] : cases) EXPECT_TRUE(contentsOf(folder.path() / aside) == damaged) << aside;
}

TEST(SettingsFile, AFileThatRefusesWritesOrFailsItsCheckIsSetAsideOnce) {
    // The flag tells whether the values can be carried over. A file that merely refuses writes is
    // read in full, while one that fails its check is not used as a source.
    const std::pair<void (*)(const fs::path&), bool> cases[] = {{forbidWrites, true}, {damageIndex, false}};
    for (const auto& [damage, keepsValues] : cases) {
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "settings.db";
        {
            const auto store = openSettingsFile(folder.path());
            store->setString("kept", "yes");
            saveRound(*store, 1);
        }
        damage(file);
        const std::string damaged = contentsOf(file);
        {
            const LogCapture log;
            const auto store = openSettingsFile(folder.path());
            EXPECT_EQ(store->getInt("last"), keepsValues ? std::optional(1) : std::nullopt) << keepsValues;
            saveRound(*store, 2);
            EXPECT_EQ(log.warnings.size(), 1u) << keepsValues;
            EXPECT_TRUE(log.errors.empty()) << keepsValues;
            EXPECT_TRUE(log.contains("it was moved to " + file.string() + ".damaged")) << keepsValues;
        }
        EXPECT_TRUE(contentsOf(folder.path() / "settings.db.damaged") == damaged);
        const LogCapture log;
        EXPECT_EQ(storedRound(folder.path()), 2);
        // "kept" was saved before the damage and not by round 2, so it tells whether old values
        // were carried over. The round's own keys could not, as they were written anew.
        EXPECT_EQ(openSettingsFile(folder.path())->getString("kept"),
                  keepsValues ? std::optional<std::string>("yes") : std::nullopt);
        // Two more openings without a line in the log show that the replacement is not taken for
        // damaged in its turn.
        EXPECT_TRUE(log.lines.empty()) << keepsValues;
    }
}

TEST(SettingsFile, AReadOnlyFileIsReadAndKeptAsItIs) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.db";
    saveRound(*openSettingsFile(folder.path()), 1);
    const std::string before = contentsOf(file);
    // The folder is opened to everyone so that the file's own permissions are what stands in the
    // way of the other user.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The administrator may write even a read-only file, so someone else tries.
        if (getuid() == 0 && setuid(65534) != 0) _exit(2);
        // Worked out inside the block and used after it, because _exit runs no destructors: the
        // block is what closes the store, and with it makes its last attempt to save, before the
        // process ends.
        bool sound = false;
        {
            const LogCapture log;
            const auto store = openSettingsFile(folder.path());
            const std::optional<int> atStart = store->getInt("last");
            saveRound(*store, 2);
            sound = atStart == 1 && store->getInt("last") == 2 && log.errors.size() == 1 && log.warnings.empty();
        }
        _exit(sound ? 0 : 1);
    }
    EXPECT_EQ(exitStatusOf(child), 0) << "read-only file not read, or not reported once";
    EXPECT_TRUE(contentsOf(file) == before);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST(SettingsFile, AFileSizeLimitLeavesTheOldSaveUntilItIsLiftedAndIsReportedOnce) {
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Lowers the soft limit and keeps the hard one, so that the process may raise it again without
    // special rights. A file cannot grow past 1000 bytes, which is less than the 30000 of a
    // round's ghost.
    const rlimit full{1000, unlimited.rlim_max};
    // Left at its default, the signal would end the test program at the first write beyond the
    // limit. Ignored, it lets the write fail with an error that the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);

    for (const bool fullFromTheStart : {false, true}) {
        const TemporaryFolder folder;
        saveRound(*openSettingsFile(folder.path()), 1);
        const LogCapture log;
        // In the second pass the limit is there before the store opens the file, in the first it
        // comes between opening and saving. Setting it again below changes nothing for the second
        // pass.
        if (fullFromTheStart) setrlimit(RLIMIT_FSIZE, &full);
        auto store = openSettingsFile(folder.path());
        setrlimit(RLIMIT_FSIZE, &full);
        const std::optional<int> atStart = store->getInt("last");
        saveRound(*store, 2);
        saveRound(*store, 3);
        playFor(*store, 3);
        const std::optional<int> inMemory = store->getInt("last");
        // Lifted before the checks, which open a store of their own. The first store has not been
        // asked to retry since, so the disk still holds round 1 while its memory holds round 3.
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_EQ(atStart, 1);
        EXPECT_EQ(inMemory, 3);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("limit on file size"), std::string::npos) << log.errors[0];
        EXPECT_EQ(storedRound(folder.path()), 1);
        EXPECT_FALSE(log.contains("saved after all"));
        // With room again, the save is made, even where the file could not be opened at the start.
        playFor(*store, 3);
        EXPECT_EQ(storedRound(folder.path()), 3) << fullFromTheStart;
        saveRound(*store, 4);
        store.reset();
        // Two failed saves, the retries and the store's closing together leave one error line, and
        // the save that was made after all adds one line of its own.
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.count("settings and best times were saved after all"), 1) << fullFromTheStart;
    }
    std::signal(SIGXFSZ, handler);
}

TEST(SettingsFile, AFileThatCouldNotBeOpenedAtTheStartIsOpenedLaterAndKeepsWhatItHolds) {
    const TemporaryFolder folder;
    {
        const auto first = openSettingsFile(folder.path());
        first->setFloat("best", 25);
        first->setString("kept", "yes");
        first->setInt("menu", 1);
        first->save();
    }
    const LogCapture log;
    // Another program holds the file for longer than opening it waits, and stores a better time meanwhile.
    auto locker = std::make_unique<OtherProgram>(folder.path());
    locker->run("PRAGMA locking_mode = EXCLUSIVE");
    locker->run("BEGIN IMMEDIATE");
    locker->run("UPDATE settings SET value = 20.0 WHERE key = 'best'");
    locker->run("INSERT INTO settings VALUES ('theirs', 1)");
    // Opened while the file is locked. The expected 25 is the committed value: the 20 above still
    // lies in the locker's open transaction.
    auto store = openSettingsFile(folder.path());
    EXPECT_EQ(store->getFloat("best"), 25);

    store->setFloat("best", 22);
    store->setString("ghost", "twenty-two");
    // Accepted for now, as 22 is below the known 25. Once the locker commits, the same guard meets
    // 20 and fails, and the best and the ghost of this save are dropped. The guarded "lap" and the
    // plain "menu" are not touched by that and have to arrive.
    EXPECT_TRUE(store->saveIf(isLowerThanStored(22)));
    store->setFloat("lap", 40);
    EXPECT_TRUE(store->saveIf([](const SettingsView& stored) { return !stored.hasKey("lap"); }));
    store->setInt("menu", 2);
    store->save();
    playFor(*store, 3);
    locker->run("COMMIT");
    locker.reset();
    // Taken after the lock is gone but before the next retry, so a change can come from nothing
    // but the late opening, which brings in the file's values.
    const unsigned revision = store->revision();
    playFor(*store, 3);

    // The guards are decided on the file as it is, and what is in memory follows it.
    EXPECT_NE(store->revision(), revision);
    EXPECT_EQ(store->getFloat("best"), 20);
    EXPECT_FALSE(store->hasKey("ghost"));
    EXPECT_EQ(store->getInt("theirs"), 1);
    const auto later = openSettingsFile(folder.path());
    EXPECT_EQ(later->getFloat("best"), 20);
    EXPECT_EQ(later->getFloat("lap"), 40);
    EXPECT_EQ(later->getInt("menu"), 2);
    EXPECT_EQ(later->getInt("theirs"), 1);
    EXPECT_EQ(later->getString("kept"), "yes");
    // The message is evaluated only when the check fails, that is when there is at least one line,
    // so the index is within range.
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];

    // A folder that cannot be made yet is made later, at the latest as the store closes.
    const fs::path blocked = folder.path() / "blocked";
    folder.write("blocked", "a file where the folder should be");
    store = openSettingsFile(blocked / "settings");
    saveRound(*store, 1);
    playFor(*store, 3);
    EXPECT_EQ(log.errors.size(), 1u);
    fs::remove(blocked);
    // No retry comes between the removal of the obstacle and this, so the save has to be made by
    // the closing of the store itself.
    store.reset();
    EXPECT_EQ(storedRound(blocked / "settings"), 1);
    EXPECT_EQ(log.count("saved after all"), 1);
}

TEST(SettingsFile, TwoCopiesKeepEachOthersKeysAndTheBetterBest) {
    const TemporaryFolder folder;
    const auto one = openSettingsFile(folder.path());
    const auto other = openSettingsFile(folder.path());
    // Set before the first copy saves and saved after it. Each copy must write what it changed
    // itself; one that wrote all it knew would take the other's round away.
    other->setInt("other", 5);
    saveRound(*one, 1);
    other->save();
    EXPECT_EQ(storedRound(folder.path()), 1);
    EXPECT_EQ(openSettingsFile(folder.path())->getInt("other"), 5);

    // A guarded save is decided on what the file holds then, and what is in memory follows the file.
    one->setFloat("best", 30);
    one->setString("ghost", "thirty");
    EXPECT_TRUE(one->saveIf(isLowerThanStored(30)));
    other->setFloat("best", 31);
    other->setString("ghost", "thirty-one");
    const unsigned revision = other->revision();
    // The guard asks whether 31 is below the stored 30, and refuses. The new time and its ghost
    // belong together, so both go back to what the file holds, and the round saved by the first
    // copy becomes visible as well.
    EXPECT_FALSE(other->saveIf(isLowerThanStored(31)));
    EXPECT_NE(other->revision(), revision);
    EXPECT_EQ(other->getFloat("best"), 30);
    EXPECT_EQ(other->getString("ghost"), "thirty");
    EXPECT_EQ(other->getInt("first"), 1);

    // So is one that has to wait for a lock, when it is made.
    OtherProgram locker(folder.path());
    locker.run("BEGIN IMMEDIATE");
    other->setFloat("best", 29);
    other->setString("ghost", "twenty-nine");
    // True, since 29 is below 30, but the lock keeps it from the disk. The first copy then stores
    // 28, so at the retry the guard asks whether 29 is below 28, and the waiting save gives way.
    EXPECT_TRUE(other->saveIf(isLowerThanStored(29)));
    locker.run("COMMIT");
    one->setFloat("best", 28);
    one->setString("ghost", "twenty-eight");
    EXPECT_TRUE(one->saveIf(isLowerThanStored(28)));
    playFor(*other, 3);
    EXPECT_EQ(other->getString("ghost"), "twenty-eight");

    // Other settings: the last save wins.
    one->setInt("other", 6);
    one->save();
    other->setInt("other", 7);
    other->save();
    const auto later = openSettingsFile(folder.path());
    EXPECT_EQ(later->getInt("other"), 7);
    EXPECT_EQ(later->getFloat("best"), 28);
    EXPECT_EQ(later->getString("ghost"), "twenty-eight");
}

TEST(SettingsFile, CopiesStartedTogetherOnADamagedFileSetItAsideOnceAndAllSave) {
    constexpr int copies = 3;
    // The first damage overwrites the beginning of the file in place, as ios::in keeps the rest,
    // and leaves nothing to carry over. The second leaves all values readable. Even rounds take
    // the one, odd rounds the other.
    const std::pair<void (*)(const fs::path&), bool> damages[] = {
        {[](const fs::path& file) { std::ofstream(file, std::ios::in | std::ios::binary) << "not a settings file"; },
         false},
        {forbidWrites, true},
    };
    for (int round = 0; round < 40; ++round) {
        const auto& [damage, keepsValues] = damages[round % 2];
        const TemporaryFolder folder;
        {
            const auto store = openSettingsFile(folder.path());
            store->setFloat("best", 27.5f);
            store->setString("kept", "yes");
            // Reading this takes the copy that carries it over a moment, in which the others must not save.
            store->setString("ghost", std::string(1'000'000, 'g'));
            store->save();
        }
        damage(folder.path() / "settings.db");
        // A starting signal for all copies. They wait in read() on this pipe, to which nothing is
        // ever written, until the last writing end is closed.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < copies; ++copy) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Each child has to close its own copy of the writing end, or the pipe would never
                // end for it and the others. read() then gives 0 at the same moment for all, when
                // the parent closes its end.
                close(start[1]);
                char ignored = 0;
                if (read(start[0], &ignored, 1) != 0) _exit(3);
                bool saved = false;
                {
                    const LogCapture log;
                    const auto store = openSettingsFile(folder.path());
                    // Each one slower than the time that the file held.
                    const auto best = static_cast<float>(28 + copy);
                    store->setFloat("best", best);
                    // The answer is not looked at. Where the file's 27.5 is carried over, all of
                    // 28, 29 and 30 are refused; where nothing is, it depends on the order of the
                    // copies, but 28 has to be there in the end.
                    store->saveIf(isLowerThanStored(best));
                    store->setInt("copy" + std::to_string(copy), 1);
                    store->save();
                    // One of the copies sets the file aside and may warn of it. The others have to
                    // go on without an error, though it was moved under them.
                    saved = log.errors.empty() && log.warnings.size() <= 1;
                    if (!saved) {
                        for (const std::string& line : log.lines)
                            std::fprintf(stderr, "copy %d: %s\n", copy, line.c_str());
                    }
                }
                _exit(saved ? 0 : 1);
            }
            children.push_back(child);
        }
        // The parent's writing end is the last one, so closing it lets the children go together.
        close(start[0]);
        close(start[1]);
        for (const pid_t child : children) EXPECT_EQ(exitStatusOf(child), 0) << "a copy did not save, round " << round;

        const auto store = openSettingsFile(folder.path());
        EXPECT_EQ(store->getFloat("best"), keepsValues ? 27.5f : 28) << round;
        for (int copy = 0; copy < copies; ++copy) EXPECT_TRUE(store->hasKey("copy" + std::to_string(copy))) << round;
        EXPECT_EQ(store->getString("kept"), keepsValues ? std::optional<std::string>("yes") : std::nullopt) << round;
        // A second damaged file, a leftover replacement or a journal would not match, and would
        // show that two copies had both set the file aside or that one had stopped halfway.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(std::regex_match(name, std::regex(R"(settings\.db(\.damaged)?(-wal|-shm)?)")))
                << name << ", round " << round;
        }
        if (testing::Test::HasFailure()) break;
    }
}

TEST(SettingsFile, AFolderGivenRelativeOrAsTheCurrentOneIsLockedWhileAnotherCopySetsItsFileAside) {
    const TemporaryFolder top;
    const fs::path before = fs::current_path();
    fs::current_path(top.path());
    for (const char* folder : {"", ".", "made/here"}) {
        // An empty path cannot be opened, so the lock is taken on "." where the store is given "".
        // Both mean the same folder.
        const fs::path locked = *folder != 0 ? fs::path(folder) : fs::path(".");
        fs::create_directories(locked);
        // Another copy holds the whole folder while it moves a damaged file aside.
        const int other = open(locked.c_str(), O_RDONLY | O_DIRECTORY);
        // A lock of flock() belongs to the opened file and not to the process, so it shuts out the
        // store in this same process as another copy's would.
        ASSERT_EQ(flock(other, LOCK_EX), 0);
        bool madeMeanwhile = true;
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Looked at just before the lock is let go, as the file may rightly be made right
            // after. The result is read only once the thread was joined, so the two threads never
            // use it at once.
            madeMeanwhile = fs::exists(locked / "settings.db");
            close(other);
        });
        {
            const auto store = openSettingsFile(folder);
            saveRound(*store, 1);
        }
        letGo.join();
        EXPECT_FALSE(madeMeanwhile) << "the file was made while the folder was locked, in \"" << folder << '"';
        EXPECT_EQ(storedRound(locked), 1) << folder;
        // The empty path and "." lead to the same folder, so the next pass would otherwise find
        // the file already made.
        fs::remove(locked / "settings.db");
    }
    fs::current_path(before);
}

TEST(SettingsFile, ALinkToAFileNotYetMadeHasItMadeWhereItLeadsOnceThatFolderIsThere) {
    const TemporaryFolder top;
    fs::create_directories(top.path() / "settings");
    fs::create_directories(top.path() / "elsewhere");
    const fs::path link = top.path() / "settings" / "settings.db";
    // A relative target is followed from the folder of the link, so this leads to top/elsewhere
    // and not to a folder beside top.
    fs::create_symlink("../elsewhere/settings.db", link);
    const LogCapture log;
    auto store = openSettingsFile(top.path() / "settings");
    saveRound(*store, 1);
    store.reset();
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_regular_file(top.path() / "elsewhere" / "settings.db"));
    EXPECT_EQ(storedRound(top.path() / "settings"), 1);

    // As on a drive that is not mounted yet.
    fs::remove(link);
    fs::create_symlink("../later/settings.db", link);
    store = openSettingsFile(top.path() / "settings");
    saveRound(*store, 2);
    playFor(*store, 3);
    EXPECT_EQ(log.errors.size(), 1u);
    fs::create_directory(top.path() / "later");
    playFor(*store, 3);
    store.reset();
    // Still one error after more retries and the closing of the store: the folder that was missing
    // is reported once, and its later arrival by the "saved after all" line.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.count("saved after all"), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(storedRound(top.path() / "settings"), 2);
}

TEST(SettingsFile, WhatIsPutInTheFilesPlaceAfterItWasLookedAtIsNotWaitedForNorWritten) {
    // The store looks at each path before SQLite opens it, so here SQLite is given what that look would have passed.
    const TemporaryFolder folder;
    openSettingsFile(folder.path());
    const fs::path pipe = folder.path() / "pipe.db";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string address = "file:" + pipe.string();
    const std::tuple<std::string, int, bool> opens[] = {
        {pipe.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false},
        {pipe.string(), SQLITE_OPEN_READONLY, false},
        {address + "?vfs=unix-none", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false},
        {address + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false},
        // Read, as SQLite reads its source of randomness, but never written.
        {"/dev/null", SQLITE_OPEN_READWRITE, true},
    };
    // In a child, because the alarm that ends an endless wait ends its whole process. The parent
    // then reads from the status whether a signal ended it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // Waiting for a pipe's writer would never end.
        for (const auto& [name, flags, readable] : opens) {
            sqlite3* database = nullptr;
            const int opened = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
            // For a pipe the open itself has to fail. The device may be opened although writing
            // was asked for, but the connection must then call itself read-only.
            const bool asked = readable ? opened == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1
                                        : opened == SQLITE_CANTOPEN;
            // SQLite may hand out a connection even when opening fails, so it is closed in both
            // cases.
            sqlite3_close_v2(database);
            if (!asked) _exit(1);
        }
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "SQLite waited for a pipe's writer";
    EXPECT_EQ(status, 0) << "SQLite opened a pipe, or a device to be written";
}

TEST(SettingsFile, WhatIsNotARegularFileIsLeftAsItIsAndTheGamePlaysFromMemory) {
    const auto fifo = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const auto socketAt = [](const fs::path& path) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the field holds is copied at most, and the address was zeroed before,
        // so the name stays terminated.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The name of a bound socket stays in the folder after the socket is closed, which is what
        // the store is to meet.
        close(socket);
    };
    const auto folderAt = [](const fs::path& path) { fs::create_directory(path); };
    const auto fileAt = [](const fs::path& path) { std::ofstream(path) << "not a folder"; };
    const auto linkTo = [](const fs::path& target) {
        return [target](const fs::path& path) { fs::create_symlink(target, path); };
    };
    // The first entry is the name to be made inside the settings folder, and an empty one means
    // that the thing is made in place of the folder itself. The second has to appear in the error
    // line.
    const std::tuple<const char*, const char*, std::function<void(const fs::path&)>> cases[] = {
        {"settings.db", "a FIFO", fifo},
        {"settings.db", "a folder", folderAt},
        {"settings.db", "a socket", socketAt},
        {"settings.db", "a link to a character device", linkTo("/dev/null")},
        {"settings.db", "a loop of links", linkTo("settings.db")},
        {"settings.db-wal", "a FIFO", fifo},
        {"settings.db-shm", "a folder", folderAt},
        {"settings.db-journal", "a FIFO", fifo},
        {"", "a FIFO, not a folder", fifo},
        {"", "a file, not a folder", fileAt},
    };
    for (const auto& [name, kind, make] : cases) {
        const TemporaryFolder top;
        const fs::path folder = top.path() / "settings";
        if (*name != 0) fs::create_directory(folder);
        make(*name != 0 ? folder / name : folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A store that blocks is ended here, and the game with it.
            alarm(10);
            bool sound = false;
            {
                const LogCapture log;
                auto store = openSettingsFile(folder);
                saveRound(*store, 1);
                playFor(*store, 3);
                // The save reached no file, but the store still answers with it from memory. The
                // log is judged after the reset below, so that a second error while closing would
                // be counted too.
                sound = store->getInt("last") == 1;
                store.reset();
                sound = sound && log.errors.size() == 1 && log.warnings.empty() && log.contains(kind);
                if (!sound) {
                    for (const std::string& line : log.lines) std::fprintf(stderr, "%s\n", line.c_str());
                }
            }
            _exit(sound ? 0 : 1);
        }
        EXPECT_EQ(exitStatusOf(child), 0) << name << " as " << kind << " (-1: blocked; 1: not one line naming it)";
        // The folder must hold the one thing that was put there and nothing else, so neither a
        // database nor a side file was made around it. Where something else stands in the folder's
        // place, the list stays empty.
        std::vector<std::string> left;
        if (fs::is_directory(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, *name != 0 ? std::vector<std::string>{name} : std::vector<std::string>{}) << name;
    }
}

TEST(SettingsFile, WhatAnotherCopySavesAsTheFileIsOpenedIsNotMissed) {
    const TemporaryFolder folder;
    {
        const auto first = openSettingsFile(folder.path());
        first->setFloat("best", 30);
        first->save();
    }
    std::shared_ptr<SettingsStore> store;
    {
        // Lives just as long as the opening, so the saves further down are not disturbed by it.
        const SaveAsTheFileIsRead other(folder.path(), "UPDATE settings SET value = 20.0 WHERE key = 'best'");
        store = openSettingsFile(folder.path());
        ASSERT_TRUE(other.saved());
    }
    store->setFloat("best", 25);
    // The store read 30 and the other program wrote 20 directly after. Judged by what was read, 25
    // would be an improvement; judged by the file it is none, and the 20 is shown.
    EXPECT_FALSE(store->saveIf(isLowerThanStored(25)));
    EXPECT_EQ(store->getFloat("best"), 20);
}

TEST(SettingsFile, ALockHeldForAMomentDelaysASaveWithoutAWord) {
    const TemporaryFolder folder;
    auto store = openSettingsFile(folder.path());
    saveRound(*store, 1);
    OtherProgram locker(folder.path());
    const LogCapture log;

    // A frame may save several times, as the tracks menu does when it opens, and it waits for the lock once at most.
    locker.run("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    // The four saves share one limit of time, so a store that waited for the lock anew at each of
    // them would exceed it. They stay in memory until the lock is gone, and then round 5 is what
    // is written.
    for (int round = 2; round <= 5; ++round) saveRound(*store, round);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50)) << "longer than a frame";
    playFor(*store, 3);
    locker.run("COMMIT");
    playFor(*store, 3);
    EXPECT_EQ(storedRound(folder.path()), 5);

    // At the end the store waits longer, for a lock that is let go of soon.
    locker.run("BEGIN IMMEDIATE");
    saveRound(*store, 6);
    // Lets go while the main thread is inside reset(), so the last save succeeds only if closing
    // waits at least that long.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        locker.run("COMMIT");
    });
    store.reset();
    letGo.join();
    EXPECT_EQ(storedRound(folder.path()), 6);
    EXPECT_TRUE(log.errors.empty());

    // Only a save that is locked out even then is given up, and said so.
    store = openSettingsFile(folder.path());
    locker.run("BEGIN IMMEDIATE");
    saveRound(*store, 7);
    // The lock is held throughout this closing, so the wait has to come to an end by itself. Round
    // 6 stays on the disk, and one error says why.
    store.reset();
    locker.run("COMMIT");
    EXPECT_EQ(storedRound(folder.path()), 6);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("database is locked; settings and best times cannot be saved"), std::string::npos);
}

TEST(SettingsFile, AFrameThatOpensTheFileLateWaitsForAllItsLocksNoLongerThanForOne) {
    const TemporaryFolder top;
    top.write("blocked", "a file where the folder should be");
    const fs::path folder = top.path() / "blocked" / "settings";
    const LogCapture log;
    auto store = openSettingsFile(folder);
    fs::remove(top.path() / "blocked");
    // A store that is opened and closed at once makes the folder and the file, so the first store,
    // which had failed to, now finds a file that others can lock.
    openSettingsFile(folder);

    // Another copy holds the folder for a moment while it sets a file aside, and another program holds the file.
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    auto locker = std::make_unique<OtherProgram>(folder);
    locker->run("PRAGMA locking_mode = EXCLUSIVE");
    locker->run("BEGIN IMMEDIATE");
    locker->run("CREATE TABLE IF NOT EXISTS theirs (value)");
    std::thread letGo([&] {
        // The folder comes free after 18 ms while the file stays locked. A store that then began a
        // full wait of its own for the file would go past the 30 ms allowed below.
        std::this_thread::sleep_for(std::chrono::milliseconds(18));
        close(other);
    });
    const auto start = std::chrono::steady_clock::now();
    saveRound(*store, 1);
    const auto waited = std::chrono::steady_clock::now() - start;
    letGo.join();
    EXPECT_LT(waited, std::chrono::milliseconds(30))
        << std::chrono::duration<double, std::milli>(waited).count() << " ms: for the folder and then for the file";

    locker->run("COMMIT");
    locker.reset();
    store.reset();
    EXPECT_EQ(storedRound(folder), 1);
    // The error is the one from the start, when the folder could not be made. Waiting for the two
    // locks adds none.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(SettingsFile, ProgressIsSyncedAtEachCommitAndSettingsAreNot) {
    const TemporaryFolder folder;
    const Syncs syncs;
    const auto store = openSettingsFile(folder.path());
    // The log's header is synced when it is first written.
    store->setFloat("menu", 1);
    store->save();
    // Later counts are compared with this one, since the making of the file and its log has syncs
    // of its own.
    const int atStart = syncs.count("settings.db-wal");

    store->setFloat("menu", 2);
    store->save();
    // A plain save adds no sync of the log, while the guarded one that follows does. The last
    // plain save shows that a guarded save does not change how the later ones are made.
    EXPECT_EQ(syncs.count("settings.db-wal"), atStart);
    store->setFloat("best", 30);
    EXPECT_TRUE(store->saveIf(isLowerThanStored(30)));
    EXPECT_GT(syncs.count("settings.db-wal"), atStart);
    const int afterBest = syncs.count("settings.db-wal");
    store->setFloat("menu", 3);
    store->save();
    EXPECT_EQ(syncs.count("settings.db-wal"), afterBest);
}

TEST(SettingsFile, WhatIsCarriedOverFromADamagedFileIsSynced) {
    const TemporaryFolder folder;
    {
        const auto store = openSettingsFile(folder.path());
        store->setFloat("best", 30);
        store->save();
    }
    forbidWrites(folder.path() / "settings.db");
    const Syncs syncs;
    const LogCapture log;
    const auto store = openSettingsFile(folder.path());
    ASSERT_TRUE(log.contains("it was moved to"));
    EXPECT_EQ(store->getFloat("best"), 30);
    // Written in the replacement before it took the name, and its journal.
    EXPECT_GT(syncs.count("settings.db.new"), 0);
    // The counter goes back to 0 at each sync, so a sum of 0 means that no write to either file
    // came after its last one.
    EXPECT_EQ(syncs.unsynced("settings.db.new") + syncs.unsynced("settings.db.new-journal"), 0)
        << "the carried values wait for a sync";
    // As a setting's commit does.
    store->setFloat("menu", 1);
    store->save();
    // The plain save leaves writes without a sync, as it should, and this also shows that the
    // counter does see writes.
    EXPECT_GT(syncs.unsynced("settings.db-wal"), 0);
}

TEST(SettingsFile, WhatADamagedFileHeldStaysWhereTheNextStartFindsItUntilItsReplacementHoldsIt) {
    // Makes a file that can be read but not written, with the best and the given ghost in it. The
    // store is closed before the damage, so the values lie in the file itself.
    const auto damagedFolder = [](const TemporaryFolder& folder, const std::string& ghost) {
        {
            const auto store = openSettingsFile(folder.path());
            store->setFloat("best", 30);
            store->setString("ghost", ghost);
            store->save();
        }
        forbidWrites(folder.path() / "settings.db");
    };
    const auto onlyTheFileAndWhatWasSetAside = [](const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(std::regex_match(name, std::regex(R"(settings\.db(\.damaged)?(-wal|-shm)?)"))) << name;
        }
    };

    // A limit on file size that lasts until the game ends, which leaves room to read the damaged file but not to write
    // what it holds again: nothing is moved, and nothing is said to be.
    {
        const TemporaryFolder folder;
        // Twice the limit set below, so a replacement that holds this ghost cannot be written,
        // while reading the damaged file is not limited at all.
        const std::string ghost(100'000, 'g');
        damagedFolder(folder, ghost);
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        const rlimit full{50'000, unlimited.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const LogCapture log;
        setrlimit(RLIMIT_FSIZE, &full);
        auto store = openSettingsFile(folder.path());
        const std::optional<float> atStart = store->getFloat("best");
        playFor(*store, 3);
        store.reset();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, handler);
        // The values are shown from the damaged file although nothing could be written in its
        // place.
        EXPECT_EQ(atStart, 30);
        EXPECT_FALSE(log.contains("moved")) << log.lines[0];
        EXPECT_EQ(log.errors.size(), 1u);

        store = openSettingsFile(folder.path());
        EXPECT_EQ(store->getFloat("best"), 30) << "lost with the limit";
        EXPECT_TRUE(store->getString("ghost") == ghost);
        EXPECT_EQ(log.count("it was moved to"), 1);
        onlyTheFileAndWhatWasSetAside(folder.path());
    }

    // A copy ended at any step of the work: the next start has what the damaged file held.
    bool ended = true;
    // Tries each step in turn. The child ends with SIGKILL as long as the number is within its
    // work, which exitStatusOf() gives as -1. The first number beyond it lets the child exit with
    // 0, and the loop stops after checking that folder too.
    for (int step = 1; ended; ++step) {
        const TemporaryFolder folder;
        damagedFolder(folder, "thirty");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Takes the child's log lines, which are not judged here: what counts is the folder
            // that the next store finds.
            const LogCapture quiet;
            const EndAtStep end(step);
            openSettingsFile(folder.path());
            _exit(0);
        }
        ended = exitStatusOf(child) == -1;
        const LogCapture quiet;
        const auto store = openSettingsFile(folder.path());
        EXPECT_EQ(store->getFloat("best"), 30) << "ended at step " << step;
        EXPECT_EQ(store->getString("ghost"), "thirty") << "ended at step " << step;
        onlyTheFileAndWhatWasSetAside(folder.path());
        // The remaining steps would mostly repeat the same failure, so the first one ends the
        // loop.
        if (testing::Test::HasFailure()) break;
    }
}

TEST(SettingsFile, AReplacementLeftBeforeItTookItsPlaceIsPutThereWithoutTheSideFilesOfTheDamagedFile) {
    const TemporaryFolder folder;
    {
        const auto store = openSettingsFile(folder.path() / "made");
        store->setFloat("best", 30);
        store->save();
    }
    // As a copy leaves it when it is ended between moving the damaged file and moving its log.
    fs::copy_file(folder.path() / "made" / "settings.db", folder.path() / "settings.db.new");
    folder.write("settings.db.damaged", "damaged");
    // Left beside the new file under this name, the old log would be taken by SQLite for the new
    // file's own. It has to follow the damaged file before the replacement gets its name.
    folder.write("settings.db-wal", std::string(5000, 'w'));
    const LogCapture log;
    const auto store = openSettingsFile(folder.path());
    EXPECT_EQ(store->getFloat("best"), 30);
    EXPECT_TRUE(contentsOf(folder.path() / "settings.db.damaged-wal") == std::string(5000, 'w'));
    EXPECT_FALSE(fs::exists(folder.path() / "settings.db.new"));
    // The whole list is compared: the opening finishes the move and says so in this one line.
    EXPECT_EQ(log.lines, std::vector<std::string>{(folder.path() / "settings.db").string() +
                                                  ": it was damaged, and was moved to " +
                                                  (folder.path() / "settings.db.damaged").string()});
}

TEST(SettingsFile, AMoveOfADamagedFileThatTheSystemRefusesKeepsWhatItHeldInPlayAndIsEndedLater) {
    struct Row {
        const char* step;
        FailingCall call;
        // Where this is false the call goes on failing until the child ends, so what it saved last
        // is lost and the next start has to finish the move.
        bool lifted;  ///< While the game still runs, or only for the next start.
        const char* line;
    };
    const Row rows[] = {
        {"the damaged file",
         {"settings.db", "settings.db.damaged", EIO, ""},
         true,
         "it cannot be moved aside: Input/output error"},
        {"its log",
         {"settings.db-wal", "settings.db.damaged-wal", EIO, ""},
         true,
         "settings.db.new, which holds what it held, cannot be given its name: Input/output error"},
        {"its index",
         {"settings.db-shm", "settings.db.damaged-shm", EIO, ""},
         false,
         "cannot be given its name: Input/output error"},
        {"the replacement",
         {"settings.db.new", "settings.db", EIO, ""},
         true,
         "settings.db.new, which holds what it held, cannot be given its name: Input/output error"},
        {"the replacement on a folder mounted read-only",
         {"settings.db.new", "settings.db", EROFS, "remount"},
         false,
         "settings.db.new, which holds what it held, cannot be given its name: Read-only file system"},
        {"the damaged file where a rename can only link",
         {"settings.db", "", EIO, "", true},
         true,
         "it cannot be moved aside: Input/output error"},
        {"the replacement where a rename can only link",
         {"settings.db.new", "", EIO, "", true},
         true,
         "cannot be given its name: Input/output error"},
        {"the damaged file where a rename can only link, and the link fails",
         {"settings.db", "settings.db.damaged", EIO, "", true},
         true,
         "it cannot be moved aside: Input/output error"},
        {"the replacement where a rename can only link, and the link fails",
         {"settings.db.new", "settings.db", EIO, "", true},
         true,
         "settings.db.new, which holds what it held, cannot be given its name: Input/output error"},
    };
    std::string skipped;
    for (const Row& row : rows) {
        const TemporaryFolder folder;
        {
            const auto store = openSettingsFile(folder.path());
            store->setFloat("best", 30);
            store->setString("kept", "yes");
            store->save();
        }
        // A better time in the log, which was not yet written into the file when it was damaged.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            static std::shared_ptr<SettingsStore> ended = openSettingsFile(folder.path());
            ended->setFloat("best", 20);
            // _exit closes nothing, so the better time stays in settings.db-wal while settings.db
            // still holds 30. A store that read the file without its log would show 30 in the
            // checks below.
            _exit(ended->saveIf(isLowerThanStored(20)) ? 0 : 1);
        }
        ASSERT_EQ(exitStatusOf(saver), 0);
        forbidWrites(folder.path() / "settings.db");

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(60);
            FailingCall call = row.call;
            // The child gets mounts of its own, which are made private so that no change reaches
            // the rest of the system. The folder is then bound to itself, which makes it a mount
            // that can be turned read-only alone when the call comes.
            if (!call.remount.empty()) {
                call.remount = folder.path().string();
                if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    mount(call.remount.c_str(), call.remount.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                    _exit(20);
                }
            }
            const LogCapture log;
            // Armed after the setup, just before the opening, so nothing else can use it up.
            failingCall = call;
            const auto store = openSettingsFile(folder.path());
            if (failingCall->made == 0) _exit(8);
            // From here on the retries meet a system that works. For the other rows the failure
            // lasts as long as the child does.
            if (row.lifted) failingCall.reset();
            const auto said = [&](const char* part) { return log.contains(part); };
            if (store->getFloat("best") != 20 || store->getString("kept") != "yes") _exit(3);
            if (!said(row.line)) {
                for (const std::string& line : log.lines) std::fprintf(stderr, "%s\n", line.c_str());
                _exit(4);
            }
            // An empty file made in the place of the replacement.
            if (fs::exists(folder.path() / "settings.db") && fs::exists(folder.path() / "settings.db.new")) _exit(5);
            // The line and the folder have to agree both ways: a move that was made is reported,
            // and one that was not is not.
            if (said("was moved to") != fs::exists(folder.path() / "settings.db.damaged")) _exit(6);
            store->setFloat("lap", 1);
            store->save();
            if (row.lifted) {
                playFor(*store, 3);
                if (!said("saved after all") || log.count("was moved to") > 1) _exit(7);
            }
            // Ends without closing the store, so the parent finds the folder just as the failure
            // or the retry left it.
            _exit(0);
        }
        const int status = exitStatusOf(child);
        // A machine that does not allow mounts says nothing about the store, so the row is noted
        // and left out, and the others are still checked.
        if (status == 20) {
            skipped += std::string(" \"") + row.step + "\"";
            continue;
        }
        EXPECT_EQ(status, 0)
            << row.step
            << ": 3, what it held was not shown; 4, the line does not say what failed; 5, an empty "
               "file took its place; 6, it was said to be moved, or not, untruly; 7, not saved later; 8, the call "
               "was never made";
        const LogCapture log;
        // In this process no call is made to fail, so this opening is the next start that has to
        // finish the work. The replacement must then have its name, and the damaged file must have
        // been moved once and not twice.
        const auto store = openSettingsFile(folder.path());
        EXPECT_EQ(store->getFloat("best"), 20) << row.step << " at the next start";
        EXPECT_EQ(store->getString("kept"), "yes") << row.step << " at the next start";
        // "lap" was saved after the failure, so it is on the disk only where the failure was
        // lifted while the child still ran.
        EXPECT_EQ(store->getFloat("lap").has_value(), row.lifted) << row.step << " at the next start";
        EXPECT_FALSE(fs::exists(folder.path() / "settings.db.new")) << row.step;
        EXPECT_TRUE(fs::exists(folder.path() / "settings.db.damaged")) << row.step;
        EXPECT_FALSE(fs::exists(folder.path() / "settings.db.damaged2")) << row.step;
    }
    if (!skipped.empty()) GTEST_SKIP() << "this machine does not let a process mount a folder, for" << skipped;
}

/// Runs that in a child process, as the user 65534 where `asAnother`, and gives its exit status; 20 where it cannot be
/// set up here.
int inAChild(bool asAnother, const std::function<int()>& body) {
    // Gives -1 when no child could be made or a signal ended it, the alarm included. An exception
    // gives 30, so that it is not taken for an answer of the body.
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        alarm(60);
        // The group is given up first, as the process no longer has the right to do so once it is
        // another user.
        if (asAnother && (getuid() != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(20);
        try {
            _exit(body());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(30);
        }
    }
    return exitStatusOf(child);
}

/// In a mount of this process's own, where others see the folder as it was.
bool mountReadOnly(const fs::path& folder) {
    // An ordinary user may have mounts of its own only within a user namespace of its own, hence
    // the second flag. The folder is first bound to itself and then remounted, because making the
    // bind does not apply the read-only flag. All this lasts as long as the process, so it belongs
    // in a child.
    return unshare(getuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

/// Whether one of the error lines holds that, and none holds the other; they are printed where not.
bool saysSo(const LogCapture& log, const std::string& what, const char* untrue) {
    // Both conditions are tested on the same line. Finding the text in one line does not help if
    // that very line also names the wrong cause.
    const bool said = std::ranges::any_of(log.errors, [&](const std::string& line) {
        return line.find(what) != std::string::npos && line.find(untrue) == std::string::npos;
    });
    if (!said) {
        for (const std::string& line : log.lines) std::fprintf(stderr, "%s\n", line.c_str());
    }
    return said;
}

TEST(SettingsFile, EachLineSaysWhatStopsTheSaves) {
    const auto stored = [](const fs::path& folder) {
        const auto store = openSettingsFile(folder);
        store->setFloat("best", 30);
        store->save();
    };
    // settings/settings.db, a link to elsewhere/settings.db, which holds a best of 30.
    const auto linked = [&](const fs::path& top) {
        stored(top / "elsewhere");
        fs::create_directory(top / "settings");
        fs::create_symlink("../elsewhere/settings.db", top / "settings" / "settings.db");
    };
    // The store is closed at the end of the expression, so a log that the caller began before it
    // also holds what the closing says.
    const auto shown = [](const fs::path& folder) { return openSettingsFile(folder)->getFloat("best") == 30; };
    struct Row {
        const char* name;
        bool asAnother;
        std::function<void(const fs::path& top)> setUp;  ///< By the administrator, where the test runs as one.
        std::function<int(const fs::path& top)> body;    ///< 0 where it said what is so, with the best shown.
    };
    const Row rows[] = {
        {"a link into a folder mounted read-only", false, linked,
         [&](const fs::path& top) {
             if (!mountReadOnly(top / "elsewhere")) return 20;
             const LogCapture log;
             if (!shown(top / "settings")) return 3;
             return saysSo(log,
                           (top / "elsewhere" / "settings.db").string() +
                               ", where it leads, may not be written: Read-only file system",
                           "No such file")
                        ? 0
                        : 4;
         }},
        {"a link into a folder of another user", true, linked,
         [&](const fs::path& top) {
             const LogCapture log;
             if (!shown(top / "settings")) return 3;
             return saysSo(log,
                           (top / "elsewhere" / "settings.db").string() +
                               ", where it leads, may not be written: Permission denied",
                           "No such file")
                        ? 0
                        : 4;
         }},
        {"a link to a file of the player's own in a folder of another user", true,
         [&](const fs::path& top) {
             linked(top);
             // Gives the file, but not its folder, to the other user. It may then be written
             // itself, while nothing can be made beside it.
             for (const auto& entry : fs::directory_iterator(top / "elsewhere"))
                 ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
         },
         [&](const fs::path& top) {
             const LogCapture log;
             if (!shown(top / "settings")) return 3;
             return saysSo(log, (top / "elsewhere").string() + " may not be written: Permission denied", "No such file")
                        ? 0
                        : 4;
         }},
        {"a folder mounted read-only", false, [&](const fs::path& top) { stored(top / "settings"); },
         [&](const fs::path& top) {
             if (!mountReadOnly(top / "settings")) return 20;
             const LogCapture log;
             if (!shown(top / "settings")) return 3;
             return saysSo(log,
                           "settings.db: unable to open database file: it may not be written: Read-only file system",
                           "No such file")
                        ? 0
                        : 4;
         }},
        {"a folder above made unsearchable in a ride", true,
         [](const fs::path& top) {
             fs::create_directory(top / "mine");
             ASSERT_EQ(chown((top / "mine").c_str(), 65534, 65534), 0);
         },
         [&](const fs::path& top) {
             const auto store = openSettingsFile(top / "mine" / "settings");
             store->setFloat("best", 30);
             store->save();
             const LogCapture log;
             // Without the right to search it, nothing below this folder can be reached, though
             // the store opened its file there before.
             fs::permissions(top / "mine", fs::perms::owner_read | fs::perms::owner_write);
             store->setFloat("best", 20);
             store->save();
             playFor(*store, 3);
             if (!saysSo(log, "its folder cannot be reached: Permission denied", "cannot be made")) return 4;
             fs::permissions(top / "mine", fs::perms::owner_all);
             playFor(*store, 3);
             return log.contains("saved after all") ? 0 : 5;
         }},
        {"a folder of another user that may be read but not searched", true,
         [&](const fs::path& top) {
             stored(top / "settings");
             // Reading lets others list the names in the folder, but without the right to search
             // it they cannot reach any file by its name.
             fs::permissions(top / "settings", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
         },
         [&](const fs::path& top) {
             const LogCapture log;
             openSettingsFile(top / "settings");
             return saysSo(log, "settings.db: unable to open database file: it cannot be reached: Permission denied",
                           "may not be written")
                        ? 0
                        : 4;
         }},
        {"a file of the player's own that may not be read", true,
         [&](const fs::path& top) {
             stored(top / "settings");
             for (const auto& entry : fs::directory_iterator(top / "settings"))
                 ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
             ASSERT_EQ(chown((top / "settings").c_str(), 65534, 65534), 0);
             // The folder and its files belong to the player, and only the right to read this one
             // file is missing. In the next row it is the log that lacks it.
             fs::permissions(top / "settings" / "settings.db", fs::perms::owner_write);
         },
         [&](const fs::path& top) {
             const LogCapture log;
             openSettingsFile(top / "settings");
             return saysSo(log, "settings.db: unable to open database file: it may not be read: Permission denied",
                           "may not be written")
                        ? 0
                        : 4;
         }},
        {"a log of the player's own that may not be read", true,
         [&](const fs::path& top) {
             stored(top / "settings");
             const pid_t child = fork();
             ASSERT_GE(child, 0);
             if (child == 0) {
                 // Ended before it wrote its log into the file.
                 static std::shared_ptr<SettingsStore> ended = openSettingsFile(top / "settings");
                 ended->setFloat("best", 20);
                 ended->save();
                 _exit(0);
             }
             // The status is not used, but the wait is needed: the log has to be there before its
             // owner and its permissions are changed.
             exitStatusOf(child);
             for (const auto& entry : fs::directory_iterator(top / "settings"))
                 ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
             ASSERT_EQ(chown((top / "settings").c_str(), 65534, 65534), 0);
             fs::permissions(top / "settings" / "settings.db-wal", fs::perms::owner_write);
         },
         [&](const fs::path& top) {
             const LogCapture log;
             openSettingsFile(top / "settings");
             return saysSo(log,
                           "settings.db: unable to open database file: " +
                               (top / "settings" / "settings.db-wal").string() + " may not be read: Permission denied",
                           "may not be written")
                        ? 0
                        : 4;
         }},
        {"a folder where the replacement of a damaged file is made", false,
         [](const fs::path& top) {
             // The folder stands where the replacement would be made and has a file in it, so it
             // cannot be removed as an empty one could. The check below looks whether that file is
             // still there.
             fs::create_directories(top / "settings" / "settings.db.new");
             std::ofstream(top / "settings" / "settings.db.new" / "kept");
             std::ofstream(top / "settings" / "settings.db") << std::string(4096, 'x');
         },
         [&](const fs::path& top) {
             const LogCapture log;
             openSettingsFile(top / "settings");
             const std::string replacement = (top / "settings" / "settings.db.new").string();
             return saysSo(log,
                           "settings.db: file is not a database; it stays where it is, as its replacement, " +
                               replacement + ", cannot be made: unable to open database file: Is a directory",
                           "was moved") &&
                            fs::exists(top / "settings" / "settings.db") && fs::exists(replacement + "/kept")
                        ? 0
                        : 4;
         }},
        {"every name for a damaged file taken", false,
         [&](const fs::path& top) {
             stored(top / "settings");
             forbidWrites(top / "settings" / "settings.db");
             // Number 1 stands for the name without a number, so this takes .damaged, .damaged2
             // and so on up to .damaged999.
             for (int number = 1; number < 1000; ++number) {
                 std::ofstream(top / "settings" / ("settings.db.damaged" + (number > 1 ? std::to_string(number) : "")));
             }
         },
         [&](const fs::path& top) {
             // At each start, as long as it is so.
             for (int start = 0; start < 2; ++start) {
                 const LogCapture log;
                 if (!shown(top / "settings")) return 3;
                 if (!saysSo(log, "every name from .damaged to .damaged999 is taken", "was moved")) return 4;
             }
             return 0;
         }},
    };
    std::string skipped;
    for (const Row& row : rows) {
        const TemporaryFolder top;
        // The temporary folder is opened to everyone, as the rows run by another user have to pass
        // through it.
        fs::permissions(top.path(), fs::perms::all);
        // Run in the parent, which may change owners when it is the administrator. The body then
        // runs in a child, where a changed user or mount cannot affect the next row.
        row.setUp(top.path());
        const int status = inAChild(row.asAnother, [&] { return row.body(top.path()); });
        if (status == 20) {
            skipped += std::string(" \"") + row.name + "\"";
            continue;
        }
        EXPECT_EQ(status, 0) << row.name << ": 3, the best was not shown; 4, the line was not true; 5, not saved later";
    }
    if (!skipped.empty()) GTEST_SKIP() << "this machine cannot set up" << skipped;
}

TEST(SettingsFile, ADamagedFileIsMovedToANameAboveAllThatAreTakenSoThatItsSideFilesFollowIt) {
    // An older damaged file, with the one before it deleted by the player.
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.db";
    folder.write("settings.db.damaged2", "older");
    folder.write("settings.db", "damaged");
    folder.write("settings.db-wal", "its log");
    std::error_code error;
    // The name comes from the highest number that is taken and not from the first gap: with
    // .damaged2 there it is .damaged3, although .damaged is free. The log gets the same number, so
    // the two stay recognisable as a pair.
    EXPECT_EQ(setAside(file, error), folder.path() / "settings.db.damaged3");
    EXPECT_TRUE(contentsOf(folder.path() / "settings.db.damaged3-wal") == "its log");
    EXPECT_TRUE(contentsOf(folder.path() / "settings.db.damaged2") == "older");

    // Once the highest name is taken, the first that is free.
    folder.write("settings.db.damaged999", "oldest");
    folder.write("settings.db", "damaged again");
    // No number is left above 999, so now the first gap is used, which is .damaged.
    EXPECT_EQ(setAside(file, error), folder.path() / "settings.db.damaged");
}

/// top/settings/settings.db, a link to top/elsewhere/settings.db, which holds a best of 30 and refuses writes. Gives
/// the folder where it leads.
fs::path damagedFileBehindALink(const TemporaryFolder& top) {
    fs::create_directories(top.path() / "settings");
    const fs::path elsewhere = top.path() / "elsewhere";
    {
        const auto store = openSettingsFile(elsewhere);
        store->setFloat("best", 30);
        store->save();
    }
    // Done after the block has closed the store, so nothing is written back over the changed byte.
    forbidWrites(elsewhere / "settings.db");
    fs::create_symlink("../elsewhere/settings.db", top.path() / "settings" / "settings.db");
    return elsewhere;
}

TEST(SettingsFile, ALinkToADamagedFileHasWhatItLeadsToSetAsideAndSavesGoOnThere) {
    const TemporaryFolder top;
    const fs::path elsewhere = damagedFileBehindALink(top);
    const std::string damaged = contentsOf(elsewhere / "settings.db");
    const fs::path link = top.path() / "settings" / "settings.db";
    const LogCapture log;
    {
        const auto store = openSettingsFile(top.path() / "settings");
        EXPECT_EQ(store->getFloat("best"), 30);
        saveRound(*store, 2);
    }
    ASSERT_EQ(log.warnings.size(), 1u);
    // The line names the link that the player knows and also the file behind it that was moved.
    EXPECT_TRUE(log.contains(link.string() + ": "));
    EXPECT_TRUE(log.contains(", where it leads, was moved to " + (elsewhere / "settings.db.damaged").string()))
        << log.warnings[0];
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(contentsOf(elsewhere / "settings.db.damaged") == damaged);
    EXPECT_EQ(storedRound(elsewhere), 2);
    EXPECT_EQ(openSettingsFile(elsewhere)->getFloat("best"), 30);
    // Nothing is put beside the link: the damaged file keeps to the folder where it was.
    EXPECT_FALSE(fs::exists(top.path() / "settings" / "settings.db.damaged"));
}

TEST(SettingsFile, ThroughALinkIntoAnotherFolderTheCopiesLockTheFolderWhereTheFileIs) {
    const TemporaryFolder top;
    const fs::path elsewhere = damagedFileBehindALink(top);
    {
        // Another copy that opens the file where it is sets it aside meanwhile.
        const FolderLock other(elsewhere, true, std::chrono::steady_clock::now());
        ASSERT_TRUE(other.held());
        const LogCapture log;
        // The values are shown although the lock keeps the file from being set aside. The lock is
        // on the folder where the link leads, so a store that locked the folder of the link would
        // not notice it and would move the file.
        EXPECT_EQ(openSettingsFile(top.path() / "settings")->getFloat("best"), 30);
        EXPECT_FALSE(fs::exists(elsewhere / "settings.db.damaged")) << "moved while another copy held its folder";
        EXPECT_FALSE(fs::exists(elsewhere / "settings.db.new")) << "made while another copy held its folder";
    }
    // The other copy's lock ended with its block, and the same opening now sets the file aside.
    openSettingsFile(top.path() / "settings");
    EXPECT_TRUE(fs::exists(elsewhere / "settings.db.damaged"));
}

TEST(SettingsFile, APathThatCannotBeLookedAtIsReportedAndNeverEndsTheGame) {
    const TemporaryFolder top;
    const fs::path folder = top.path() / "settings";
    const fs::path gone = top.path() / "gone";
    for (const fs::path& made : {folder, gone}) {
        fs::create_directory(made);
        // Both folders are given to the user that the child becomes, so that it can take away and
        // give back its own right to search one and can remove the other.
        ASSERT_EQ(chown(made.c_str(), 65534, 65534), 0);
    }
    fs::permissions(top.path(), fs::perms::all);
    const auto shut = [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_write); };
    const auto open = [&] { fs::permissions(folder, fs::perms::owner_all); };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The administrator may look into any folder, so someone else tries.
        if (getuid() == 0 && setuid(65534) != 0) _exit(2);
        try {
            // A folder that cannot be searched at the start, and then during the ride.
            shut();
            {
                const LogCapture log;
                // The store is opened, saved and closed within one expression, and all of it
                // together may leave one error.
                saveRound(*openSettingsFile(folder), 1);
                if (log.errors.size() != 1) _exit(3);
            }
            open();
            {
                const auto store = openSettingsFile(folder);
                saveRound(*store, 2);
                shut();
                saveRound(*store, 3);
                playFor(*store, 3);
            }
            open();
            // Round 2 was saved while the folder was open. Round 3 met the shut folder in the
            // save, the retries and the closing, so it is lost and the file has to hold 2 still.
            if (openSettingsFile(folder)->getInt("last") != 2) _exit(4);
            // A current folder that another program removed.
            if (chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) _exit(5);
            // There is nowhere to save and nothing to compare. What counts is that no exception
            // comes out, which would give 6.
            saveRound(*openSettingsFile("."), 4);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(6);
        }
        _exit(0);
    }
    EXPECT_EQ(exitStatusOf(child), 0) << "the store threw, or did not report the folder once";
}

TEST(SettingsFile, ACopyThatHadTheFileOpenWhenAnotherSetItAsideSavesInItsReplacement) {
    const TemporaryFolder folder;
    const auto first = openSettingsFile(folder.path());
    first->setString("kept", "yes");
    saveRound(*first, 1);
    // Damaged in place, where it is read: the log is written into the file first.
    OtherProgram(folder.path()).run("PRAGMA wal_checkpoint(TRUNCATE)");
    forbidWrites(folder.path() / "settings.db");
    const LogCapture log;
    // Sets the file aside while the first store still has it open. An open file follows a rename,
    // so a store that went on writing through it would save into settings.db.damaged.
    openSettingsFile(folder.path());
    ASSERT_TRUE(log.contains("it was moved to"));

    saveRound(*first, 2);
    playFor(*first, 3);
    EXPECT_EQ(storedRound(folder.path()), 2) << "saved in the file that was set aside";
    EXPECT_EQ(openSettingsFile(folder.path())->getString("kept"), "yes");
}

TEST(SettingsFile, ALockOnAFileWithoutALogIsWaitedForAsTheStoreCloses) {
    const TemporaryFolder folder;
    {
        // The file is made by SQLite alone, which does not keep a separate log unless it is asked
        // to, so the store meets one that was never prepared by another store.
        OtherProgram maker(folder.path());
        maker.run("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value)");
        maker.run("INSERT INTO settings VALUES ('best', 30.0)");
    }
    OtherProgram locker(folder.path());
    locker.run("BEGIN IMMEDIATE");
    const LogCapture log;
    auto store = openSettingsFile(folder.path());
    EXPECT_EQ(store->getFloat("best"), 30);
    store->setFloat("best", 20);
    // Answered from what was read, 20 against 30, while the lock still stands. No retry is played,
    // so the closing below has to wait out the second until the commit.
    EXPECT_TRUE(store->saveIf(isLowerThanStored(20)));
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        locker.run("COMMIT");
    });
    store.reset();
    letGo.join();
    EXPECT_EQ(openSettingsFile(folder.path())->getFloat("best"), 20) << "the ride was lost";
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

TEST(SettingsFile, AStartThatFindsTheFileLockedShowsWhatItsLogHolds) {
    // Each entry takes a lock and gives back the function that lets it go, so the two kinds can go
    // through the same steps.
    const std::pair<const char*, std::function<std::function<void()>(const fs::path&)>> locks[] = {
        {"another program's exclusive lock",
         [](const fs::path& folder) -> std::function<void()> {
             auto locker = std::make_shared<OtherProgram>(folder);
             locker->run("PRAGMA locking_mode = EXCLUSIVE");
             locker->run("BEGIN IMMEDIATE");
             // A value that is never committed. It must not be shown at the start, and the
             // rollback takes it away again.
             locker->run("UPDATE settings SET value = 25.0 WHERE key = 'best'");
             return [locker]() mutable {
                 locker->run("ROLLBACK");
                 locker.reset();
             };
         }},
        {"another copy's hold on the folder",
         [](const fs::path& folder) -> std::function<void()> {
             const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
             EXPECT_EQ(flock(other, LOCK_EX), 0);
             return [other] { close(other); };
         }},
    };
    for (const auto& [lock, take] : locks) {
        const TemporaryFolder folder;
        {
            const auto store = openSettingsFile(folder.path());
            store->setFloat("best", 30);
            store->save();
        }
        // A copy that saved a better time was ended before it wrote the log into the file.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ended without closing the store, so 20 lies in the log and 30 in the file. The
            // parent checks that the log is really there before it takes the lock.
            static std::shared_ptr<SettingsStore> ended = openSettingsFile(folder.path());
            ended->setFloat("best", 20);
            _exit(ended->saveIf(isLowerThanStored(20)) ? 0 : 1);
        }
        ASSERT_EQ(exitStatusOf(child), 0);
        ASSERT_TRUE(fs::exists(folder.path() / "settings.db-wal"));
        const std::function<void()> letGo = take(folder.path());
        const LogCapture log;
        auto store = openSettingsFile(folder.path());
        // 30 would mean that the file was read without its log because of the lock.
        EXPECT_EQ(store->getFloat("best"), 20) << lock;
        letGo();
        store.reset();
        EXPECT_EQ(openSettingsFile(folder.path())->getFloat("best"), 20) << lock;
    }
}

TEST(SettingsFile, AProcessKilledAtAnyMomentLeavesItsLastWholeSave) {
    const TemporaryFolder folder;
    // A fixed seed gives the same delays at each run, though the moment of the kill still depends
    // on how fast the machine is.
    std::mt19937 random(1);
    int round = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto store = openSettingsFile(folder.path());
            // Each round is confirmed through the pipe after its save has returned. What the
            // parent reads is therefore a lower bound for what the disk must hold.
            do saveRound(*store, ++round);
            while (write(saved[1], &round, sizeof round) > 0);
            _exit(1);
        }
        // The child's end is then the only writing end, so read() gives 0 once the child is gone
        // and the reading loop below ends.
        close(saved[1]);
        int confirmed = 0;
        // Waits for the first confirmed save, so that the kill comes during the work and not
        // before the file is there.
        EXPECT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads on to the last confirmation that was sent before the kill.
        while (read(saved[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(saved[0]);

        // Taken over as the count from which the next child goes on. If 7 was the last round
        // confirmed, the disk may hold 7, or 8 when the kill came after that save but before its
        // confirmation. A lower round would be a lost save, and a mixed one fails in
        // storedRound().
        round = storedRound(folder.path());
        ASSERT_TRUE(round == confirmed || round == confirmed + 1) << round << " after " << confirmed;
    }
}

}  // namespace
}  // namespace velzar
