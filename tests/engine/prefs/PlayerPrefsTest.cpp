#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class PlayerPrefsTest : public SandboxTest {
protected:
    // The store under test is opened on a file of its own, in a folder of
    // the sandbox.
    void SetUp() override {
        fs::create_directories(dir_);
        PlayerPrefs::Open(file_.string());
    }

    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(file_.string());
    }

    // Main files moved aside as damaged (not their -wal/-shm companions).
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.db.damaged-", 0) != 0) continue;
            if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
            copies.push_back(entry.path());
        }
        return copies;
    }

    const fs::path dir_ = sandbox.root() / "prefs";
    const fs::path file_ = dir_ / PlayerPrefs::kFileName;
};

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveReopeningTheFile) {
    const std::vector<int> ints = {0, 1, -1, 123456789, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.1f, -2.5f, -0.0f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<std::string> strings = {"", "hello", "two\nlines\ttab", std::string(20000, 'x'),
                                              "{\"gold\":10,\"name\":\"Ana\"}"};
    for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString("string" + std::to_string(i), strings[i]);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::Save();

    Reopen();
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        float read = PlayerPrefs::GetFloat("float" + std::to_string(i), 7.f);
        EXPECT_TRUE(SameBits(read, floats[i])) << "case " << i << ": " << read << " vs " << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "default"), strings[i]);
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 7.f)));
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("asInt", 5);
    PlayerPrefs::SetFloat("asFloat", 2.5f);
    PlayerPrefs::SetString("asString", "7");

    EXPECT_EQ(PlayerPrefs::GetFloat("asInt", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("asInt", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("asFloat", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("asFloat", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("asString", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("asString", -1.f), -1.f);
    // The built-in defaults, and an absent key.
    EXPECT_EQ(PlayerPrefs::GetInt("asString"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("asInt"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("asInt"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 42), 42);

    // A write of another type replaces the value and its type.
    PlayerPrefs::SetString("asInt", "text now");
    EXPECT_EQ(PlayerPrefs::GetInt("asInt", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("asInt"), "text now");
    PlayerPrefs::SetInt("asInt", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("asInt"), 9);
    EXPECT_EQ(PlayerPrefs::GetString("asInt", "none"), "none");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.f);
    PlayerPrefs::SetString("c", "");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));  // an empty text is still a value
    EXPECT_FALSE(PlayerPrefs::HasKey("d"));

    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 5.f), 5.f);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", 3);  // still writable after clearing
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerPrefsTest, KeysAndTextsOfAnyContentAreKeptAsGiven) {
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "?1 :name @p $v",
        "%_*",
        "ключ",
        "日本語のキー",
        "🎮 rope ✂",
        "",
        "a",
        std::string("a\0b", 3),
        std::string(5000, 'k'),
    };
    for (const auto& key : keys) PlayerPrefs::SetString(key, "value of " + key + " — ✓");
    Reopen();
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetString(key, "absent"), "value of " + key + " — ✓");
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("a\0", 2)));

    PlayerPrefs::DeleteKey("'); DROP TABLE prefs; --");
    EXPECT_FALSE(PlayerPrefs::HasKey("'); DROP TABLE prefs; --"));
    EXPECT_TRUE(PlayerPrefs::HasKey("it's"));
}

TEST_F(PlayerPrefsTest, EveryWriteIsInTheFileAtOnce) {
    PlayerPrefs::SetInt("gold", 250);

    // A second reader of the file, while the game still has it open, sees
    // the committed write: nothing waits in memory for a Save.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'gold'", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 250);
    sqlite3_finalize(stmt);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    clock.Set(1767225600000);
    const fs::path aside = dir_ / "prefs.db.damaged-1767225600";

    PlayerPrefs::Close();
    const std::string garbage = RandomBytes(8192, 1234);
    const std::string garbageWal = RandomBytes(600, 99);
    WriteBytes(file_, garbage);
    WriteBytes(file_.string() + "-wal", garbageWal);

    LogCapture log;
    PlayerPrefs::Open(file_.string());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_TRUE(log.Contains(aside.string()));
    EXPECT_TRUE(log.Contains("started an empty store"));

    // The damaged file and its log are kept untouched beside the new one.
    EXPECT_EQ(DamagedCopies(), std::vector<fs::path>{aside});
    EXPECT_EQ(ReadBytes(aside), garbage);
    EXPECT_EQ(ReadBytes(aside.string() + "-wal"), garbageWal);

    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    PlayerPrefs::SetInt("level", 12);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(log.Lines().size(), 1u);  // the fresh file opens cleanly

    // Damaged again within the same second: the first copy is not
    // overwritten, and the store that opened holding the level left a good
    // copy to come back to.
    PlayerPrefs::Close();
    WriteBytes(file_, RandomBytes(5000, 7));
    PlayerPrefs::Open(file_.string());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(ReadBytes(aside), garbage);
    EXPECT_EQ(ReadBytes(aside.string() + "-2"), RandomBytes(5000, 7));
    EXPECT_TRUE(log.Contains("restored its last good copy, with its 1 value"));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
}

