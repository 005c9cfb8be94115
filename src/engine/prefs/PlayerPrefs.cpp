#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"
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

// The most a last good copy may hold, in bytes: far more than the store of a
// long-played game (some hundred kilobytes), so only a file that is not a
// copy of the store is refused for its size.
constexpr std::size_t kMaxGoodCopyBytes = std::size_t{64} << 20;

// A database file starts with a header of this many bytes; its bytes 18 and
// 19 name the file format for writing and for reading, 2 for a file that
// logs ahead (the store's) and 1 for one that does not.
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kFormatOffsets[] = {18, 19};
constexpr std::uint8_t kFormatWriteAhead = 2;
constexpr std::uint8_t kFormatRollback = 1;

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
    std::string path;     // the file in use; empty while the store lives in memory
    int batchDepth = 0;   // batches open (PlayerPrefs::Batch), the outermost one first
    unsigned long long opening = 0;  // counts the openings, so a batch knows its store is gone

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

// Errors of the moment or of the machine rather than of the file: another
// instance of the game holding it, the disk, memory. The file may be fine,
// so it is left where it is.
bool IsPassing(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_MISUSE: return true;
    default: return false;
    }
}

enum class OpenResult { Ok, Damaged, Failed };

struct OpenOutcome {
    OpenResult result = OpenResult::Ok;
    std::string reason;
};

