/*
 * Checks PrepareDataFolder, which returns no value for a usable folder and otherwise the reason as
 * text, and RemoveUnfinishedWrites, which returns how many leftover temporary files it deleted.
 * Both work on real files under a root that the fixture makes before each test and deletes after
 * it. Results are judged by the return value, by what is left on disk and, for the removal, by the
 * captured log lines.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders. Tests within one process share the name, so the folder is cleared before use.
        root_ = fs::temp_directory_path() / ("data-folder-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // This gives rights back to the root only, not to what lies below it; a test that locks a
        // folder inside unlocks it itself.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    static void Put(const fs::path& file, const std::string& text) {
        // An ofstream makes no folders, so the parents must exist first. The stream is a
        // temporary, closed at the end of its statement, so the text is on disk when Put returns.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(DataFolderTest, AFolderTheGameCannotWriteIsNamedWithTheReason) {
    // A folder, a missing one (made with its parents), a file, one under a file.
    EXPECT_FALSE(engine::PrepareDataFolder(root_.string()));
    EXPECT_FALSE(engine::PrepareDataFolder((root_ / "new" / "deeper").string()));
    EXPECT_TRUE(fs::is_directory(root_ / "new" / "deeper"));
    EXPECT_TRUE(fs::is_empty(root_ / "new" / "deeper"));  // the check leaves nothing behind

    Put(root_ / "file", "x");
    EXPECT_EQ(engine::PrepareDataFolder((root_ / "file").string()), "it is not a folder");
    const std::optional<std::string> under = engine::PrepareDataFolder((root_ / "file" / "sub").string());
    ASSERT_TRUE(under);
    EXPECT_TRUE(under->starts_with("it cannot be made")) << *under;
    // A folder that takes no new files (the kernel's own).
    const std::optional<std::string> proc = engine::PrepareDataFolder("/proc");
    ASSERT_TRUE(proc);
    EXPECT_TRUE(proc->starts_with("no file can be created in it")) << *proc;
    // A folder without write permission (which the superuser writes anyway).
    if (::geteuid() != 0) {
        fs::create_directories(root_ / "locked");
        // Read and execute without write: the folder can be entered and listed, but no entry can
        // be created in it.
        fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(engine::PrepareDataFolder((root_ / "locked").string()));
        fs::permissions(root_ / "locked", fs::perms::owner_all);
    }
    EXPECT_EQ(engine::PrepareDataFolder(""), "no folder is named");
}

TEST_F(DataFolderTest, TemporaryFilesOfCutShortWritesAreRemovedAndNothingElse) {
    Put(root_ / "data_user.ssv.writing", "half");
    Put(root_ / "DataLevel" / "LevelDefault" / "Level 3.bytes.writing", "half");
    Put(root_ / "data_user.ssv", "whole");
    Put(root_ / ".writing", "a name that is only the suffix");
    Put(root_ / "notes.writing.txt", "not a temporary file");
    fs::create_directories(root_ / "folder.writing");
    fs::create_symlink(root_ / "data_user.ssv", root_ / "link.writing");

    engine::LogCapture log;
    // Five entries end in ".writing", yet only two count: the bare suffix, the folder and the link
    // are passed over. One of the two lies two folders down, so the search must descend.
    EXPECT_EQ(engine::RemoveUnfinishedWrites(root_.string()), 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Removed 2 temporary files"));
    EXPECT_FALSE(fs::exists(root_ / "data_user.ssv.writing"));
    EXPECT_FALSE(fs::exists(root_ / "DataLevel" / "LevelDefault" / "Level 3.bytes.writing"));
    // symlink_status looks at the link itself, so a kept link is not confused with the file it
    // points to.
    for (const char* kept : {"data_user.ssv", ".writing", "notes.writing.txt", "folder.writing", "link.writing"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(root_ / kept))) << kept;

    // Nothing left: no line.
    log.Clear();
    EXPECT_EQ(engine::RemoveUnfinishedWrites(root_.string()), 0);
    // A missing folder has nothing to remove: the answer is 0, without a log line.
    EXPECT_EQ(engine::RemoveUnfinishedWrites((root_ / "missing").string()), 0);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
