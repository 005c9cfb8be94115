#include "engine/io/GoodCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"
#include "tests/support/FileBytes.h"

namespace fs = std::filesystem;
using test_files::Slurp;
using test_files::Put;
using engine::LogCapture;

// Named apart from the other file tests built with them in one unit.
namespace good_copy_test {
namespace {

constexpr std::size_t kLimit = 1024;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The reader of these tests takes a text that starts with "ok".
std::string NotOk(std::span<const std::uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    return text.rfind("ok", 0) == 0 ? std::string() : "it does not start with ok";
}

class GoodCopyTest : public SandboxTest {
protected:
    void SetUp() override { fs::create_directories(dir_); }

    std::optional<std::string> Read() {
        const auto bytes = engine::ReadFileWithGoodCopy(path_, kLimit, NotOk, "the list");
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }

    const fs::path dir_ = sandbox.root() / "files";
    const std::string path_ = (dir_ / "list.json").string();
    const std::string good_ = path_ + engine::kGoodCopySuffix;
    const std::string damaged_ = path_ + engine::kDamagedCopySuffix;
};

TEST_F(GoodCopyTest, AWriteKeepsTheFileAndItsCopyAndAUsableFileReadsAsItIs) {
    LogCapture log;
    EXPECT_EQ(Read(), std::nullopt) << "nothing yet";
    ASSERT_TRUE(engine::WriteFileWithGoodCopy(path_, Bytes("ok 1")));
    EXPECT_EQ(Slurp(path_), "ok 1");
    EXPECT_EQ(Slurp(good_), "ok 1");
    EXPECT_EQ(Read(), "ok 1");

    // A file written before copies were kept gets its copy at its first read.
    fs::remove(good_);
    EXPECT_EQ(Read(), "ok 1");
    EXPECT_EQ(Slurp(good_), "ok 1");
    EXPECT_TRUE(log.Lines().empty());
}

// Unusable, unreadable or lost: the file is kept aside and its copy comes
// back, with one line; without a usable copy the reader starts empty.
TEST_F(GoodCopyTest, AnUnusableFileIsKeptAsideAndItsLastGoodCopyPutBack) {
    const struct {
        const char* name;
        const char* content; // null: the file is a folder (it cannot be read)
        bool hasCopy;
        const char* copy;
        std::optional<std::string> read;
        const char* said;
    } cases[] = {
        {"refused content", "not json", true, "ok 2", "ok 2", "is unusable (it does not start with ok); kept it as"},
        {"an empty file", "", true, "ok 2", "ok 2", "put its last good copy back"},
        {"not a file", nullptr, true, "ok 2", "ok 2", "is unusable (it cannot be read)"},
        {"lost", "", false, "ok 2", "ok 2", "is missing; put its last good copy back"},
        {"no copy", "garbage", false, nullptr, std::nullopt, "it starts empty (there is no good copy)"},
        {"a bad copy", "garbage", true, "bad too", std::nullopt,
         "it starts empty (its last good copy is unusable too: it does not start with ok)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const bool lost = std::string(c.name) == "lost";
        if (!lost && c.content) Put(path_, c.content);
        if (!lost && !c.content) fs::create_directories(fs::path(path_) / "inside");
        if (c.copy) Put(good_, c.copy);

        LogCapture log;
        EXPECT_EQ(Read(), c.read);
        EXPECT_GE(log.Lines().size(), 1u);
        EXPECT_LE(log.Lines().size(), 2u) << "the read error of a folder, then what was done";
        EXPECT_TRUE(log.Contains(c.said)) << log.Lines().back().text;
        EXPECT_EQ(fs::exists(damaged_), !lost) << "kept for a look later";
        if (!lost && c.content) {
            EXPECT_EQ(Slurp(damaged_), c.content);
        }
        // Put back, the copy is the file: the next read is quiet.
        log.Clear();
        EXPECT_EQ(Read(), c.read);
        EXPECT_TRUE(log.Lines().empty());
        if (c.read) {
            EXPECT_EQ(Slurp(path_), *c.read);
        }
    }
}

} // namespace
} // namespace good_copy_test
