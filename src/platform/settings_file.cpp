#include "platform/settings_file.hpp"

#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/log.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

/// How long a save in a frame waits for another program's lock, in milliseconds: a frame may take 50 ms in all. One
/// that finds the file still locked is made again a little later.
constexpr int frameWait = 20;

/// How long opening the file, and the last attempt at a waiting save when the file is closed, wait for a lock. Only a
/// save that fails then is given up.
constexpr int lastWait = 2000;

/// A checkpoint takes as long as a frame, so it is left to the closing of the file. This many pages in the log, which
/// is hours of play, force one all the same.
constexpr int longestLog = 16000;

struct SqliteError : std::runtime_error {
    SqliteError(int resultCode, const char* message)
        : std::runtime_error(message), code(resultCode & 0xff), extendedCode(resultCode) {}
    /// With SQLite's text for the code, where no connection has a message.
    explicit SqliteError(int resultCode) : SqliteError(resultCode, sqlite3_errstr(resultCode)) {}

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

    /// False after the last row, and it can then be run again.
    bool nextRow() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        check(sqlite3_reset(statement_));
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
    void check(int result) const {
        if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(database_));
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

class SettingsFile final : public SettingsStore {
public:
    explicit SettingsFile(fs::path file) : file_(std::move(file)) {
        std::error_code ignored;
        fs::create_directories(file_.parent_path(), ignored);
        std::optional<SqliteError> error = tryToOpen();
        if (!error) return;
        if (!error->meansDamage()) {
            startFrom(readWithoutLocks());
            reportOnce(*error);
            return;
        }
        // A file that refuses writes has passed its check, so what it holds is sound. Other damage leaves nothing that
        // could be trusted: a time read from it might never be beaten.
        SettingsValues kept = error->refusesWrites ? readWithoutLocks() : SettingsValues();
        if (setAside(*error)) error = tryToOpen();
        if (error) {
            startFrom(std::move(kept));
            reportOnce(*error);
            return;
        }
        for (auto& [key, value] : kept) set(key, std::move(value));
        save();
    }

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    /// The program ends here, and so the last chance to save what waits.
    ~SettingsFile() override {
        if (!database_) return;
        sqlite3_busy_timeout(database_.get(), lastWait);
        if (!makeWaitingSaves() && lastFailure_) reportOnce(*lastFailure_);
    }

private:
    void execute(const char* sql) { Statement(database_.get(), sql).run(); }

    void connect(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        database_.reset(opened);
        if (result != SQLITE_OK) throw SqliteError(result);
        sqlite3_busy_timeout(opened, lastWait);
    }

    std::optional<SqliteError> tryToOpen() {
        try {
            connect(fs::absolute(file_).string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // Closing a damaged file must not write to it.
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            requireIntegrity();
            execute("PRAGMA journal_mode = WAL");
            execute("PRAGMA synchronous = NORMAL");
            execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
            // Before the values: what another program saves in between is then taken in at the next save.
            knownVersion_ = dataVersion();
            SettingsValues stored = readAll();
            requireWritable();
            startFrom(std::move(stored));
            sqlite3_wal_autocheckpoint(database_.get(), longestLog);
            sqlite3_busy_timeout(database_.get(), frameWait);
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return std::nullopt;
        } catch (SqliteError& error) {
            error.refusesWrites = error.extendedCode == SQLITE_READONLY && mayWrite();
            database_.reset();
            return error;
        }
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

    bool mayWrite() const {
        const fs::path file = fs::absolute(file_);
        return access(file.c_str(), W_OK) == 0 && access(file.parent_path().c_str(), W_OK) == 0;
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

    /// Even reading needs side files, which a read-only or full disk refuses. The player still gets the best times.
    SettingsValues readWithoutLocks() {
        std::string address = "file:";
        for (const unsigned char c : fs::absolute(file_).string()) address += fmt::format("%{:02x}", c);
        SettingsValues values;
        try {
            connect(address + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            values = readAll();
        } catch (const SqliteError&) {
            values.clear();
        }
        database_.reset();
        return values;
    }

    bool setAside(const SqliteError& reason) const {
        std::error_code error;
        std::string aside = file_.string() + ".damaged";
        for (int number = 2; fs::exists(aside, error); ++number) {
            aside = fmt::format("{}.damaged{}", file_.string(), number);
        }
        fs::rename(file_, aside, error);
        if (error) return false;
        for (const char* ending : {"-wal", "-shm"}) fs::rename(file_.string() + ending, aside + ending, error);
        Log::warning(fmt::format("{}: {}; it was moved to {}", file_.string(), reason.what(), aside));
        return true;
    }

    /// Without a file the store goes on in memory.
    bool persist(bool mustLast, const Settle& settle) override {
        if (!database_) {
            settle(std::nullopt);
            return true;
        }
        bool begun = false;
        try {
            if (mustLast) execute("PRAGMA synchronous = FULL");
            execute("BEGIN IMMEDIATE");
            begun = true;
            write(settle(readIfChanged()));
            execute("COMMIT");
            if (mustLast) execute("PRAGMA synchronous = NORMAL");
            return true;
        } catch (const SqliteError& error) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_exec(database_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            // The store may have taken in what it meant to write, which the file now lacks.
            if (begun) knownVersion_.reset();
            lastFailure_ = error;
            // A lock is let go of soon; anything else the player should hear of at once.
            if (!error.isBusy()) reportOnce(error);
            return false;
        }
    }

    void write(const Changes& changes) {
        Statement store(database_.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
        Statement erase(database_.get(), "DELETE FROM settings WHERE key = ?1");
        for (const auto& [key, value] : changes) {
            Statement& statement = value ? store : erase;
            statement.bind(1, key);
            if (value) std::visit([&](const auto& v) { store.bind(2, v); }, *value);
            statement.run();
        }
    }

    void reportOnce(const SqliteError& error) {
        if (reported_) return;
        reported_ = true;
        Log::error(fmt::format("{}: {}; settings and best times cannot be saved", file_.string(), error.what()));
    }

    fs::path file_;
    Connection database_;
    std::optional<int> knownVersion_;  ///< Of the file's content as this store last read or wrote it.
    std::optional<SqliteError> lastFailure_;
    bool reported_ = false;
};

}  // namespace

std::shared_ptr<SettingsStore> openSettingsFile(const fs::path& folder) {
    return std::make_shared<SettingsFile>(folder / "settings.db");
}

}  // namespace velzar
