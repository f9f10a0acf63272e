#include "platform/settings_file.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "platform/settings_folder.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

/// How long a save in a frame waits for the locks of other programs, in milliseconds, all of its waits together: a
/// frame may take 50 ms in all. One that finds the file still locked is made again a little later.
constexpr int frameWait = 20;

/// How long opening the file, and the last attempt at a waiting save when the file is closed, wait for a lock. Only a
/// save that fails then is given up.
constexpr int lastWait = 2000;

/// A checkpoint takes as long as a frame, so it is left to the closing of the file. This many pages in the log, which
/// is hours of play, force one all the same.
constexpr int longestLog = 16000;

/// SQLite's text, with the reason that the system gave for a failed call where there is one. SQLite calls a write past
/// the limit on file size a disk I/O error, which would send the player looking for a broken disk.
std::string describe(int resultCode, const char* text, int systemError) {
    switch (resultCode & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
            if (systemError == EFBIG) {
                return fmt::format("{}: a file reached the limit on file size that the game runs under", text);
            }
            if (systemError != 0) return fmt::format("{}: {}", text, std::strerror(systemError));
            return text;
        default: return text;
    }
}

/// SQLite keeps the reason for only some of its failures. Only a write or a truncation past the limit sets EFBIG, so
/// `lastError`, the errno of a call into SQLite that failed, can tell that one even where SQLite has not kept it.
int systemErrorOf(sqlite3* database, int lastError) {
    const int kept = database ? sqlite3_system_errno(database) : 0;
    return kept != 0 ? kept : lastError == EFBIG ? EFBIG : 0;
}

struct SqliteError : std::runtime_error {
    SqliteError(int resultCode, const char* message, int systemError = 0)
        : std::runtime_error(describe(resultCode, message, systemError)),
          code(resultCode & 0xff),
          extendedCode(resultCode) {}
    /// With SQLite's text for the code, where no connection has a message.
    explicit SqliteError(int resultCode, int systemError = 0)
        : SqliteError(resultCode, sqlite3_errstr(resultCode), systemError) {}

    /// The plain error stands for a database whose table is not ours.
    bool meansDamage() const {
        return refusesWrites || code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }
    bool isBusy() const { return code == SQLITE_BUSY; }

    int code;
    int extendedCode;
    /// A file that this program may write, whose own content forbids writing it.
    bool refusesWrites = false;
};

using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* database) { sqlite3_close_v2(database); })>;

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int index, int value) { check(sqlite3_bind_int(statement_, index, value)); }
    void bind(int index, const std::string& text) {
        check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    /// SQLite turns a NaN into NULL, so that one is stored as its four bytes.
    void bind(int index, float value) {
        check(value == value ? sqlite3_bind_double(statement_, index, value)
                             : sqlite3_bind_blob(statement_, index, &value, sizeof value, SQLITE_TRANSIENT));
    }
    void bind(int index, const SettingsValue& value) {
        std::visit([&](const auto& v) { bind(index, v); }, value);
    }

    /// False after the last row, and it can then be run again.
    bool nextRow() {
        errno = 0;
        const int result = sqlite3_step(statement_);
        const int lastError = errno;
        if (result == SQLITE_ROW) return true;
        check(sqlite3_reset(statement_), lastError);
        return false;
    }

    void run() {
        while (nextRow()) {
        }
    }

    std::string bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return data ? std::string(data, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(statement_, column); }

    /// Nothing for what the store cannot have written.
    std::optional<SettingsValue> value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = integer(column);
                if (number != static_cast<int>(number)) return std::nullopt;
                return static_cast<int>(number);
            }
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_TEXT: return bytes(column);
            default: {
                const std::string blob = bytes(column);
                float number = 0;
                if (blob.size() != sizeof number) return std::nullopt;
                std::memcpy(&number, blob.data(), sizeof number);
                return number;
            }
        }
    }

