// Country flags: the country's own flag resource, else the default country's.

#include "sdk/FlagManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/device/Application.h"
#include "tests/support/PngFile.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using zentrik::sdk::FlagManager;

namespace {

// Lays out a small data folder in which the countries differ in what they have: "us" has a data
// file and a picture, "de" the data file alone, "fr" the picture alone. The fallbacks can be told
// apart by these gaps.
class FlagManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "Flags");
        for (const char* code : {"us", "de"}) std::ofstream(dir_ / "Flags" / (std::string(code) + ".bytes")) << code;
        // Pictures of two flags; "de" has only its data file, not a picture.
        std::ofstream(dir_ / "Flags" / "us.png", std::ios::binary) << testnet::PngFile(30, 20);
        // The two pictures differ in size, so the width tells which flag was loaded.
        std::ofstream(dir_ / "Flags" / "fr.png", std::ios::binary) << testnet::PngFile(24, 16);
        engine::Application::SetDataPath(dir_.string());
    }

private:
    // Built from the sandbox of the base class, which is constructed before this member.
    const fs::path dir_ = sandbox.root() / "data";
};

TEST_F(FlagManagerTest, OneInstanceEvenWhenThreadsAskAtOnce) {
    std::vector<FlagManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes to its own slot of a vector that is already full size, so no lock is
    // needed. The slots are read after all threads have been joined.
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
    // "de" has a data file but is not in listFlagSuport, so the answer comes from the list and not
    // from the folder.
    EXPECT_FALSE(flags.hasFlag("de"));
    // With a single entry in the list the random choice has one possible result.
    EXPECT_EQ(flags.getRanDomFlagSuport(), "us");
}

TEST_F(FlagManagerTest, FlagSpriteFallsBackToTheDefaultCountry) {
    const FlagManager& flags = FlagManager::Instance();
    // The sprite's name is the resource path without its extension, which shows whose flag was
    // taken.
    EXPECT_EQ(flags.getFlagSprite("de", "us").name, "Flags/de");
    EXPECT_EQ(flags.getFlagSprite("xx", "us").name, "Flags/us");
    EXPECT_EQ(flags.getFlagSprite("", "us").name, "Flags/us");
    // With neither country present the result is an empty sprite, not an error.
    EXPECT_TRUE(flags.getFlagSprite("xx", "yy").IsEmpty());
    EXPECT_TRUE(flags.getFlagSprite("", "").IsEmpty());
}

TEST_F(FlagManagerTest, FlagTextureIsThePictureOfTheCountryOrOfTheDefaultOne) {
    const FlagManager& flags = FlagManager::Instance();
    const auto french = flags.getFlagTexture("fr", "us");
    // Checked fatally because the pointer is dereferenced next.
    ASSERT_TRUE(french);
    EXPECT_EQ(french->width(), 24);
    EXPECT_EQ(french->height(), 16);
    // "de" has a resource, but not a picture: the default country's flag.
    const auto german = flags.getFlagTexture("de", "us");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->width(), 30);
    // "de" lacks a picture and "xx" has no files, so both steps fail and the pointer is null.
    // Callers have to test it.
    EXPECT_FALSE(flags.getFlagTexture("de", "xx"));
    EXPECT_FALSE(flags.getFlagTexture("", ""));
}

} // namespace
