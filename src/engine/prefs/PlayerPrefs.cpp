#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"

namespace engine {
namespace {

// The type a value was written with; a read asks for one kind, so a key
// written as another kind reads as absent and gives the default.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// How long a write waits for another process holding the file (a second
// instance of the game) before it gives up: long enough to ride out that
// instance's own write, short enough not to freeze a frame noticeably.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kMemoryPath = ":memory:";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectValue = "SELECT value FROM prefs WHERE key = ?1 AND kind = ?2";
constexpr const char* kUpsertValue = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kSelectKey = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    bool opened = false;  // an open was attempted (db may still be null if even memory failed)
    bool pinned = false;  // opened by Open(path): the persistent folder is not followed
    std::string folder;   // the persistent folder this store was opened for

    ~Store();
};

void CloseDb(Store& s) {
    for (sqlite3_stmt** stmt : {&s.select, &s.upsert, &s.has, &s.remove, &s.removeAll}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

Store::~Store() { CloseDb(*this); }

Store& TheStore() {
    static Store store;
    return store;
}

// A file that is not a database, or whose pages are broken.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

enum class OpenResult { Ok, Damaged, Failed };

struct OpenOutcome {
    OpenResult result = OpenResult::Ok;
    std::string reason;
};

OpenOutcome Fail(sqlite3* db, int rc) {
    OpenOutcome out;
    out.result = IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    out.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return out;
}

// Runs a statement that answers one text row (a pragma); the row lands in *answer.
int QueryText(sqlite3* db, const char* sql, std::string* answer) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *answer = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        answer->clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Opens the file, checks it and readies the statements. On anything but Ok
// the store is left closed.
OpenOutcome TryOpen(Store& s, const std::string& path) {
    const bool onDisk = path != kMemoryPath;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        OpenOutcome out = Fail(db, rc);
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file has passed its checks, closing it must not fold its
    // write-ahead log into it or delete the log: a damaged file is kept as
    // it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    auto fail = [&](int code) {
        OpenOutcome out = Fail(db, code);
        sqlite3_close(db);
        return out;
    };

    std::string answer;
    if (onDisk) {
        rc = QueryText(db, "PRAGMA quick_check", &answer);
        if (rc != SQLITE_OK) return fail(rc);
        if (answer != "ok") {
            sqlite3_close(db);
            return {OpenResult::Damaged, "integrity check: " + answer};
        }
        rc = QueryText(db, "PRAGMA journal_mode=WAL", &answer);
        if (rc != SQLITE_OK) return fail(rc);
        if (answer != "wal") {
            Log::Warning("PlayerPrefs: " + path + " cannot use write-ahead logging (journal mode " + answer +
                         "); writes stay safe but slower");
        }
        rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    struct Prepared {
        const char* sql;
        sqlite3_stmt** stmt;
    };
    for (const Prepared& p : {Prepared{kSelectValue, &s.select}, Prepared{kUpsertValue, &s.upsert},
                              Prepared{kSelectKey, &s.has}, Prepared{kDeleteKey, &s.remove},
                              Prepared{kDeleteAll, &s.removeAll}}) {
        rc = sqlite3_prepare_v3(db, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
        if (rc != SQLITE_OK) {
            OpenOutcome out = Fail(db, rc);
            s.db = db;
            CloseDb(s);
            return out;
        }
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    s.db = db;
    return {};
}

// Moves a damaged file and its write-ahead log aside, keeping them for a look
// later. Returns the new name of the main file, or empty (with *error) when it
// could not be moved.
std::string MoveAside(const std::string& path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string stem = path + ".damaged-" + std::to_string(Clock::Now() / 1000);
    std::string aside = stem;
    // Never overwrite an earlier damaged copy taken in the same second.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        *error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path + suffix;
        if (!fs::exists(side, ec)) continue;
        fs::rename(side, aside + suffix, ec);
        // A log left behind would be replayed into the fresh store.
        if (ec) fs::remove(side, ec);
    }
    return aside;
}

void OpenMemory(Store& s) {
    OpenOutcome out = TryOpen(s, kMemoryPath);
    if (out.result != OpenResult::Ok) {
        Log::Error("PlayerPrefs: cannot create even an in-memory store (" + out.reason +
                   "); preferences read as their defaults");
    }
}

void OpenAt(Store& s, const std::string& path) {
    CloseDb(s);
    s.opened = true;
    OpenOutcome out = TryOpen(s, path);
    if (out.result == OpenResult::Ok) return;

    const std::string inMemory = "; preferences are kept in memory for this session";
    if (out.result == OpenResult::Failed) {
        Log::Error("PlayerPrefs: cannot open the preference file " + path + " (" + out.reason + ")" + inMemory);
        OpenMemory(s);
        return;
    }

    const std::string damaged = "PlayerPrefs: the preference file " + path + " is damaged (" + out.reason + ")";
    std::string error;
    const std::string aside = MoveAside(path, &error);
    if (aside.empty()) {
        Log::Error(damaged + " and cannot be moved aside (" + error + ")" + inMemory);
        OpenMemory(s);
        return;
    }
    OpenOutcome fresh = TryOpen(s, path);
    if (fresh.result != OpenResult::Ok) {
        Log::Error(damaged + "; moved it to " + aside + " but cannot start a new file (" + fresh.reason + ")" +
                   inMemory);
        OpenMemory(s);
        return;
    }
    Log::Error(damaged + "; moved it to " + aside + " and started an empty store");
}

// Opens the persistent folder's file on first use, and again when that folder
// changed. False when there is no store at all.
bool Ready(Store& s) {
    if (!s.pinned) {
        const std::string& folder = Application::persistentDataPath();
        if (!s.opened || folder != s.folder) {
            s.folder = folder;
            OpenAt(s, (std::filesystem::path(folder) / PlayerPrefs::kFileName).string());
        }
    }
    return s.db != nullptr;
}

// Clears a statement's bindings and state when a call is done with it.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

// Binds text by its bytes: any content (quotes, NUL, any script) is data.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// Steps a write statement; a failure keeps the game running with one line.
void RunWrite(Store& s, sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: cannot " + std::string(what) + " '" + std::string(key) + "' (" +
                   sqlite3_errmsg(s.db) + ")");
    }
}

// Runs the value look-up for a key of the given kind; calls read(stmt) when a
// value was found. Returns whether one was.
template <typename Read>
bool Lookup(Store& s, std::string_view key, Kind kind, Read read) {
    StatementUse use(s.select);
    BindText(s.select, 1, key);
    sqlite3_bind_int(s.select, 2, static_cast<int>(kind));
    int rc = sqlite3_step(s.select);
    if (rc == SQLITE_ROW) {
        read(s.select);
        return true;
    }
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: cannot read '" + std::string(key) + "' (" + sqlite3_errmsg(s.db) + ")");
    }
    return false;
}

template <typename Bind>
void WriteValue(Store& s, std::string_view key, Kind kind, Bind bindValue) {
    StatementUse use(s.upsert);
    BindText(s.upsert, 1, key);
    sqlite3_bind_int(s.upsert, 2, static_cast<int>(kind));
    bindValue(s.upsert, 3);
    RunWrite(s, s.upsert, "write", key);
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return defaultValue;
    int value = defaultValue;
    Lookup(s, key, Kind::Int, [&](sqlite3_stmt* stmt) { value = sqlite3_column_int(stmt, 0); });
    return value;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return;
    WriteValue(s, key, Kind::Int, [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_int(stmt, i, value); });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return defaultValue;
    float value = defaultValue;
    Lookup(s, key, Kind::Float, [&](sqlite3_stmt* stmt) {
        // SQLite keeps a NaN as NULL; it was a NaN when written.
        value = sqlite3_column_type(stmt, 0) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                             : static_cast<float>(sqlite3_column_double(stmt, 0));
    });
    return value;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return;
    WriteValue(s, key, Kind::Float, [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_double(stmt, i, value); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return std::string(defaultValue);
    std::string value(defaultValue);
    Lookup(s, key, Kind::String, [&](sqlite3_stmt* stmt) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        int size = sqlite3_column_bytes(stmt, 0);
        value.assign(text ? reinterpret_cast<const char*>(text) : "", text ? static_cast<size_t>(size) : 0);
    });
    return value;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return;
    WriteValue(s, key, Kind::String, [&](sqlite3_stmt* stmt, int i) { BindText(stmt, i, value); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return false;
    StatementUse use(s.has);
    BindText(s.has, 1, key);
    int rc = sqlite3_step(s.has);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: cannot look up '" + std::string(key) + "' (" + sqlite3_errmsg(s.db) + ")");
    }
    return rc == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return;
    StatementUse use(s.remove);
    BindText(s.remove, 1, key);
    RunWrite(s, s.remove, "delete", key);
}

void PlayerPrefs::DeleteAll() {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return;
    StatementUse use(s.removeAll);
    int rc = sqlite3_step(s.removeAll);
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("PlayerPrefs: cannot delete all preferences (") + sqlite3_errmsg(s.db) + ")");
    }
}

std::vector<std::string> PlayerPrefs::Keys() {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> keys;
    if (!Ready(s)) return keys;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(s.db, "SELECT key FROM prefs ORDER BY key", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        keys.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("PlayerPrefs: cannot list the preferences (") + sqlite3_errmsg(s.db) + ")");
    }
    sqlite3_finalize(stmt);
    return keys;
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Open(const std::string& path) {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pinned = true;
    s.folder.clear();
    OpenAt(s, path);
}

void PlayerPrefs::Close() {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    CloseDb(s);
    s.opened = false;
    s.pinned = false;
    s.folder.clear();
}

} // namespace engine