private:
    void check(int result, int lastError = 0) const {
        if (result != SQLITE_OK) {
            throw SqliteError(result, sqlite3_errmsg(database_), systemErrorOf(database_, lastError));
        }
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

class SettingsFile final : public SettingsStore {
public:
    explicit SettingsFile(fs::path file) : file_(std::move(file)) {
        SettingsValues stored;
        waitAtMost(lastWait);
        const std::optional<SqliteError> error = openFile(stored);
        if (!error) {
            startFrom(std::move(stored));
            return;
        }
        // A file that refuses writes has passed its check, so what it holds is sound. Other damage leaves nothing that
        // could be trusted: a time read from it might never be beaten.
        if (!carried_.empty()) {
            startFrom(carried_);
        } else if (!untrusted_) {
            startFrom(readWithoutLocks(file_));
        }
        reportUnlessBusy(*error);
    }

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    /// The program ends here, and so the last chance to save what waits.
    ~SettingsFile() override {
        closing_ = true;
        if (!makeWaitingSaves() && lastFailure_) reportOnce(lastFailure_->what());
    }

private:
    void execute(const char* sql) { Statement(database_.get(), sql).run(); }

    int lockWait() const { return closing_ ? lastWait : frameWait; }

    /// From now on, for all the waits for a lock of the attempt that starts.
    void waitAtMost(int milliseconds) {
        waitUntil_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    }

    /// SQLite's own timeout is for each statement, and opening the file takes several.
    static int waitForLock(void* file, int /*tries*/) {
        if (std::chrono::steady_clock::now() >= static_cast<SettingsFile*>(file)->waitUntil_) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 1;
    }

    void connect(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        errno = 0;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        const int lastError = errno;
        database_.reset(opened);
        if (result != SQLITE_OK) throw SqliteError(result, systemErrorOf(opened, lastError));
        sqlite3_busy_handler(opened, waitForLock, this);
    }

    /// Opens the file, setting it aside where it is damaged, and gives what it holds. A file that cannot be used at all
    /// gives `leaveAlone_`, and one that cannot be opened now leaves the store to try again later.
    std::optional<SqliteError> openFile(SettingsValues& stored) {
        if (const std::string odd = oddFilesAt(file_); !odd.empty()) {
            leaveAlone_ = true;
            return SqliteError(SQLITE_CANTOPEN, odd.c_str());
        }
        if (std::optional<SqliteError> notMade = makeFolder()) return notMade;
        // Another copy may set the file aside at the same moment, and then this one opens the file that it made.
        std::optional<SqliteError> error;
        for (int tries = 0; tries < 3; ++tries) {
            Attempt attempt = openOnce(stored);
            error = std::move(attempt.error);
            if (!attempt.again) return error;
        }
        return error ? error : SqliteError(SQLITE_BUSY);
    }

    /// The reason that the folder could not be made says more than that the file could not be opened.
    std::optional<SqliteError> makeFolder() const {
        if (file_.parent_path().empty()) return std::nullopt;
        const std::string why = whyFolderIsNotThere(file_.parent_path());
        if (why.empty()) return std::nullopt;
        return SqliteError(SQLITE_CANTOPEN, why.c_str());
    }

    struct Attempt {
        bool again;  ///< Another copy moved the file meanwhile.
        std::optional<SqliteError> error;
    };

    Attempt openOnce(SettingsValues& stored) {
        untrusted_ = false;
        // Followed once, so that the folder locked is the one whose file is examined and moved.
        const fs::path real = realFile();
        std::optional<FileIdentity> examined;
        std::optional<SqliteError> error;
        bool unfinished = false;
        {
            const FolderLock lock(real.parent_path(), false, waitUntil_);
            if (!lock.held()) return {false, SqliteError(SQLITE_BUSY)};
            // Opened now, SQLite would make an empty file where the replacement of a damaged one belongs.
            unfinished = setAsideIsUnfinished(real);
            if (!unfinished) {
                examined = identityOf(real);
                error = tryToOpen(stored);
            }
        }
        // The move is ended under the whole lock, which this copy cannot take while it holds a share of it.
        if (unfinished) return endMove(real);
        if (!error) return {false, std::nullopt};
        if (!error->meansDamage()) {
            leaveAlone_ = isReadOnly(file_);
            return {false, error};
        }
        untrusted_ = !error->refusesWrites;
        // Held until the new file holds what is carried over: a copy that stored a time in it first would keep that
        // time, even where the carried one is better.
        const FolderLock whole(real.parent_path(), true, waitUntil_);
        if (!whole.held()) return {false, error};
        // Otherwise another copy of the game has set it aside, and may have made a new one already.
        if (!examined || identityOf(real) != examined) return {true, error};
        if (error->refusesWrites) carried_ = readWithoutLocks(real);
        if (std::optional<SqliteError> failed = replace(real, *error)) return {false, failed};
        untrusted_ = false;
        return {false, tryToOpen(stored)};
    }

    /// A copy, this one or another, moved a damaged file and could not give its replacement the name.
    Attempt endMove(const fs::path& real) {
        const FolderLock whole(real.parent_path(), true, waitUntil_);
        if (!whole.held()) return {false, SqliteError(SQLITE_BUSY)};
        std::error_code notEnded;
        const fs::path aside = endUnfinishedSetAside(real, notEnded);
        if (notEnded) return {false, stillUnfinished(real, notEnded)};
        // Unless this copy said so, the copy that moved it was ended before it could.
        if (!aside.empty() && aside != announced_) {
            Log::warning(fmt::format("{}: {}was damaged, and was moved to {}", file_.string(),
                                     real == file_ ? "it " : real.string() + ", where it leads, ", aside.string()));
        }
        return {true, std::nullopt};
    }

    /// Until the replacement of a damaged file can take its name, the store plays from what it holds, which a later
    /// try, or the next start, puts in place.
    SqliteError stillUnfinished(const fs::path& real, const std::error_code& why) {
        const fs::path made = replacementOf(real);
        if (carried_.empty()) carried_ = readWithoutLocks(made);
        return SqliteError(SQLITE_CANTOPEN, fmt::format("{}, which holds what it held, cannot be given its name: {}",
                                                        made.string(), why.message())
                                                .c_str());
    }

    /// Where the file is: a link is followed, since SQLite works where it leads, and so a damaged file is set aside
    /// there and saves go on there.
    fs::path realFile() const { return whereItLeads(file_); }
    /// The folder that copies of the game lock, the one that holds the file itself where a link leads into another.
    fs::path lockedFolder() const { return realFile().parent_path(); }

    /// Makes the file that takes the place of the damaged one beside it, with what is carried over, whole and synced,
    /// and only then sets the damaged one aside. Until then it is where the next start finds it. Gives why not, and
    /// then nothing was moved.
    std::optional<SqliteError> replace(const fs::path& damaged, const SqliteError& reason) {
        const fs::path made = replacementOf(damaged);
        // Left by a copy that was ended as it made it, while the damaged file stayed.
        removeWithSideFiles(made);
        try {
            connect(absolutePath(made).string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            carryOver();
            // A new file has it already; the commit is then in the file itself, which can take the name alone.
            Statement mode(database_.get(), "PRAGMA journal_mode = DELETE");
            if (!mode.nextRow() || mode.bytes(0) != "delete") throw SqliteError(SQLITE_BUSY);
            mode.run();
            database_.reset();
        } catch (const SqliteError& error) {
            database_.reset();
            removeWithSideFiles(made);
            // SQLite's reason names no file, and the damaged one is not the one that failed.
            return SqliteError(error.extendedCode,
                               fmt::format("{}; it stays where it is, as its replacement, {}, cannot be made: {}",
                                           reason.what(), made.string(), error.what())
                                   .c_str());
        }
        std::error_code error;
        const fs::path aside = setAside(damaged, error);
        if (aside.empty()) {
            removeWithSideFiles(made);
            return SqliteError(reason.extendedCode,
                               fmt::format("{}; it cannot be moved aside: {}", reason.what(), error.message()).c_str());
        }
        if (damaged == file_) {
            Log::warning(fmt::format("{}: {}; it was moved to {}", file_.string(), reason.what(), aside.string()));
        } else {
            Log::warning(fmt::format("{}: {}; {}, where it leads, was moved to {}", file_.string(), reason.what(),
                                     damaged.string(), aside.string()));
        }
        announced_ = aside;
        if (error) return stillUnfinished(damaged, error);
        carried_.clear();
        return std::nullopt;
    }

    /// Opens the file as the store uses it, in the log's mode, and reads what it holds.
    std::optional<SqliteError> tryToOpen(SettingsValues& stored) {
        try {
            connect(absolutePath(file_).string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // Closing a damaged file must not write to it.
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            requireIntegrity();
            useLog();
            execute("PRAGMA synchronous = NORMAL");
            execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
            // Before the values: what another program saves in between is then taken in at the next save.
            knownVersion_ = dataVersion();
            stored = readAll();
            requireWritable();
            sqlite3_wal_autocheckpoint(database_.get(), longestLog);
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return std::nullopt;
        } catch (const SqliteError& error) {
            database_.reset();
            SqliteError explained = explain(error);
            explained.refusesWrites = error.extendedCode == SQLITE_READONLY && mayWrite(file_);
            return explained;
        }
    }

    /// SQLite gives the reason of the last call that failed, which may be the search for a side file that it could not
    /// make. The line names instead what may not be read (the file, its log or its journal, or a folder on the way that
    /// may not be searched) or written.
    SqliteError explain(const SqliteError& error) const {
        if (error.code != SQLITE_CANTOPEN && error.code != SQLITE_READONLY) return error;
        std::string why = whyNotReadable(file_);
        if (why.empty()) why = whyNotWritable(file_);
        if (why.empty()) return error;
        return SqliteError(error.extendedCode, fmt::format("{}: {}", sqlite3_errstr(error.extendedCode), why).c_str());
    }

    /// SQLite runs no busy handler for this switch: another program's write lock on a file without a log refuses it
    /// at once.
    void useLog() {
        for (;;) {
            try {
                execute("PRAGMA journal_mode = WAL");
                return;
            } catch (const SqliteError& error) {
                if (!error.isBusy() || std::chrono::steady_clock::now() >= waitUntil_) throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// The carried values are progress too, and the file set aside is never read again: they are synced as it is.
    void carryOver() {
        execute("PRAGMA synchronous = FULL");
        execute("BEGIN IMMEDIATE");
        execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
        Statement insert(database_.get(), "INSERT OR IGNORE INTO settings (key, value) VALUES (?1, ?2)");
        for (const auto& [key, value] : carried_) {
            insert.bind(1, key);
            insert.bind(2, value);
            insert.run();
        }
        execute("COMMIT");
    }

    /// An index that has lost a key would keep a deleted value alive, and only the whole check looks at indexes.
    void requireIntegrity() {
        Statement check(database_.get(), "PRAGMA integrity_check(1)");
        if (!check.nextRow() || check.bytes(0) != "ok") {
            throw SqliteError(SQLITE_CORRUPT);
        }
    }

    /// SQLite opens a file that it may not write for reading only. So does a damaged header, of a file that could be
    /// written.
    void requireWritable() {
        if (sqlite3_db_readonly(database_.get(), "main") == 1) {
            throw SqliteError(SQLITE_READONLY);
        }
    }

    int dataVersion() {
        Statement version(database_.get(), "PRAGMA data_version");
        return version.nextRow() ? static_cast<int>(version.integer(0)) : 0;
    }

    SettingsValues readAll() {
        SettingsValues values;
        Statement select(database_.get(), "SELECT key, value FROM settings");
        while (select.nextRow()) {
            if (auto value = select.value(1)) values[select.bytes(0)] = std::move(*value);
        }
        return values;
    }

    /// What another program has saved since this one last read or wrote the file.
    std::optional<SettingsValues> readIfChanged() {
        const int version = dataVersion();
        if (version == knownVersion_) return std::nullopt;
        SettingsValues values = readAll();
        knownVersion_ = version;
        return values;
    }

    /// For a file that cannot be opened as the store does: another program may hold it, or a read-only or full disk
    /// refuses the side files that even reading needs. The player still gets the best times as they are stored, with
    /// what the log holds, and without a save that was cut off. Without locks SQLite keeps the log's index in memory
    /// and makes no side file, but it still needs the log of a file in that mode, and to undo what a journal holds:
    /// where that cannot be, a file with nothing beside it is read as it stands, and one with a log or a journal in a
    /// private copy of them. Only where the log or the journal is not what it should be is it passed over, and the file
    /// read as it stands. Where the log's index is not, the log is read in the copy, so that nothing is made beside it.
    SettingsValues readWithoutLocks(const fs::path& file) {
        if (!oddKindOf(file, false).empty()) return {};
        const fs::path real = whereItLeads(file);
        const bool logsUsable = std::ranges::none_of(
            logEndings, [&](const char* ending) { return !oddKindOf(real.string() + ending, false).empty(); });
        const std::string address = addressOf(absolutePath(file));
        if (!logsUsable) return readAt(address + "?immutable=1", false).value_or(SettingsValues());
        if (oddKindOf(real.string() + "-shm", false).empty()) {
            if (std::optional<SettingsValues> values = readAt(address + "?vfs=unix-none", true)) return *values;
        }
        const bool nothingBeside = std::ranges::none_of(logEndings, [&](const char* ending) {
            std::error_code missing;
            const std::uintmax_t size = fs::file_size(real.string() + ending, missing);
            return !missing && size > 0;
        });
        if (nothingBeside) return readAt(address + "?immutable=1", false).value_or(SettingsValues());
        const PrivateCopy copy(real);
        if (copy.file().empty()) return {};
        return readAt(addressOf(copy.file()), false, SQLITE_OPEN_READWRITE).value_or(SettingsValues());
    }

    static std::string addressOf(const fs::path& file) {
        std::string address = "file:";
        for (const unsigned char c : file.string()) address += fmt::format("%{:02x}", c);
        return address;
    }

    /// Nothing where the file cannot be read so.
    std::optional<SettingsValues> readAt(const std::string& address, bool withoutLocks,
                                         int flags = SQLITE_OPEN_READONLY) {
        std::optional<SettingsValues> values;
        try {
            connect(address, flags | SQLITE_OPEN_URI);
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            if (withoutLocks) execute("PRAGMA locking_mode = EXCLUSIVE");
            values = readAll();
        } catch (const SqliteError&) {
            values.reset();
        }
        database_.reset();
        return values;
    }

    /// Whether the file is open now, after it could not be opened before.
    bool reopen() {
        SettingsValues ignored;
        const std::optional<SqliteError> error = openFile(ignored);
        if (!error) {
            // What it holds is read again in the transaction that writes, where the guards are decided.
            knownVersion_.reset();
            return true;
        }
        lastFailure_ = error;
        reportUnlessBusy(*error);
        return false;
    }

    /// Without a file that may be written the store goes on in memory; one that could not be opened is tried again.
    bool persist(bool mustLast, const Settle& settle) override {
        waitAtMost(lockWait());
        // Another copy of the game set it aside and made its replacement, which takes the saves from now on.
        if (database_ && hasMoved()) database_.reset();
        if (!database_ && (leaveAlone_ || !reopen())) {
            if (!leaveAlone_) return false;
            settle(std::nullopt);
            return true;
        }
        // A copy sets the file aside only while it holds the folder whole.
        const FolderLock lock(lockedFolder(), false, waitUntil_);
        if (!lock.held() || hasMoved()) {
            if (lock.held()) database_.reset();
            lastFailure_ = SqliteError(SQLITE_BUSY);
            return false;
        }
        bool begun = false;
        try {
            if (mustLast) execute("PRAGMA synchronous = FULL");
            execute("BEGIN IMMEDIATE");
            begun = true;
            write(settle(readIfChanged()));
            execute("COMMIT");
            if (mustLast) execute("PRAGMA synchronous = NORMAL");
        } catch (const SqliteError& failed) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_exec(database_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            // The store may have taken in what it meant to write, which the file now lacks.
            if (begun) knownVersion_.reset();
            const SqliteError error = explain(failed);
            lastFailure_ = error;
            reportUnlessBusy(error);
            return false;
        }
        if (reported_) {
            reported_ = false;
            Log::info(fmt::format("{}: settings and best times were saved after all", file_.string()));
        }
        return true;
    }

    bool hasMoved() {
        int moved = 0;
        return sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
    }

    void write(const Changes& changes) {
        Statement store(database_.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
        Statement erase(database_.get(), "DELETE FROM settings WHERE key = ?1");
        for (const auto& [key, value] : changes) {
            Statement& statement = value ? store : erase;
            statement.bind(1, key);
            if (value) store.bind(2, *value);
            statement.run();
        }
    }

    /// A lock is soon let go of: it is reported only if a save is still locked out as the store closes. Anything else
    /// the player should hear of at once.
    void reportUnlessBusy(const SqliteError& error) {
        if (!error.isBusy()) reportOnce(error.what());
    }

    /// Once until the next save that is made.
    void reportOnce(std::string_view reason) {
        if (reported_) return;
        reported_ = true;
        Log::error(fmt::format("{}: {}; settings and best times cannot be saved", file_.string(), reason));
    }

    fs::path file_;
    Connection database_;
    std::optional<int> knownVersion_;  ///< Of the file's content as this store last read or wrote it.
    std::optional<SqliteError> lastFailure_;
    /// From a damaged file that was set aside, until the new file holds them.
    SettingsValues carried_;
    /// For a file that is read-only or not a file at all: the store goes on in memory and never writes it.
    bool leaveAlone_ = false;
    /// Where this store said that it moved a damaged file.
    fs::path announced_;
    /// While the file at the path has failed its check, and so is not read.
    bool untrusted_ = false;
    std::chrono::steady_clock::time_point waitUntil_;
    bool closing_ = false;
    bool reported_ = false;
};

}  // namespace

std::shared_ptr<SettingsStore> openSettingsFile(const fs::path& folder) {
    // Every system call of SQLite's own file systems goes through one table, its locking and lock-free ones alike.
    static const bool opensChecked = [] {
        sqlite3_vfs* const system = sqlite3_vfs_find("unix");
        return system && system->xSetSystemCall &&
               system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(openUnlessOdd)) ==
                   SQLITE_OK;
    }();
    static_cast<void>(opensChecked);
    return std::make_shared<SettingsFile>(folder / "settings.db");
}

}  // namespace velzar
