#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"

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

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("prefs-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / PlayerPrefs::kFileName;
        PlayerPrefs::Open(file_.string());
    }

    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir_);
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

    fs::path dir_;
    fs::path file_;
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
    engine::ManualClock clock(1767225600000);
    engine::ScopedClock useClock(clock);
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

    // Damaged again within the same second: the first copy is not overwritten.
    PlayerPrefs::Close();
    WriteBytes(file_, RandomBytes(5000, 7));
    PlayerPrefs::Open(file_.string());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(ReadBytes(aside), garbage);
    EXPECT_EQ(ReadBytes(aside.string() + "-2"), RandomBytes(5000, 7));
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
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

        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), bytes);
        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        PlayerPrefs::Close();
    }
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