// Any store file that cannot be opened read-write with the expected table
// is damage; a place without a file that cannot hold one, or a passing
// error, is a failure.
OpenOutcome Fail(sqlite3* db, int rc, bool fileExists) {
    OpenOutcome out;
    out.result = fileExists && !IsPassing(rc) ? OpenResult::Damaged : OpenResult::Failed;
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

// What is wrong with the file's "prefs": empty when there is none yet or it
// is the table the store makes, a table of key, kind and value keyed by key.
// Anything else (a view, other columns) would fail the store's reads or
// writes later.
std::string TableProblem(sqlite3* db, int* rc) {
    std::string type;
    *rc = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", &type);
    if (*rc != SQLITE_OK) return sqlite3_errmsg(db);
    if (type.empty()) return {};  // a new file: the store makes its table
    if (type != "table") return "\"prefs\" is a " + type + ", not a table";
    sqlite3_stmt* stmt = nullptr;
    *rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
    if (*rc != SQLITE_OK) return sqlite3_errmsg(db);
    std::string columns;
    while ((*rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(stmt, 1);
        columns += std::string(columns.empty() ? "" : ",") + (name ? reinterpret_cast<const char*>(name) : "") +
                   (sqlite3_column_int(stmt, 5) != 0 ? "*" : "");
    }
    sqlite3_finalize(stmt);
    if (*rc != SQLITE_DONE) return sqlite3_errmsg(db);
    *rc = SQLITE_OK;
    if (columns != "key*,kind,value") return "the \"prefs\" table has the columns (" + columns + ")";
    return {};
}

// Opens the file, checks it and readies the statements. On anything but Ok
// the store is left closed.
OpenOutcome TryOpen(Store& s, const std::string& path) {
    const bool onDisk = path != kMemoryPath;
    std::error_code ec;
    const bool fileExists = onDisk && std::filesystem::is_regular_file(path, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        OpenOutcome out = Fail(db, rc, fileExists);
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file has passed its checks, closing it must not fold its
    // write-ahead log into it or delete the log: a damaged file is kept as
    // it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    auto fail = [&](int code) {
        OpenOutcome out = Fail(db, code, fileExists);
        sqlite3_close(db);
        return out;
    };
    auto damaged = [&](std::string reason) {
        sqlite3_close(db);
        return OpenOutcome{OpenResult::Damaged, std::move(reason)};
    };

    std::string answer;
    if (onDisk) {
        // The full check: the pages, the order of the keys, the NOT NULL
        // columns. The store is small, so it costs little.
        rc = QueryText(db, "PRAGMA integrity_check", &answer);
        if (rc != SQLITE_OK) return fail(rc);
        if (answer != "ok") {
            std::replace(answer.begin(), answer.end(), '\n', ' ');  // the report of one page spans lines
            return damaged("integrity check: " + answer);
        }
        // A file that opens read-only (write-protected, or of a format this
        // library only reads) would lose every write. A file another instance
        // of the game is writing just now is writable.
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
        const int primary = rc & 0xff;
        if (rc != SQLITE_OK && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) return fail(rc);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (sqlite3_db_readonly(db, "main") == 1) return damaged("the file opens read-only");
        // Checked before anything is written, so a damaged file is kept as found.
        const std::string problem = TableProblem(db, &rc);
        if (rc != SQLITE_OK) return fail(rc);
        if (!problem.empty()) return damaged(problem);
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
            OpenOutcome out = Fail(db, rc, fileExists);
            s.db = db;
            CloseDb(s);
            return out;
        }
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    s.db = db;
    return {};
}

// The number of values the store holds, or -1 when they cannot be counted.
std::int64_t CountValues(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::int64_t count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return count;
}

std::string GoodCopyPath(const std::string& path) { return path + PlayerPrefs::kGoodCopySuffix; }

// The store's whole content as the bytes of a database file, taken with
// SQLite's online backup into memory, so the store's file and its log are
// only read; empty (with one line) when it cannot be taken.
std::vector<std::uint8_t> BackUp(sqlite3* db) {
    std::vector<std::uint8_t> image;
    sqlite3* copy = nullptr;
    std::string pageSize;
    int rc = QueryText(db, "PRAGMA page_size", &pageSize);
    if (rc == SQLITE_OK) rc = sqlite3_open_v2(kMemoryPath, &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A copy in memory takes the store's pages only at the store's page size,
    // which it keeps from before anything is in it.
    if (rc == SQLITE_OK) rc = sqlite3_exec(copy, ("PRAGMA page_size=" + pageSize).c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        if (!backup) {
            rc = sqlite3_errcode(copy);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    if (rc == SQLITE_OK) {
        sqlite3_int64 size = 0;
        unsigned char* bytes = sqlite3_serialize(copy, "main", &size, 0);
        if (bytes) image.assign(bytes, bytes + size);
        sqlite3_free(bytes);
        if (!bytes) rc = SQLITE_NOMEM;
    }
    if (rc != SQLITE_OK) {
        Log::Error(std::string("PlayerPrefs: cannot take a good copy of the store (") + sqlite3_errstr(rc) +
                   "); the last one is kept");
    }
    sqlite3_close(copy);
    return image;
}

// A last good copy that passed the store's checks.
struct GoodCopy {
    std::vector<std::uint8_t> image;
    std::int64_t values = 0;
};

// What is wrong with the image of a good copy, or empty when it is a store
// holding values (their number in *values); checked in memory.
std::string GoodCopyProblem(std::vector<std::uint8_t> image, std::int64_t* values) {
    if (image.size() < kHeaderBytes) return "it is shorter than a database header";
    // A database in memory cannot log ahead: the image is read as a file
    // that does not.
    for (std::size_t offset : kFormatOffsets)
        if (image[offset] == kFormatWriteAhead) image[offset] = kFormatRollback;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(kMemoryPath, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string problem;
    if (rc == SQLITE_OK) {
        auto* data = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
        if (!data) {
            rc = SQLITE_NOMEM;
        } else {
            std::memcpy(data, image.data(), image.size());
            const auto size = static_cast<sqlite3_int64>(image.size());
            rc = sqlite3_deserialize(db, "main", data, size, size,
                                     SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        }
    }
    std::string answer;
    if (rc == SQLITE_OK) rc = QueryText(db, "PRAGMA integrity_check", &answer);
    if (rc != SQLITE_OK) {
        problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    } else if (answer != "ok") {
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        problem = "integrity check: " + answer;
    } else {
        problem = TableProblem(db, &rc);
    }
    if (problem.empty()) {
        *values = CountValues(db);
        if (*values < 0) problem = "it holds no \"prefs\" table";
        if (*values == 0) problem = "it holds no values";
    }
    sqlite3_close(db);
    return problem;
}

// The store's last good copy when there is one that passes the checks; a
// copy that does not is ignored with one line.
std::optional<GoodCopy> UsableGoodCopy(const std::string& path) {
    const std::string good = GoodCopyPath(path);
    std::optional<std::vector<std::uint8_t>> image = ReadFile(good, kMaxGoodCopyBytes);
    if (!image) return std::nullopt;  // none (or unreadable: ReadFile said why)
    GoodCopy copy;
    const std::string problem = GoodCopyProblem(*image, &copy.values);
    if (!problem.empty()) {
        Log::Warning("PlayerPrefs: the last good copy " + good + " is unusable (" + problem + "); it is ignored");
        return std::nullopt;
    }
    copy.image = std::move(*image);
    return copy;
}

// Writes a good copy of the open store beside its file, unless it lives in
// memory, holds no values or has a batch open.
void TakeGoodCopy(Store& s) {
    if (!s.db || s.path.empty() || s.batchDepth > 0 || !sqlite3_get_autocommit(s.db)) return;
    if (CountValues(s.db) <= 0) return;
    std::vector<std::uint8_t> image = BackUp(s.db);
    if (!image.empty()) WriteFileQueued(GoodCopyPath(s.path), std::move(image));
}

// One value read back from a damaged file.
struct SavedValue {
    std::string key;
    int kind = 0;
    sqlite3_value* value = nullptr;  // a copy, freed by ~SavedValue
    SavedValue() = default;
    SavedValue(SavedValue&& other) noexcept
        : key(std::move(other.key)), kind(other.kind), value(std::exchange(other.value, nullptr)) {}
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;
    SavedValue& operator=(SavedValue&&) = delete;
    ~SavedValue() { sqlite3_value_free(value); }
};

// Every value of the damaged file that still reads, in the file's order;
// the reading stops at the first part that does not. The file is opened
// read-only and left as it is.
std::vector<SavedValue> ReadWhatRemains(const std::string& path) {
    std::vector<SavedValue> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return values;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int kind = sqlite3_column_int(stmt, 1);
            if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || kind < static_cast<int>(Kind::Int) ||
                kind > static_cast<int>(Kind::String))
                continue;
            SavedValue saved;
            const unsigned char* key = sqlite3_column_text(stmt, 0);
            saved.key.assign(reinterpret_cast<const char*>(key),
                             static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
            saved.kind = kind;
            saved.value = sqlite3_value_dup(sqlite3_column_value(stmt, 2));
            if (saved.value) values.push_back(std::move(saved));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values;
}

// Writes the values into the open store in one transaction; the number written.
std::size_t CarryOver(Store& s, const std::vector<SavedValue>& values) {
    if (!s.db || values.empty()) return 0;
    std::size_t written = 0;
    sqlite3_exec(s.db, "BEGIN", nullptr, nullptr, nullptr);
    for (const SavedValue& saved : values) {
        StatementUse use(s.upsert);
        sqlite3_bind_text(s.upsert, 1, saved.key.data(), static_cast<int>(saved.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s.upsert, 2, saved.kind);
        sqlite3_bind_value(s.upsert, 3, saved.value);
        if (sqlite3_step(s.upsert) == SQLITE_DONE) ++written;
    }
    if (sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return 0;
    }
    return written;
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

// What the store starts with after a damaged file, for the one line about it.
std::string WithValues(std::size_t carried) {
    if (carried == 0) return "with none of its values";
    return "with the " + std::to_string(carried) + (carried == 1 ? " value" : " values") + " it still held";
}

// Puts the good copy in the place of the store's file (moved aside before)
// and opens it; false (the place left empty) when that fails.
bool RestoreFrom(Store& s, const std::string& path, const GoodCopy& copy) {
    if (!WriteFileAtomic(path, copy.image)) return false;  // it said why
    const OpenOutcome out = TryOpen(s, path);
    if (out.result == OpenResult::Ok) return true;
    Log::Error("PlayerPrefs: the last good copy put in place of " + path + " does not open (" + out.reason + ")");
    std::string error;
    MoveAside(path, &error);
    return false;
}

std::string RestoredWith(const GoodCopy& copy) {
    return "restored its last good copy, with its " + std::to_string(copy.values) +
           (copy.values == 1 ? " value" : " values");
}

// Removes a store file the open just made, with its companions.
bool RemoveNewFile(const std::string& path, std::string* error) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    ec.clear();
    std::filesystem::remove(path, ec);
    if (ec) *error = ec.message();
    return !ec;
}

// A store that opened holding no values takes its last good copy's place
// when there is one: a file cut to nothing, an emptied table or a file gone
// is not the player's choice (DeleteAll drops the copy). An empty file
// found there is kept aside; one the open made is removed. True when the
// copy took its place.
bool RestoreIfEmpty(Store& s, const std::string& path, bool found) {
    const std::int64_t values = CountValues(s.db);
    if (values != 0) return false;
    std::optional<GoodCopy> good = UsableGoodCopy(path);
    if (!good) return false;
    CloseDb(s);
    const std::string empty = "PlayerPrefs: the preference file " + path + (found ? " holds no values" : " is gone");
    std::string error;
    const std::string aside = found ? MoveAside(path, &error) : std::string();
    const bool cleared = found ? !aside.empty() : RemoveNewFile(path, &error);
    if (cleared && RestoreFrom(s, path, *good)) {
        s.path = path;
        Log::Warning(empty + (found ? "; moved it to " + aside + " and " : "; ") + RestoredWith(*good));
        return true;
    }
    if (!cleared) Log::Error(empty + " and cannot make room for its last good copy (" + error + ")");
    const OpenOutcome again = TryOpen(s, path);
    if (again.result == OpenResult::Ok) {
        s.path = path;
        return false;
    }
    Log::Error("PlayerPrefs: cannot open the preference file " + path + " again (" + again.reason +
               "); preferences are kept in memory for this session");
    OpenMemory(s);
    return false;
}

void OpenAt(Store& s, const std::string& path) {
    CloseDb(s);
    s.opened = true;
    s.path.clear();
    s.batchDepth = 0;
    ++s.opening;
    std::error_code ec;
    const bool found = path != kMemoryPath && std::filesystem::exists(path, ec);
    OpenOutcome out = TryOpen(s, path);
    if (out.result == OpenResult::Ok) {
        if (path == kMemoryPath) return;
        s.path = path;
        // The store as it opened is the copy to come back to.
        if (!RestoreIfEmpty(s, path, found)) TakeGoodCopy(s);
        return;
    }

    const std::string inMemory = "; preferences are kept in memory for this session";
    if (out.result == OpenResult::Failed) {
        Log::Error("PlayerPrefs: cannot open the preference file " + path + " (" + out.reason + ")" + inMemory);
        OpenMemory(s);
        return;
    }

    // Damage: the last good copy takes the file's place; without one,
    // whatever of the file still reads is carried over to a new store.
    const std::string damaged = "PlayerPrefs: the preference file " + path + " is damaged (" + out.reason + ")";
    const std::optional<GoodCopy> good = UsableGoodCopy(path);
    const std::vector<SavedValue> remaining = ReadWhatRemains(path);
    std::string error;
    const std::string aside = MoveAside(path, &error);
    if (aside.empty()) {
        OpenMemory(s);
        Log::Error(damaged + " and cannot be moved aside (" + error + ")" + inMemory + ", " +
                   WithValues(CarryOver(s, remaining)));
        return;
    }
    if (good && RestoreFrom(s, path, *good)) {
        s.path = path;
        Log::Error(damaged + "; moved it to " + aside + " and " + RestoredWith(*good));
        return;
    }
    OpenOutcome fresh = TryOpen(s, path);
    if (fresh.result != OpenResult::Ok) {
        OpenMemory(s);
        Log::Error(damaged + "; moved it to " + aside + " but cannot start a new file (" + fresh.reason + ")" +
                   inMemory + ", " + WithValues(CarryOver(s, remaining)));
        return;
    }
    s.path = path;
    const std::size_t carried = CarryOver(s, remaining);
    Log::Error(damaged + "; moved it to " + aside +
               (carried == 0 ? " and started an empty store" : " and started a new store " + WithValues(carried)));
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
    // The copy goes first: a store emptied on purpose is not restored.
    if (!s.path.empty()) {
        const std::string good = GoodCopyPath(s.path);
        FinishQueuedWrites();  // a copy on its way would come back
        std::error_code ec;
        std::filesystem::remove(good, ec);
        if (ec) Log::Error("PlayerPrefs: cannot delete the last good copy " + good + " (" + ec.message() + ")");
    }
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

void PlayerPrefs::KeepGoodCopy() {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (Ready(s)) TakeGoodCopy(s);
}

PlayerPrefs::Batch::Batch() {
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Ready(s)) return;
    // A savepoint outside any transaction begins one; inside, it nests.
    if (sqlite3_exec(s.db, "SAVEPOINT batch", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("PlayerPrefs: cannot begin a batch of writes (") + sqlite3_errmsg(s.db) +
                   "); each write is kept on its own");
        state_ = State::Kept;
        return;
    }
    ++s.batchDepth;
    state_ = State::Open;
    store_ = s.opening;
}

PlayerPrefs::Batch::~Batch() {
    if (state_ == State::Open) End(false);
}

bool PlayerPrefs::Batch::Commit() {
    if (state_ == State::Open) End(true);
    return state_ == State::Kept;
}

void PlayerPrefs::Batch::End(bool keep) {
    state_ = State::Lost;
    auto& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.opening != store_ || !s.db) {
        Log::Error("PlayerPrefs: the store closed while a batch of writes was open; none of them is kept");
        return;
    }
    --s.batchDepth;
    const bool outermost = s.batchDepth == 0;
    if (keep) {
        // Releasing the outermost savepoint commits the transaction.
        if (sqlite3_exec(s.db, "RELEASE batch", nullptr, nullptr, nullptr) == SQLITE_OK) {
            state_ = State::Kept;
            return;
        }
        Log::Error(std::string("PlayerPrefs: cannot keep a batch of writes (") + sqlite3_errmsg(s.db) +
                   "); none of them is kept");
    } else {
        Log::Warning("PlayerPrefs: a batch of writes ended unfinished; none of them is kept");
    }
    sqlite3_exec(s.db, "ROLLBACK TO batch; RELEASE batch", nullptr, nullptr, nullptr);
    // A commit that failed may leave the transaction open.
    if (outermost && !sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
}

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
