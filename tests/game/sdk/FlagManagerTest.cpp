// Country flags: the country's own flag resource, else the default country's.

#include "sdk/FlagManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Application.h"

namespace fs = std::filesystem;
using zentrik::sdk::FlagManager;

namespace {

class FlagManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("flags-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Flags");
        for (const char* code : {"us", "de"}) std::ofstream(dir_ / "Flags" / (std::string(code) + ".bytes")) << code;
        oldDataPath_ = engine::Application::dataPath();
        engine::Application::SetDataPath(dir_.string());
    }
    void TearDown() override {
        engine::Application::SetDataPath(oldDataPath_);
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
    std::string oldDataPath_;
};

TEST_F(FlagManagerTest, OneInstanceEvenWhenThreadsAskAtOnce) {
    std::vector<FlagManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &FlagManager::Instance(); });
    for (auto& t : threads) t.join();
    for (FlagManager* manager : seen) EXPECT_EQ(manager, &FlagManager::Instance());
    EXPECT_EQ(FlagManager::Instance().listFlagSuport, (std::vector<std::string>{"us"}));
}

TEST_F(FlagManagerTest, KnownFlagsAndARandomOne) {
    const FlagManager& flags = FlagManager::Instance();
    EXPECT_TRUE(flags.hasFlag("us"));
    EXPECT_FALSE(flags.hasFlag("US"));
    EXPECT_FALSE(flags.hasFlag(""));
    EXPECT_FALSE(flags.hasFlag("de"));
    EXPECT_EQ(flags.getRanDomFlagSuport(), "us");
}

TEST_F(FlagManagerTest, FlagSpriteFallsBackToTheDefaultCountry) {
    const FlagManager& flags = FlagManager::Instance();
    EXPECT_EQ(flags.getFlagSprite("de", "us").name, "Flags/de");
    EXPECT_EQ(flags.getFlagSprite("xx", "us").name, "Flags/us");
    EXPECT_EQ(flags.getFlagSprite("", "us").name, "Flags/us");
    EXPECT_TRUE(flags.getFlagSprite("xx", "yy").IsEmpty());
    EXPECT_TRUE(flags.getFlagSprite("", "").IsEmpty());
}

} // namespace
