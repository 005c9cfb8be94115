// The savefile tool's encode leaves a file the game takes as its own save:
// the tool writes the digest file beside it, so a file the game saved
// before, whose digest file named the old bytes, is not taken for damaged.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/SaveLoadUtil.h"
#include "engine/core/Log.h"
#include "meta/DataBattlePass.h"
#include "tests/support/Sandbox.h"

namespace {

namespace fs = std::filesystem;
using master::SaveLoadUtil;
using master::TypeSave;

// Runs the tool with the file given as its standard input; its exit status.
int RunSavefile(const std::string& arguments, const fs::path& input) {
    const std::string command = std::string(SAVEFILE_EXE) + " " + arguments + " < '" + input.string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SavefileTool, AnEncodedFileIsTakenByTheGameLikeItsOwnSave) {
    Sandbox sandbox;
    const std::string name = "data_battlepass.bpas";
    DataBattlePass saved;
    saved.progress = 15;
    ASSERT_TRUE(SaveLoadUtil::SaveData(saved, name, false, TypeSave::Encryption));

    const fs::path input = sandbox.root() / "record.json";
    std::ofstream(input) << R"({"timeActive":1780308000000,"progress":40,"isClaimBonusBank":true})";
    const fs::path file = sandbox.persistentPath() / name;
    ASSERT_EQ(RunSavefile("encode '" + file.string() + "'", input), 0);

    SaveLoadUtil::ClearCachedStreams(); // the game's next start
    engine::LogCapture log;
    const auto loaded = SaveLoadUtil::LoadData<DataBattlePass>(name, false, TypeSave::Encryption);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->progress, 40);
    EXPECT_TRUE(loaded->isClaimBonusBank);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

} // namespace