TEST_F(PlayerPrefsTest, TruncatedOrScribbledDatabaseIsMovedAside) {
    // A real store of a few hundred pages, as a long-played game has.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(300, 'v'));
    PlayerPrefs::Close();
    const std::string whole = ReadBytes(file_);
    ASSERT_GT(whole.size(), 100000u);
    ASSERT_FALSE(fs::exists(file_.string() + "-wal"));

    const size_t pageSize = 4096;
    // A page in the middle overwritten: the file keeps its size and its
    // first page, so only a check of its pages finds the damage.
    std::string scribbled = whole;
    scribbled.replace(10 * pageSize, pageSize, RandomBytes(pageSize, 5));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated to half", whole.substr(0, whole.size() / 2)},
        {"truncated inside page 2", whole.substr(0, pageSize + 100)},
        {"only page 1 left", whole.substr(0, pageSize)},
        {"truncated inside the header", whole.substr(0, 60)},
        {"page 11 scribbled", scribbled},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("prefs.db.damaged-")) fs::remove(entry.path());
        }
        WriteBytes(file_, bytes);

        LogCapture log;
        PlayerPrefs::Open(file_.string());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);

        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), bytes);
        // What still read is carried over unchanged; the rest is gone.
        for (int i = 0; i < 400; ++i) {
            const std::string key = "key" + std::to_string(i);
            if (PlayerPrefs::HasKey(key)) {
                EXPECT_EQ(PlayerPrefs::GetString(key), std::string(300, 'v')) << key;
            }
        }
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        PlayerPrefs::Close();
    }
}

