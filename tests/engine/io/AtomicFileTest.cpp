#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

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
    EXPECT_EQ(engine::ReadFile(path), Bytes("short"));
    EXPECT_FALSE(fs::exists(path + engine::kAtomicWriteSuffix));

    ASSERT_TRUE(engine::WriteFileAtomic(path, {}));
    EXPECT_EQ(engine::ReadFile(path), std::vector<std::uint8_t>{});
}

TEST_F(AtomicFileTest, AMissingFileReadsAsNothingWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(engine::ReadFile(Path("nothing-here")).has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AtomicFileTest, AnUnreadableFileReadsAsNothingWithOneError) {
    fs::create_directories(Path("a-folder"));
    LogCapture log;
    EXPECT_FALSE(engine::ReadFile(Path("a-folder")).has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A crash between writing the temporary file and the rename leaves the
// temporary file behind: the file itself still holds the old content, and the
// next write goes through and takes the leftover away.
TEST_F(AtomicFileTest, ACrashMidWriteLeavesTheOldFile) {
    const std::string path = Path("record.json");
    ASSERT_TRUE(engine::WriteFileAtomic(path, Bytes("old content")));
    Put(path + engine::kAtomicWriteSuffix, "new con"); // half of a new content, then the crash

    EXPECT_EQ(engine::ReadFile(path), Bytes("old content"));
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

} // namespace
