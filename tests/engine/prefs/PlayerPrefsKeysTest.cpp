#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

TEST(PlayerPrefsKeysTest, ListsEveryKeyOfAnyTypeInByteOrder) {
    const fs::path dir = fs::temp_directory_path() / ("prefs-keys-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    PlayerPrefs::Open((dir / PlayerPrefs::kFileName).string());
    EXPECT_TRUE(PlayerPrefs::Keys().empty());

    PlayerPrefs::SetString("mem_name", "x");
    PlayerPrefs::SetInt("Zeta", 1);
    PlayerPrefs::SetFloat("alpha", 2.f);
    PlayerPrefs::SetString("\xC3\xA9t\xC3\xA9", "");
    PlayerPrefs::DeleteKey("alpha");
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Zeta", "mem_name", "\xC3\xA9t\xC3\xA9"}));

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    PlayerPrefs::Close();
    fs::remove_all(dir);
}