// Runs SQL on a database file of its own, outside the store.
void RunSql(const fs::path& file, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    for (const std::string& sql : statements) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

// Any store that cannot be opened read-write with its table is damage: it
// is kept aside, what still reads of it is carried over, and a new file
// takes its place and keeps what is written next.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedReadWriteWithItsTableIsDamage) {
    const std::string storeTable =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
    auto writeStore = [&] {
        PlayerPrefs::Open(file_.string());
        PlayerPrefs::SetInt("gold", 250);
        PlayerPrefs::SetString("name", "Ana");
        PlayerPrefs::SetFloat("speed", 1.5f);
        PlayerPrefs::Close();
    };
    auto patchHeaderByte = [&](std::size_t at, char value) {
        writeStore();
        std::string bytes = ReadBytes(file_);
        ASSERT_GT(bytes.size(), at);
        bytes[at] = value;
        WriteBytes(file_, bytes);
    };
    // A table whose schema is rewritten after its rows were written, as a
    // damaged file can leave it; a quick check passes both.
    auto rewrittenTable = [&](const std::string& created, const std::vector<std::string>& rows) {
        std::vector<std::string> sql{created};
        sql.insert(sql.end(), rows.begin(), rows.end());
        sql.push_back("PRAGMA writable_schema=ON");
        sql.push_back("UPDATE sqlite_master SET sql='" + storeTable + "' WHERE name='prefs'");
        RunSql(file_, sql);
    };
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
        std::vector<std::string> carried;  // keys read back; gold 250, name "Ana", speed 1.5, or the key's number
    } cases[] = {
        {"one bad header byte (a schema format of 9)", [&] { patchHeaderByte(47, 9); }, "unsupported file format", {}},
        {"a file that opens read-only (a write format of 3)", [&] { patchHeaderByte(18, 3); }, "read-only",
         {"gold", "name", "speed"}},
        {"a prefs table of another shape",
         [&] { RunSql(file_, {"CREATE TABLE prefs(a, b)", "INSERT INTO prefs VALUES(1, 2)"}); },
         "the \"prefs\" table has the columns (a,b)", {}},
        {"prefs is a view",
         [&] {
             RunSql(file_, {"CREATE TABLE t(key, kind, value)", "INSERT INTO t VALUES('gold', 1, 250)",
                            "INSERT INTO t VALUES('name', 3, 'Ana')", "CREATE VIEW prefs AS SELECT * FROM t"});
         },
         "\"prefs\" is a view", {"gold", "name"}},
        {"rows out of key order",
         [&] {
             rewrittenTable(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY DESC NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                 {"INSERT INTO prefs VALUES('k1', 1, 1)", "INSERT INTO prefs VALUES('k2', 1, 2)",
                  "INSERT INTO prefs VALUES('k3', 1, 3)"});
         },
         "integrity check", {"k1", "k2", "k3"}},
        {"NULL in a NOT NULL column",
         [&] {
             rewrittenTable("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER, value) WITHOUT ROWID",
                            {"INSERT INTO prefs VALUES('k1', 1, 1)", "INSERT INTO prefs VALUES('k2', NULL, 2)"});
         },
         "integrity check: NULL value in prefs.kind", {"k1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        c.make();
        const std::string damagedBytes = ReadBytes(file_);

        LogCapture log;
        PlayerPrefs::Open(file_.string());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("is damaged")) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0].text;
        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadBytes(copies[0]) == damagedBytes);  // kept as it was found

        std::vector<std::string> keys = PlayerPrefs::Keys();
        EXPECT_EQ(keys, [&] {
            std::vector<std::string> sorted = c.carried;
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        }());
        for (const std::string& key : c.carried) {
            if (key == "gold") {
                EXPECT_EQ(PlayerPrefs::GetInt(key), 250);
            } else if (key == "name") {
                EXPECT_EQ(PlayerPrefs::GetString(key), "Ana");
            } else if (key == "speed") {
                EXPECT_EQ(PlayerPrefs::GetFloat(key), 1.5f);
            } else {
                EXPECT_EQ(PlayerPrefs::GetInt(key), key[1] - '0');
            }
        }
        EXPECT_TRUE(log.Contains(c.carried.empty() ? "started an empty store"
                                                    : "with the " + std::to_string(c.carried.size()) +
                                                          (c.carried.size() == 1 ? " value" : " values") +
                                                          " it still held"))
            << log.Lines()[0].text;

        // The new file is the store from now on: a write survives reopening.
        PlayerPrefs::SetInt("after", 7);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 7);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// Another instance of the game in the middle of a write holds the file's
// write lock: the file is busy, not damaged, and is kept where it is.
TEST_F(PlayerPrefsTest, AFileAnotherInstanceIsWritingIsNotDamage) {
    PlayerPrefs::SetInt("gold", 250);
    PlayerPrefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    PlayerPrefs::Open(file_.string());
    EXPECT_FALSE(log.Contains("is damaged"));
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 250);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(PlayerPrefsTest, UnusableLocationFallsBackToMemory) {
    const std::vector<fs::path> places = {dir_ / "no such folder" / PlayerPrefs::kFileName, dir_};
    for (const auto& place : places) {
        SCOPED_TRACE(place.string());
        PlayerPrefs::Close();
        LogCapture log;
        PlayerPrefs::Open(place.string());
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("kept in memory"));

        PlayerPrefs::SetInt("hearts", 5);
        PlayerPrefs::SetString("name", "Ana");
        EXPECT_EQ(PlayerPrefs::GetInt("hearts"), 5);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_FALSE(fs::exists(dir_ / "no such folder"));
    EXPECT_TRUE(fs::is_directory(dir_));
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PlayerPrefsTest, FollowsThePersistentFolderUntilOpenedExplicitly) {
    const std::string previous = engine::Application::persistentDataPath();
    const fs::path first = dir_ / "first";
    const fs::path second = dir_ / "second";

    PlayerPrefs::Close();
    engine::Application::SetPersistentDataPath(first.string());
    PlayerPrefs::SetInt("level", 1);
    EXPECT_TRUE(fs::exists(first / PlayerPrefs::kFileName));

    engine::Application::SetPersistentDataPath(second.string());
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetInt("level", 2);
    EXPECT_TRUE(fs::exists(second / PlayerPrefs::kFileName));

    engine::Application::SetPersistentDataPath(first.string());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);

    // An explicitly opened file stays in use when the folder changes.
    PlayerPrefs::Open(file_.string());
    PlayerPrefs::SetInt("level", 3);
    engine::Application::SetPersistentDataPath(second.string());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);

    PlayerPrefs::Close();
    engine::Application::SetPersistentDataPath(previous);
}

