#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"
#include "tests/support/FileBytes.h"

namespace fs = std::filesystem;
using test_files::Slurp;
using test_files::Put;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The most any read in these tests takes, in bytes.
constexpr std::size_t kLimit = 1024;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class AtomicFileTest : public SandboxTest {
protected:
    void SetUp() override { fs::create_directories(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    const fs::path dir_ = sandbox.root() / "files";
};

TEST_F(AtomicFileTest, WritesWholeFilesAndReadsThemBack) {
    const std::string path = Path("deep/er/record.json");
    ASSERT_TRUE(engine::WriteFileAtomic(path, Bytes("a longer first content")));
    ASSERT_TRUE(engine::WriteFileAtomic(path, Bytes("short")));
    EXPECT_EQ(Slurp(path), "short"); // no trailing bytes of the longer content
    EXPECT_EQ(engine::ReadFile(path, kLimit), Bytes("short"));
    EXPECT_FALSE(fs::exists(path + engine::kAtomicWriteSuffix));

    ASSERT_TRUE(engine::WriteFileAtomic(path, {}));
    EXPECT_EQ(engine::ReadFile(path, kLimit), std::vector<std::uint8_t>{});
}

TEST_F(AtomicFileTest, AMissingFileReadsAsNothingWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(engine::ReadFile(Path("nothing-here"), kLimit).has_value());
    EXPECT_TRUE(log.Lines().empty());
}

// Only regular files are read, up to the limit the caller gives: a folder, a
// device that never ends, a pipe that no one writes (not waited for) and a
// file past the limit read as nothing, with one error line each.
TEST_F(AtomicFileTest, OnlyRegularFilesUpToTheCallersLimitAreRead) {
    fs::create_directories(Path("a-folder"));
    ASSERT_EQ(::mkfifo(Path("a-pipe").c_str(), 0600), 0);
    Put(Path("at-limit"), std::string(kLimit, 'x'));
    Put(Path("past-limit"), std::string(kLimit + 1, 'x'));
    const struct {
        std::string path;
        const char* reason;
    } refused[] = {
        {Path("a-folder"), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {Path("a-pipe"), "it is not a regular file"},
        {Path("past-limit"), "it holds 1025 bytes, more than the 1024 bytes allowed"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(engine::ReadFile(c.path, kLimit).has_value());
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0].text;
    }
    const auto atLimit = engine::ReadFile(Path("at-limit"), kLimit);
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->size(), kLimit);
}

// A crash between writing the temporary file and the rename leaves the
// temporary file behind: the file itself still holds the old content, and the
// next write goes through and takes the leftover away.
TEST_F(AtomicFileTest, ACrashMidWriteLeavesTheOldFile) {
    const std::string path = Path("record.json");
    ASSERT_TRUE(engine::WriteFileAtomic(path, Bytes("old content")));
    Put(path + engine::kAtomicWriteSuffix, "new con"); // half of a new content, then the crash

    EXPECT_EQ(engine::ReadFile(path, kLimit), Bytes("old content"));
    ASSERT_TRUE(engine::WriteFileAtomic(path, Bytes("new content")));
    EXPECT_EQ(Slurp(path), "new content");
    EXPECT_FALSE(fs::exists(path + engine::kAtomicWriteSuffix));
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndLogsOneLine) {
    struct Case {
        const char* what;
        void (*arrange)(const std::string& path);
        const char* name;
    };
    const Case cases[] = {
        {"the temporary file cannot be created", [](const std::string& p) {
             fs::create_directories(p + engine::kAtomicWriteSuffix + "/blocker");
         }, "temp-blocked.json"},
        {"the rename fails (the target became a folder)", [](const std::string& p) {
             fs::remove(p);
             fs::create_directories(p + "/inside");
         }, "target-is-folder"},
        {"the folder cannot be created (a file is in the way)", [](const std::string& p) {
             fs::remove_all(fs::path(p).parent_path());
             Put(fs::path(p).parent_path(), "a file, not a folder");
         }, "in-the-way/record.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path(c.name);
        const bool hadOld = engine::WriteFileAtomic(path, Bytes("old content"));
        c.arrange(path);
        LogCapture log;
        EXPECT_FALSE(engine::WriteFileAtomic(path, Bytes("new content")));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        if (hadOld && fs::is_regular_file(path)) {
            EXPECT_EQ(Slurp(path), "old content");
        }
        if (!fs::is_directory(path + engine::kAtomicWriteSuffix)) {
            EXPECT_FALSE(fs::exists(path + engine::kAtomicWriteSuffix)); // no temporary file left behind
        }
    }
    EXPECT_EQ(Slurp(Path("temp-blocked.json")), "old content");
}

// A batch writes each file as one write would: a path given again is written
// again after the first, and a file that fails keeps its old content without
// stopping the others, in two folders.
TEST_F(AtomicFileTest, ABatchWritesEachFileInOrderAndAFailureStopsOnlyItsOwn) {
    fs::create_directories(dir_);
    Put(Path("in-the-way"), "a file, not a folder");
    ASSERT_TRUE(engine::WriteFileAtomic(Path("b.json"), Bytes("old b")));
    const std::vector<std::uint8_t> a1 = Bytes("first a"), a2 = Bytes("second a"), b = Bytes("new b"), c = Bytes("c"),
                                    lost = Bytes("lost");
    const std::vector<engine::FileWrite> batch = {
        {Path("a.json"), a1},
        {Path("in-the-way/x.json"), lost},
        {Path("b.json"), b},
        {Path("a.json"), a2},
        {Path("sub/c.json"), c},
    };
    const std::uint64_t before = engine::AtomicWritesMade();
    LogCapture log;
    EXPECT_EQ(engine::WriteFilesAtomic(batch), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(engine::AtomicWritesMade() - before, 4u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Cannot write " + Path("in-the-way/x.json")));
    EXPECT_EQ(Slurp(Path("a.json")), "second a");
    EXPECT_EQ(Slurp(Path("b.json")), "new b");
    EXPECT_EQ(Slurp(Path("sub/c.json")), "c");
    EXPECT_EQ(Slurp(Path("in-the-way")), "a file, not a folder");
    for (const char* name : {"a.json", "b.json", "sub/c.json"})
        EXPECT_FALSE(fs::exists(Path(name) + engine::kAtomicWriteSuffix)) << name;
    EXPECT_TRUE(engine::WriteFilesAtomic({}).empty());
}

// A write marked afterPrevious lands only when the one before it did, also
// when a repeated path puts the two in separate steps of the batch.
TEST_F(AtomicFileTest, AWriteAfterAFailedOneKeepsItsOldFile) {
    Put(Path("in-the-way"), "a file, not a folder");
    const std::vector<std::uint8_t> check = Bytes("check"), first = Bytes("first"), data = Bytes("new data");
    const std::vector<engine::FileWrite> batch = {
        {Path("data.json"), first},
        {Path("in-the-way/check"), check},
        {Path("data.json"), data, true},
        {Path("ok.check"), check},
        {Path("ok.json"), data, true},
    };
    LogCapture log;
    EXPECT_EQ(engine::WriteFilesAtomic(batch), (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Cannot write " + Path("data.json") + " (renaming into place: the file written before it"));
    EXPECT_EQ(Slurp(Path("data.json")), "first");
    EXPECT_FALSE(fs::exists(Path("data.json") + engine::kAtomicWriteSuffix));
    EXPECT_EQ(Slurp(Path("ok.json")), "new data");
}

} // namespace