// A store of a long-played game: a few hundred values over many pages.
void FillStore(int values) {
    for (int i = 0; i < values; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(300, 'v'));
    PlayerPrefs::SetInt("level", 42);
}

// A damaged store, and one that opens holding nothing, come back from the
// last good copy with one line; the damaged or empty file is kept aside.
TEST_F(PlayerPrefsTest, ADamagedOrEmptiedStoreIsRestoredFromItsLastGoodCopy) {
    FillStore(400);
    PlayerPrefs::KeepGoodCopy();
    PlayerPrefs::Close();
    const std::string whole = ReadBytes(file_);
    const fs::path good = file_.string() + PlayerPrefs::kGoodCopySuffix;
    ASSERT_TRUE(fs::exists(good));
    const std::string goodBytes = ReadBytes(good);

    const size_t pageSize = 4096;
    std::string scribbled = whole;
    scribbled.replace(10 * pageSize, pageSize, RandomBytes(pageSize, 5));
    const struct {
        const char* name;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"page 11 scribbled", [&] { WriteBytes(file_, scribbled); }, "is damaged"},
        {"truncated to half", [&] { WriteBytes(file_, whole.substr(0, whole.size() / 2)); }, "is damaged"},
        {"cut to nothing", [&] { WriteBytes(file_, ""); }, "holds no values"},
        {"its table emptied", [&] { RunSql(file_, {"DELETE FROM prefs"}); }, "holds no values"},
        {"gone", [&] { fs::remove(file_); }, "is gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path() != good) fs::remove(entry.path());
        WriteBytes(file_, whole);
        c.make();

        LogCapture log;
        PlayerPrefs::Open(file_.string());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.said)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("restored its last good copy, with its 401 values")) << log.Lines()[0].text;
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 42);
        EXPECT_EQ(PlayerPrefs::GetString("key399"), std::string(300, 'v'));
        EXPECT_EQ(PlayerPrefs::Keys().size(), 401u);
        // What was found is kept for a look later; a missing file left nothing to keep.
        EXPECT_EQ(DamagedCopies().size(), std::string(c.name) == "gone" ? 0u : 1u);
        // The restored store takes writes and opens cleanly again.
        PlayerPrefs::SetInt("after", 7);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 7);
        EXPECT_EQ(log.Lines().size(), 1u);
        PlayerPrefs::Close();
        // The next case restores from the same copy.
        WriteBytes(good, goodBytes);
    }
}

// Without a good copy (a new device), or with one that fails the checks, a
// damaged store is moved aside and a new store starts with what still reads;
// an empty store stays empty.
TEST_F(PlayerPrefsTest, WithoutAUsableGoodCopyADamagedStoreStartsAgain) {
    FillStore(400);
    PlayerPrefs::KeepGoodCopy();
    PlayerPrefs::Close();
    const std::string whole = ReadBytes(file_);
    const fs::path good = file_.string() + PlayerPrefs::kGoodCopySuffix;
    const std::string goodBytes = ReadBytes(good);
    const struct {
        const char* name;
        std::string copy;  // empty: no copy
        const char* said;
    } cases[] = {
        {"no copy", "", nullptr},
        {"a copy that is no database", RandomBytes(8192, 3), "is unusable"},
        {"a copy cut short", goodBytes.substr(0, goodBytes.size() / 2), "is unusable"},
        {"a copy of another store", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        if (!c.copy.empty()) WriteBytes(good, c.copy);
        if (std::string(c.name) == "a copy of another store") {
            RunSql(good, {"CREATE TABLE prefs(a, b)", "INSERT INTO prefs VALUES(1, 2)"});
        }
        // A page in the middle scribbled: most values still read.
        std::string scribbled = whole;
        scribbled.replace(10 * 4096, 4096, RandomBytes(4096, 5));
        WriteBytes(file_, scribbled);

        LogCapture log;
        PlayerPrefs::Open(file_.string());
        const bool unusableCopy = fs::exists(good);
        ASSERT_EQ(log.Lines().size(), unusableCopy ? 2u : 1u);
        EXPECT_EQ(log.Contains("the last good copy " + good.string() + " is unusable"), unusableCopy);
        EXPECT_TRUE(log.Contains("is damaged"));
        EXPECT_TRUE(log.Contains("started a new store with the"));
        EXPECT_FALSE(log.Contains("restored"));
        EXPECT_EQ(DamagedCopies().size(), 1u);
    }

    // A store that opens empty without a copy is a new player's.
    PlayerPrefs::Close();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
    LogCapture log;
    PlayerPrefs::Open(file_.string());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

// A store holding nothing never replaces the copy, and a deliberate wipe
// drops it: the next start does not bring the wiped values back.
TEST_F(PlayerPrefsTest, AnEmptyStoreNeverReplacesTheCopyAndDeleteAllDropsIt) {
    const fs::path good = file_.string() + PlayerPrefs::kGoodCopySuffix;
    PlayerPrefs::KeepGoodCopy();
    EXPECT_FALSE(fs::exists(good)) << "a new store has nothing to keep";
    PlayerPrefs::SetInt("level", 9);
    PlayerPrefs::KeepGoodCopy();
    ASSERT_TRUE(fs::exists(good));
    PlayerPrefs::DeleteKey("level");
    PlayerPrefs::KeepGoodCopy();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 9) << "the emptied store came back from the copy holding the level";

    LogCapture log;
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(fs::exists(good));
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_TRUE(log.Lines().empty());
}

// The preference writes of a batch land together: none before Commit (a
// second reader, or the file as a kill leaves it, shows none), all after.
TEST_F(PlayerPrefsTest, ABatchKeepsItsWritesTogetherOrNotAtAll) {
    PlayerPrefs::SetInt("gold", 100);
    const auto storedGold = [&](const fs::path& file) {
        sqlite3* db = nullptr;
        int gold = -1;
        if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'gold'", -1, &stmt, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                gold = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return gold;
    };
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 600);
        PlayerPrefs::SetInt("iap_granted_T1", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("gold"), 600) << "the game reads its own batch";
        EXPECT_EQ(storedGold(file_), 100) << "not in the file before the commit";
        {
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("hearts", 5);
            EXPECT_TRUE(inner.Commit());
        }
        // A kill now: the files as they are hold none of the batch.
        const fs::path killed = dir_ / "killed";
        fs::create_directories(killed);
        fs::copy_file(file_, killed / PlayerPrefs::kFileName);
        if (fs::exists(file_.string() + "-wal"))
            fs::copy_file(file_.string() + "-wal", killed / (std::string(PlayerPrefs::kFileName) + "-wal"));
        EXPECT_EQ(storedGold(killed / PlayerPrefs::kFileName), 100);
        EXPECT_FALSE(fs::exists(file_.string() + PlayerPrefs::kGoodCopySuffix)) << "no copy while a batch is open";
        PlayerPrefs::KeepGoodCopy();
        EXPECT_FALSE(fs::exists(file_.string() + PlayerPrefs::kGoodCopySuffix));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(storedGold(file_), 600);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("hearts"), 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("iap_granted_T1"));

    // A batch that ends without its commit (a throw) keeps nothing of it,
    // an inner part included.
    LogCapture log;
    try {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 1100);
        PlayerPrefs::Batch inner;
        PlayerPrefs::SetInt("hearts", 9);
        EXPECT_TRUE(inner.Commit());
        throw std::runtime_error("a grant cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 600);
    EXPECT_EQ(PlayerPrefs::GetInt("hearts"), 5);
    EXPECT_EQ(log.Lines().size(), 1u);
    PlayerPrefs::SetInt("gold", 700);
    EXPECT_EQ(storedGold(file_), 700) << "writes after the batch are committed each at once again";

    // A store closed under an open batch keeps none of it, and says so.
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 5000);
        Reopen();
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 700);
}

TEST_F(PlayerPrefsTest, PluginThreadReadsWhileTheGameWrites) {
    constexpr int kWrites = 2000;
    PlayerPrefs::SetInt("counter", 0);
    std::atomic<bool> done{false};
    int lastSeen = 0;
    bool ordered = true;
    std::thread reader([&] {
        while (!done.load()) {
            int value = PlayerPrefs::GetInt("counter", -1);
            if (value < lastSeen) ordered = false;
            lastSeen = value;
        }
    });
    for (int i = 1; i <= kWrites; ++i) PlayerPrefs::SetInt("counter", i);
    done = true;
    reader.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(PlayerPrefs::GetInt("counter"), kWrites);
}

} // namespace
